#include "controller/packages/tuning/messages.h"

namespace tesmar {
namespace {

using enum TuneMessage;

constexpr Message<TuneMessage> kRows[] = {
    {ConfigNotIdle, "AutoTune set config failed, auto tune must be in IDLE", "自整定:设置参数失败，整定状态必须是空闲"},
    {WarmUpTooLong, "AutoTune set config failed, warm up run time must <= 60min, recommended value 30min",
     "自整定:设置参数失败，热身运行时间必须在60分钟内，推荐30分钟"},
    {MaxBelowHome, "AutoTune set config failed, joint %d's max value must >= home value",
     "自整定:设置参数失败，关节%d的上限角度必须>=home角度"},
    {HomeBelowMin, "AutoTune set config failed, joint %d's home value must >= min value",
     "自整定:设置参数失败，关节%d的home角度必须>=下限角度"},
    {RunNotEnabled, "AutoTune start failed, controller must be in ENABLE state",
     "自整定:启动失败，控制器必须处在使能状态"},
    {RunNotAuto, "AutoTune start failed, controller must be in AUTO mode", "自整定:启动失败，控制器必须处在自动模式"},
    {RunNotFullSpeed, "AutoTune start failed, controller vel ratio must be 100%",
     "自整定:启动失败，控制器当前速度比必须是100%"},
    {RunNotIdle, "AutoTune start failed, auto tune is working", "自整定:启动失败，自动标定正在运行中"},
    {Idle, "AutoTune: enter idle state", "自整定:进入空闲状态"},
    {ReadyRefused, "AutoTune: send motion go failed", "自整定:发起motion go命令失败"},
    {ReadyTimeout, "AutoTune: wait motion go failed", "自整定:等待motion go命令完成失败"},
    {GoHome, "AutoTune: enter go home state", "自整定:进入回home位置状态"},
    {HomeMoveFailed, "AutoTune: send motion cmd failed in go home", "自整定:回home位置过程发送运动指令失败"},
    {TestRun, "AutoTune: enter test run state", "自整定:进入试运行状态"},
    {TestRunNoJoints, "AutoTune: no move target in test run", "自整定:试运行过程运动目标点为空"},
    {TestRunMoveFailed, "AutoTune: send motion cmd failed in test run", "自整定:试运行过程发送运动指令失败"},
    {WarmUp, "AutoTune: enter warm-up state", "自整定:进入热身状态"},
    {WarmUpNoJoints, "AutoTune: no move target in warm up run", "自整定:热身运行过程运动目标点为空"},
    {WarmUpMoveFailed, "AutoTune: send motion cmd failed in warm up run", "自整定:热身运行过程发送运动指令失败"},
    {Friction, "AutoTune: enter the tune friction state", "自整定:进入摩擦力整定状态"},
    {FrictionNoJoints, "AutoTune: no move target in tune friction state", "自整定:摩擦力整定运行过程运动目标点为空"},
    {FrictionMoveFailed, "AutoTune: failed to send tune friction motion cmd", "自整定:发送摩擦力整定运动指令失败"},
    {Inertia, "AutoTune: enter the tune inertia state", "自整定:进入惯量整定状态"},
    {InertiaNoJoints, "AutoTune: no move target in tune inertia state", "自整定:惯量整定运行过程运动目标点为空"},
    {InertiaMoveFailed, "AutoTune: failed to send tune inertia motion cmd", "自整定:发送惯量整定运动指令失败"},
    {Save, "AutoTune: enter save compensation data state", "自整定:进入保存整定数据状态"},
    {DisableTimeout, "AutoTune: disable motion failed", "自整定:关闭运动系统使能超时"},
    {NotStored, "AutoTune: set and save compensation data failed", "自整定:应用和保存整定数据失败"},
    {Finished, "AutoTune: process finish", "自整定:整定完成"},
    {Stop, "AutoTune: enter stop state", "自整定:进入停止状态"},
    {StopTimeout, "AutoTune: disable motion failed", "自整定:关闭运动系统使能超时"},
    {Failed, "AutoTune: process failed", "自整定:整定失败"},
    {NoFrictionSamples, "AutoTune: joint %d vel %d%% friction tune failed, please increase test path length and retry",
     "自整定:关节%d 速度%d%% 摩擦力整定失败，请增大测试路径长度后重试"},
    {NoInertia, "AutoTune: joint %d inertia tune failed", "自整定:关节%d惯量整定失败，可能是惯量不需要补偿"},
    {MaxBeyondLimit, "AutoTune set config failed, joint %d's max value is out of joint value range",
     "自整定:设置参数失败，关节%d的上限角度超出关节软限位"},
    {MinBeyondLimit, "AutoTune set config failed, joint %d's min value is out of joint value range",
     "自整定:设置参数失败，关节%d的下限角度超出关节软限位"},
    {HomeBeyondLimit, "AutoTune set config failed, joint %d's home value is out of joint value range",
     "自整定:设置参数失败，关节%d的home角度超出关节软限位"},
    {TestNotEnabled, "AutoTune test run failed, controller must be in ENABLE state",
     "自整定:试运行失败，控制器必须处在使能状态"},
    {TestNotFullSpeed, "AutoTune test run failed, controller vel ratio must be 100%",
     "自整定:试运行失败，控制器当前速度比必须是100%"},
    {TestNotIdle, "AutoTune test run failed, auto tune is working", "自整定:试运行失败，自动标定正在运行中"},
    {TestRunFinished, "AutoTune: test run finish", "自整定:试运行完成"},
    {NoRatedTorque, "AutoTune: joint %d motor rate trq <= 0 which causes friction data show as 0",
     "自整定:关节%d电机额定扭矩参数<=0,将导致此轴摩擦力整定数据显示为0"},
    {NoRotorInertia, "AutoTune: joint %d motor inertia <= 0 which causes inertia data show as 0",
     "自整定:关节%d电机转子惯量参数<=0,将导致此轴惯量整定数据显示为0"},
};

}  // namespace

constinit const MessageTable<TuneMessage> kTuneMessages{LogModule::AutoTune, kRows};

}  // namespace tesmar
