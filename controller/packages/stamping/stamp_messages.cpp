#include "controller/packages/stamping/stamp_messages.h"

namespace tesmar {
namespace {

using enum StampMsg;

constexpr Message<StampMsg> kRows[] = {
    {ParseFailed, "Failed to parse stamping system file", "解析冲压系统配置文件失败"},
    {Loaded, "The stamping system file is loaded successfully", "加载冲压系统配置文件成功"},
    {LoadFailed, "Failed to load stamping system file", "加载冲压系统配置文件失败"},
    {NotSaved, "Failed to open stamping system file in saving", "保存冲压系统配置文件，打开文件失败"},
    {NoMutex, "Failed to create the mutex of the arc stamping system", "创建冲压系统互斥量失败"},
    {NotSingleMode, "Invalid single mode of the press", "冲床单次模式无效"},
    {TrayNotEmpty, "There are workpieces in the tray", "料盘中已有料"},
    {PickTimeout, "Picking timeout", "等待取料超时"},
    {WorkpieceLost, "The workpiece fell off the tray", "掉料报警"},
    {PlaceTimeout, "Placing timeout", "等待放料超时"},
    {NotAtTop, "Press is not at top dead center", "冲床未在上死点"},
    {NoStroke, "Press no stamping", "冲床未冲"},
    {NoReturn, "No return to top dead center after stamping", "冲床异常"},
    {SecondStroke, "Two stamping alarm", "冲压二冲报警"},
    {Press2NotAtTop, "Press2 is not at top dead center", "冲床2未在上死点"},
    {Press2NoStroke, "Press2 no stamping", "冲床2未冲"},
    {Press2NoReturn, "Press2 no return to top dead center after stamping", "冲床2异常"},
    {Press2SecondStroke, "Press2 two stamping alarm", "冲床2冲压二冲报警"},
    {InvalidPress, "Invalid stamp ID, valid range [1,2]", "无效的冲压ID，取值范围[1,2]"},
    {Saved, "The stamping system file is saved successfully", "保存冲压系统配置文件成功"},
};

}  // namespace

constinit const MessageTable<StampMsg> kStampMessages{LogModule::Stamping, kRows};

}  // namespace tesmar
