#include "controller/packages/search/ss_messages.h"

namespace tesmar {
namespace {

using enum SsMsg;

constexpr Message<SsMsg> kRows[] = {
    {ConfigNotOpened, "Sensor search load config file failed, failed to open file", "打开寻位配置文件失败"},
    {ConfigParserFailed, "Sensor search load config file failed, failed to load parser", "解析寻位配置文件失败"},
    {ConfigNotSaved, "Sensor search save config file failed, failed to open file", "保存寻位配置文件失败"},
    {DataNotOpened, "Sensor search load data file failed, failed to open file", "打开寻位数据文件失败"},
    {DataParserFailed, "Sensor search load data file failed, failed to load parser", "加载寻位数据文件失败"},
    {DataNotSaved, "Sensor search save data file failed, failed to open file", "保存寻位数据文件失败"},
    {InvalidConfig, "Sensor search set config failed, parameter %s is invalid", "寻位设置配置参数失败，参数%s不合法"},
    {ArgumentSyntax, "Argument %d syntex error", "参数 %d 语法错误"},
    {ArgumentRange, "Argument %d value is out of range %d to %d", "参数 %d 数值错误，允许范围是%d到%d"},
    {NoSearchActive, "SearchL failed, need to execute SEARCHON before SearchL",
     "寻位指令执行失败，需要先执行寻位开始命令"},
    {NotTriggered, "SearchL failed, search di is not triggled", "寻位指令执行失败，寻位DI信号没有被触发"},
    {BaseUpdated, "Search cfg %d data %d base is updated, base token is changed to TRUE",
     "寻位指令执行成功，寻位工艺%d数据%d的基准位置被更新，基准预备开关标记为TRUE"},
    {TooManyOffsets, "Search offset failed, only support 8 nest offset",
     "寻位偏移指令执行偏移失败，偏移嵌套层级不能超过8"},
    {Offset1dFailed, "Search offset failed, 1D offset calculation error", "寻位偏移指令执行偏移失败，1D偏移计算错误"},
    {Offset2dFailed, "Search offset failed, 2D offset calculation error", "寻位偏移指令执行偏移失败，2D偏移计算错误"},
    {Offset3dFailed, "Search offset failed, 3D offset calculation error", "寻位偏移指令执行偏移失败，3D偏移计算错误"},
    {Offset2d1rFailed, "Search offset failed, 2D1R offset calculation error",
     "寻位偏移指令执行偏移失败，2D1R偏移计算错误"},
    {Offset3d3rFailed, "Search offset failed, 3D3R offset calculation error",
     "寻位偏移指令执行偏移失败，3D3R偏移计算错误"},
    {OffsetCircleFailed, "Search offset failed, circle offset calculation error",
     "寻位偏移指令执行偏移失败，寻圆偏移计算错误"},
    {Offset2PointsFailed, "Search offset failed, 2 points offset calculation error",
     "寻位偏移指令执行偏移失败，2位置点相对偏移计算错误"},
    {Offset6PointsFailed, "Search offset failed, 6 points offset calculation error",
     "寻位偏移指令执行偏移失败，6位置点相对偏移计算错误"},
    {SearchPoint, "Search point(unit mm deg) is x=%g y=%g z=%g rx=%g ry=%g rz=%g",
     "寻位点位置(单位mm deg)是 x=%g y=%g z=%g rx=%g ry=%g rz=%g"},
    {SearchOffset, "Search offset(unit mm deg) is x=%g y=%g z=%g rx=%g ry=%g rz=%g",
     "寻位偏移值(单位mm deg)是 x=%g y=%g z=%g rx=%g ry=%g rz=%g"},
};

}  // namespace

constinit const MessageTable<SsMsg> kSsMessages{LogModule::Search, kRows};

}  // namespace tesmar
