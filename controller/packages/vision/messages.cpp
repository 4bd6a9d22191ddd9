#include "controller/packages/vision/messages.h"

namespace tesmar {
namespace {

using enum VisionMessage;

constexpr Message<VisionMessage> kRows[] = {
    {NotDefined, "The vision system is not defined.", "视觉工艺未定义。"},
    {OutOfRange, "Parameter %1 number is out of range.", "参数%d变量号或者数据号超出范围"},
    {NoFile, "Vision settings file does not exist, vision system will be default.",
     "视觉配置文件vision.yml不存在，视觉系统将使用默认配置。"},
    {BadFileEntry, "Failed to load data %s from vision settings file.", "加载视觉配置文件的%s信息失败。"},
    {Running, "Vision system is running, opration is failed.", "视觉系统正在运行，无法操作。"},
    {ConnectTimeout, "Vision system's connection is timeout.", "视觉系统连接超时。"},
    {NotSaved, "Failed to save vision settings file.", "保存视觉配置文件数据失败。"},
    {SocketFailed, "Socket create failed.", "连接创建失败。"},
    {ReuseFailed, "Socket set parameters failed.", "连接参数设置失败"},
    {NonblockFailed, "Socket set nonblock failed.", "连接非阻塞模式设置失败。"},
    {BindFailed, "Socket bind failed.", "连接绑定失败。"},
    {ConnectFailed, "Socket connect failed.", "连接失败。"},
    {TypeMismatch, "Parameter %1 type is not match.", "参数%d数据类型不匹配。"},
    {IdOutOfRange, "Vision id is out of range.", "视觉ID号超出范围。"},
    {StartFailed, "Vision system %d start failed.", "视觉工艺%d启动失败。"},
    {Timeout, "Vision system connection timeout.", "视觉连接超时。"},
    {Busy, "Vision system is busy, start failed.", "视觉系统正在处理数据，启动失败。"},
    {MissingArguments, "Miss parameters.", "缺少参数。"},
    {BufferEmpty, "No data in vision buffer.", "视觉缓冲区无数据。"},
    {FileNotWritten, "", ""},
};

}  // namespace

constinit const MessageTable<VisionMessage> kVisionMessages{LogModule::Vision, kRows};

}  // namespace tesmar
