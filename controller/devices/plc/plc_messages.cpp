#include "controller/devices/plc/plc_messages.h"

namespace tesmar {
namespace {

using enum PlcMessage;

constexpr Message<PlcMessage> kRows[] = {
    {MutexFailed, "Failed to init PLC mutex", "初始化 PLC 互斥量失败"},
    {Idle, "PLC engine enter idle state", "PLC引擎进入空闲状态"},
    {Error, "PLC engine enter error state", "PLC引擎进入错误状态"},
    {Ready, "PLC engine enter ready state", "PLC引擎进入就绪状态"},
    {Stopped, "PLC engine enter stop state", "PLC引擎进入停止状态"},
    {Running, "PLC engine enter run state", "PLC引擎进入运行状态"},
    {IoControlFailed, "PLC IO control failed", "PLC接口IOCTRL操作失败"},
    {NoProgram, "PLC program file is empty", "PLC程序文件为空"},
    {BlankLine, "Progam warning: command is null, current line is %d", "PLC程序警告：命令为空 [行数=%d]"},
    {UnknownMnemonic, "Progam error: invalid command [line=%d] [command=%s]",
     "PLC程序错误：非法命令 [行数=%d] [命令=%s]"},
    {NoOperand, "Progam error: element is null [line=%d]", "PLC程序错误：元件为空 [行数=%d]"},
    {SmOutOfRange, "Progam error: index of SM is over limit [line=%d] [limit=%d]",
     "PLC程序错误：SM元件索引超限 [行数=%d] [上限=%d]"},
    {XOutOfRange, "Progam error: index of X is over limit [line=%d] [limit=%d]",
     "PLC程序错误：X元件索引超限 [行数=%d] [上限=%d]"},
    {YOutOfRange, "Progam error: index of Y is over limit [line=%d] [limit=%d]",
     "PLC程序错误：Y元件索引超限 [行数=%d] [上限=%d]"},
    {TOutOfRange, "Progam error: index of T is over limit [line=%d] [limit=%d]",
     "PLC程序错误：T元件索引超限 [行数=%d] [上限=%d]"},
    {COutOfRange, "Progam error: index of C is over limit [line=%d] [limit=%d]",
     "PLC程序错误：C元件索引超限 [行数=%d] [上限=%d]"},
    {MOutOfRange, "Progam error: index of M is over limit [line=%d] [limit=%d]",
     "PLC程序错误：M元件索引超限 [行数=%d] [上限=%d]"},
    {UnknownOperand, "Progam error: invalid element [line=%d]", "PLC程序错误：非法元件 [行数=%d]"},
    {NoConstant, "Progam error: data is null [line=%d]", "PLC程序错误：数据为空 [行数=%d]"},
    {BadOutOperand, "Progam error: invalid element, X/SM are not supported by OUT [line=%d]",
     "PLC程序错误：非法元件，OUT指令不支持X和SM元件 [行数=%d]"},
    {OutYOutOfRange, "Progam error: index of Y is over limit in OUT [line=%d] [limit=%d]",
     "PLC程序错误：OUT指令Y元件索引超限 [行数=%d] [上限=%d]"},
    {BadSetOperand, "Progam error: invalid element, X/SM/T/C are not supported by SET [line=%d]",
     "PLC程序错误：非法元件，SET指令不支持X、SM、T和C元件 [行数=%d]"},
    {BadResetOperand, "Progam error: invalid element, X/SM are not supported by RST [line=%d]",
     "PLC程序错误：非法元件，RST指令不支持X和SM元件 [行数=%d]"},
    {TooLarge, "Progam error: total step of the program is over limit [line=%d]",
     "PLC程序错误：程序总步数超限 [行数=%d]"},
    {EmptyLine, "Progam warning: enter is null, current line is %d", "PLC程序警告：回车为空 [行数=%d]"},
};

}  // namespace

constinit const MessageTable<PlcMessage> kPlcMessages{LogModule::Plc, kRows};

}  // namespace tesmar
