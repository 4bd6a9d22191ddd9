#include "controller/packages/conveyor/messages.h"

namespace tesmar {
namespace {

using enum CnvTrackMessage;

constexpr Message<CnvTrackMessage> kRows[] = {
    {FileNotOpened, "Conveyor track load config file failed, failed to open file",
     "传送带跟踪加载配置参数文件失败，打开文件失败"},
    {NoParser, "Conveyor track load config file failed, failed to load parser",
     "传送带跟踪加载配置参数文件失败，加载解析器失败"},
    {InvalidInFile, "Conveyor track load config file's app %d's parameter failed, invalid config parameter",
     "传送带跟踪加载配置参数文件中工艺%d的参数失败，参数不合法"},
    {NotSaved, "Conveyor track save config file failed, failed to open file",
     "传送带跟踪保存配置参数文件失败，打开文件失败"},
    {SetupRefused, "Conveyor track apply conveyor parameter failed", "传送带跟踪应用传送带配置参数失败"},
    {ListFull, "Conveyor track add new target failed, target queue is full", "传送带跟踪添加跟踪目标失败，队列已满"},
    {InvalidField, "Conveyor track set config failed, parameter %s is invalid",
     "传送带跟踪设置配置参数失败，参数%s不合法"},
    {LatchNotArmed, "Conveyor track apply encoder lock parameter failed", "传送带跟踪应用设置编码器锁存参数失败"},
    {LatchNotRead, "Conveyor track read touch encoder value faield, track accuracy is reduced",
     "传送带跟踪读取锁存编码器值失败，跟踪精度降低"},
};

}  // namespace

constinit const MessageTable<CnvTrackMessage> kCnvTrackMessages{LogModule::ConveyorTracking, kRows};

}  // namespace tesmar
