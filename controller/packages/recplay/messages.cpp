#include "controller/packages/recplay/messages.h"

namespace tesmar {
namespace {

using enum RecPlayMessage;

constexpr Message<RecPlayMessage> kRows[] = {
    {RecordFull, "Save record reach max time, stop record", "轨迹记录达到最大时间，记录停止"},
    {StoppedWhilePlaying, "Play record find invalid motion state, stop play", "轨迹播放发现错误的运动状态，播放停止"},
    {RecordNotIdle, "Fail to start saving record, current state is not IDLE",
     "启动轨迹记录失败，此功能当前的状态不是IDLE"},
    {NotSaved, "Fail to save record file %d", "保存轨迹记录文件%d失败"},
    {PlayNotIdle, "Fail to start playing record, current state is not IDLE",
     "启动轨迹播放失败，此功能当前的状态不是IDLE"},
    {PlayNotEnabled, "Fail to start playing record, motoin state is not ENABLE or READY",
     "启动轨迹播放失败，运动状态不是使能或者预备"},
    {StoppedWhilePreparing, "Play record find invalid motion state, stop play", "轨迹播放发现错误的运动状态，播放停止"},
    {PlayFinished, "Play record file %d is finished", "轨迹记录文件%d播放完成"},
    {StoppedWhileApproaching, "Play record find invalid motion state, stop play",
     "轨迹播放发现错误的运动状态，播放停止"},
    {ApproachRefused, "Fail to start playing record, move to start joint value error",
     "启动轨迹播放失败，运动到起始位置失败"},
    {GuidanceRefused, "Play record failed to enter EGM state, stop play",
     "轨迹播放发现错误，进入EGM状态失败，播放停止"},
    {RecordEmpty, "Fail to start playing record, record is empty", "启动轨迹播放失败，轨迹记录为空"},
    {LoadNotIdle, "Fail to load record, current state is not IDLE", "加载轨迹文件失败，此功能当前的状态不是IDLE"},
    {SaveNotIdle, "Fail to save record, current state is not IDLE", "保存轨迹文件失败，此功能当前的状态不是IDLE"},
    {NothingLoaded, "Fail to save record, no record has been opened", "保存轨迹文件失败，当前没有打开任何轨迹记录"},
    {ArgumentSyntax, "Argument %d syntex error", "参数%d语法错误"},
    {ArgumentRange, "Argument %d value is %d, out of range [%d,%d]", "参数%d当前值是%d，超出取值范围[%d,%d]"},
    {Saved, "Succeed to save record file %d", "保存轨迹记录文件%d成功"},
    {Loaded, "Succeed to load record file %d", "加载轨迹记录文件%d成功"},
    {Unloaded, "Succeed to unload record file %d", "卸载轨迹记录文件%d成功"},
    {RecordStarted, "Start to record file %d", "开始记录轨迹文件%d"},
    {RecordStopped, "Stop record file %d", "结束记录轨迹文件%d"},
    {PlayStarted, "Start to play record file %d", "开始播放轨迹文件%d"},
    {PlayStopped, "Stop play record file %d", "中止播放轨迹文件%d"},
    {SamplesRefused, "Play record failed to send EGM move cmd, stop play", "轨迹播放发送EGM运动指令失败，播放停止"},
};

}  // namespace

constinit const MessageTable<RecPlayMessage> kRecPlayMessages{LogModule::RecordReplay, kRows};

}  // namespace tesmar
