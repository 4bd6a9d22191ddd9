#include "controller/packages/welding/aw_messages.h"

namespace tesmar {
namespace {

using enum AwMsg;

constexpr Message<AwMsg> kRows[] = {
    {OptionsNotOpened, "Failed to open welding system file", "打开焊接系统配置文件失败"},
    {OptionsNotParsed, "Failed to parse welding system file", "解析焊接系统配置文件失败"},
    {OptionsLoaded, "The welding system file is loaded successfully", "加载焊接系统配置文件成功"},
    {OptionsNotLoaded, "Failed to load welding system file", "加载焊接系统配置文件失败"},
    {OptionsNotSaved, "Failed to open welding system file in saving", "保存焊接系统配置文件，打开文件失败"},
    {WeldersNotOpened, "Failed to open welder file", "打开焊机配置文件失败"},
    {WeldersNotParsed, "Failed to parse welder file", "解析焊机配置文件失败"},
    {WeldersLoaded, "The welder file is loaded successfully", "加载焊机配置文件成功"},
    {WeldersNotLoaded, "Failed to load welder file", "加载焊机配置文件失败"},
    {WeldersNotSaved, "Failed to open welder file in saving", "保存焊机配置文件，打开文件失败"},
    {WelddataNotOpened, "Failed to open welddata file", "打开焊接参数配置文件失败"},
    {WelddataNotParsed, "Failed to parse welddata file", "解析焊接参数配置文件失败"},
    {WelddataLoaded, "The welddata file is loaded successfully", "加载焊接参数配置文件成功"},
    {WelddataNotLoaded, "Failed to load welddata file", "加载焊接参数配置文件失败"},
    {WelddataNotSaved, "Failed to open welddata file in saving", "保存焊接参数配置文件，打开文件失败"},
    {WeavedataNotOpened, "Failed to open welddata file", "打开摆焊参数配置文件失败"},
    {WeavedataNotParsed, "Failed to parse welddata file", "解析摆焊参数配置文件失败"},
    {WeavedataLoaded, "The welddata file is loaded successfully", "加载摆焊参数配置文件成功"},
    {WeavedataNotLoaded, "Failed to load welddata file", "加载摆焊参数配置文件失败"},
    {WeavedataNotSaved, "Failed to open welddata file in saving", "保存摆焊参数配置文件，打开文件失败"},
    {NoSystemMutex, "Failed to create the mutex of the arc welding system", "创建焊接系统互斥量失败"},
    {Deadlock, "Dead lock occurs in the arc welding system", "焊接系统死锁"},
    {NoWelderMutex, "Failed to create the mutex of the welder", "创建焊机互斥量失败"},
    {SystemModelsLoaded, "The system welder file is loaded successfully", "加载系统焊机配置文件成功"},
    {SystemModelsNotLoaded, "Failed to load the system welder file", "加载系统焊机配置文件失败"},
    {UserModelsLoaded, "The user welder file is loaded successfully", "加载用户焊机配置文件成功"},
    {UserModelsNotLoaded, "Failed to load the user welder file", "加载用户焊机配置文件失败"},
    {ArconFailed, "ARCON Failed", "ARCON指令执行出现错误"},
    {ArconDuplicated, "ARCON duplicated", "ARCON重复使用"},
    {InvalidWelddataId, "Invalid welddata ID, valid range [1,%d]", "无效的焊接数据ID，取值范围[1,%d]"},
    {ArcoffFailed, "ARCOFF Failed", "ARCOFF指令执行出现错误"},
    {ArcoffWithoutArcon, "Can't find ARCON before ARCOFF", "ARCOFF前没有发现ARCON"},
    {InvalidWelddata, "Invalid welddata, please check and retry", "焊接数据存在无效元素，请确认后重试"},
    {IgnitionFailed, "ARCON failed, please check and retry", "起弧失败，请确认起弧参数后重试"},
    {IgnitionRetried, "ARCON failed, Arc welding system tries to restart", "起弧失败，系统尝试重新起弧"},
    {ArcLost, "The arc is extinguished", "系统检测到电弧已熄灭"},
    {ArcLostRestarting, "The arc is extinguished, arc welding system tries to restart",
     "系统检测到电弧已熄灭，尝试重新开始焊接"},
    {InvalidWeavedataId, "Invalid weavedata ID, valid range [1,%d]", "无效的摆弧数据ID，取值范围[1,%d]"},
    {CanWelder, "CAN Welder Message: %s", "CAN通讯焊接消息：%s"},
    {ArcoffTimeout, "ARCOFF timeout", "熄弧指令下发后，焊机在规定时间里没有熄弧"},
};

}  // namespace

constinit const MessageTable<AwMsg> kAwMessages{LogModule::Welding, kRows};

}  // namespace tesmar
