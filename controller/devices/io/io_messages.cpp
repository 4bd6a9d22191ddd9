#include "controller/devices/io/io_messages.h"

namespace tesmar {
namespace {

using enum IoMessage;

constexpr Message<IoMessage> kRows[] = {
    {ReadSysDi, "IO Failed to read sys DI with invalid pin", "读取系统DI失败，引脚号错误"},
    {WriteSysDi, "IO Failed to write sys DI with invalid pin", "写入系统DI失败，引脚号错误"},
    {ReadSysDo, "IO Failed to read sys DO with invalid pin", "读取系统DO失败，引脚号错误"},
    {WriteSysDo, "IO Failed to write sys DO with invalid pin", "写入系统DO失败，引脚号错误"},
    {ReadDi, "IO Failed to read ext DI with invalid pin", "读取用户DI失败，引脚号错误"},
    {WriteDi, "IO Failed to write ext DI with invalid pin", "写入用户DI失败，引脚号错误"},
    {ReadDo, "IO Failed to read ext DO with invalid pin", "读取用户DO失败，引脚号错误"},
    {WriteDo, "IO Failed to write ext DO with invalid pin", "写入用户DO失败，引脚号错误"},
    {ReadAi, "IO Failed to read ext AI with invalid pin", "读取用户AI失败，引脚号错误"},
    {WriteAi, "IO Failed to write ext AI with invalid pin", "写入用户AI失败，引脚号错误"},
    {ReadAo, "IO Failed to read ext AO with invalid pin", "读取用户AO失败，引脚号错误"},
    {WriteAo, "IO Failed to write ext AO with invalid pin", "写入用户AO失败，引脚号错误"},
    {ReadEncoder, "IO Failed to read ext encoder value with invalid pin", "读取用户编码器输入失败，引脚号错误"},
    {WriteEncoder, "IO Failed to write ext encoder value with invalid pin", "写入用户编码器输入失败，引脚号错误"},
    {ReadGroupDi, "IO Failed to read ext group DI with invalid pin", "读取用户group DI失败，引脚号错误"},
    {WriteGroupDi, "IO Failed to write ext group DI with invalid pin", "写入用户group DI失败，引脚号错误"},
    {ReadGroupDo, "IO Failed to read ext group DO with invalid pin", "读取用户group DO失败，引脚号错误"},
    {WriteGroupDo, "IO Failed to write ext group DO with invalid pin", "写入用户group DO失败，引脚号错误"},
    {GetLatchEncoder, "IO Failed to get ext encoder lock DI pin with invalid ext encoder pin",
     "获得用户编码器锁定DI失败，编码器输入引脚号错误"},
    {SetLatchEncoder, "IO Failed to set ext encoder lock DI pin with invalid ext encoder pin",
     "设置用户编码器锁定DI失败，编码器输入引脚号错误"},
    {SetLatchDi, "IO Failed to set ext encoder lock DI pin with invalid ext DI pin",
     "设置用户编码器锁定DI失败，用户DI引脚号错误"},
    {ReadLatch, "IO Failed to read ext encoder lock value with invalid ext encoder pin",
     "读取用户编码器锁定值失败，编码器输入引脚号错误"},
    {ConfigInitFailed, "Initialize IO config failed", "初始化IO配置失败"},
    {ConfigMalformed, "Failed to parse IO config file", "解析IO配置失败"},
    {ConfigNotSaved, "Failed to open IO config file", "打开IO配置文件失败"},
    {SystemIoMissing, "File %s holds no sys_io; the system inputs and outputs are pins 0 to 7",
     "文件 %s 中没有 sys_io，系统输入输出为引脚 0 至 7"},
};

}  // namespace

constinit const MessageTable<IoMessage> kIoMessages{LogModule::Io, kRows};

}  // namespace tesmar
