#include "controller/fieldbus/fieldbus_messages.h"

namespace tesmar {
namespace {

using enum FieldbusMessage;

constexpr Message<FieldbusMessage> kRows[] = {
    {ConfigInitFailed, "Initialize S7 config failed", "初始化S7配置失败"},
    {ConfigMalformed, "Failed to parse S7 config file", "解析S7配置失败"},
    {ConfigNotOpened, "Failed to open S7 config file", "打开S7配置文件失败"},
    {ConfigSaved, "S7 config file is saved successfully", "保存S7配置文件成功"},
    {ConfigNotSaved, "Failed to save S7 config file", "保存S7配置文件失败"},
    {HostConnected, "The connection to the S7 host %s is successful", "成功连接到S7协议主机"},
    {InternalError, "S7 Protocol implementation internal error", "S7协议实现内部错误"},
    {CommunicationError, "S7 communication error:%s", "S7通信错误:%s"},
    {ClientConnected, "S7 connection request received from client %s", "收到来自客户端%s的S7连接请求"},
    {ClientClosed, "S7 connection from client %s has been closed", "客户端%s的S7连接已断开"},
    {ClientTimedOut, "S7 connection from client %s has timed out and has been forcibly interrupted",
     "客户端%s的S7连接超时，被强行中断"},
    {OutOfRange, "S7 communication error:OutOfRange", "S7通信错误:数据地址超限"},
};

}  // namespace

constinit const MessageTable<FieldbusMessage> kFieldbusMessages{LogModule::Fieldbus, kRows};

}  // namespace tesmar
