#include "controller/core/main_messages.h"

namespace tesmar {
namespace {

using enum MainMessage;

constexpr Message<MainMessage> kRows[] = {
    {StartFailed, "Controller could not start: %s", "控制器启动失败：%s"},
    {Ready, "Controller is ready to work", "控制器已就绪"},
    {FileMalformed, "File %s is damaged (%s); it is kept with the ending .bad",
     "文件 %s 已损坏（%s），已另存为 .bad 文件"},
    {FileNotSaved, "File %s could not be saved: %s", "文件 %s 保存失败：%s"},
    {NoRealtime, "Real-time priorities, CPUs or locked memory are not available; cycles may run late",
     "无法获得实时优先级、CPU 或锁定内存，周期可能延迟"},
    {ProgramIsRunning, "Operation canceled, lua engine is running", "操作取消，程序正在运行"},
    {ThreadNotCreated, "%s create thread failed", "%s 创建线程失败"},
    {Stopped, "Controller has stopped", "控制器已停止"},
    {Rebooting, "Controller is rebooting", "控制器正在重启"},
    {ProbeNotSaved, "Save probe data failed", "保存采样数据失败"},
    {MotionNotDisabled, "Operation canceled, motion is not in disable", "操作取消，伺服未处于关闭状态"},
    {PowerLost, "Controller's power supply has failed", "控制器电源掉电"},
    {AddressNotSet, "Address %s could not be given to %s", "地址 %s 无法设置到 %s"},
    {RpcSocketFailed, "RPC server create socket failed", "RPC 服务器创建套接字失败"},
    {RpcReuseFailed, "RPC server set socket reuse failed", "RPC 服务器设置地址复用失败"},
    {RpcNonblockFailed, "RPC server set socket nonblock failed", "RPC 服务器设置非阻塞失败"},
    {RpcBindFailed, "RPC server bind socket failed", "RPC 服务器绑定端口失败"},
    {RpcListenFailed, "RPC server listen socket failed", "RPC 服务器监听失败"},
    {RpcClientError, "RPC client has been kicked by communication error", "RPC 客户端因通信错误被断开"},
    {RpcAcceptFailed, "RPC server failed to accept client connetion", "RPC 服务器接受客户端连接失败"},
    {RpcClientTimeout, "RPC client has been kicked by communication time out", "RPC 客户端因通信超时被断开"},
    {RpcClientChecksum, "RPC client has been kicked by CRC error", "RPC 客户端因校验错误被断开"},
    {RpcRequestFailed, "RPC server run client request failed", "RPC 服务器执行客户端请求失败"},
    {RpcUnknownRequest, "RPC server receive unknown client request", "RPC 服务器收到未知请求"},
    {MotionConfigSaved, "Set and save motion config data succeed", "设置并保存运动配置成功"},
    {MotionConfigNotSaved, "Set and save motion config data failed", "设置并保存运动配置失败"},
    {MotorZeroSaved, "Set and save motion motor zero data succeed", "设置并保存电机零点成功"},
    {MotorZeroNotSaved, "Set and save motion motor zero  data failed", "设置并保存电机零点失败"},
    {Identity, "Controller type: %s system: %d.%d.%d software: %d.%d.%d(%d) CPU:%s",
     "控制器型号：%s 系统：%d.%d.%d 软件：%d.%d.%d(%d) CPU：%s"},
    {ConveyorConfigSaved, "Set and save conveyor track config data succeed", "设置并保存传送带跟踪配置成功"},
    {ConveyorConfigNotSaved, "Set and save conveyor track config data failed", "设置并保存传送带跟踪配置失败"},
    {ClockSet, "Set system date time succeed", "设置系统时间成功"},
    {ClockNotSet, "Set system date time failed", "设置系统时间失败"},
    {ConveyorReset, "Clear conveyor trak %d's queue and reset succeed", "清空传送带跟踪%d的队列并复位成功"},
    {IoConfigNotSaved, "Failed to save IO config file", "保存 IO 配置文件失败"},
    {AddressChanged, "Controller's IP has been modified, please reboot to make it work",
     "控制器 IP 已修改，重启后生效"},
};

}  // namespace

constinit const MessageTable<MainMessage> kMainMessages{LogModule::Main, kRows};

}  // namespace tesmar
