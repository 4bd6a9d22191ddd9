#include "pendant/model/instruction/table/rows.h"

namespace InstructionRows {
namespace {

constexpr auto kVisionId = named("ID=", Integer, "编号", QT_TRANSLATE_NOOP("Instruction", "Vision technics number"));
constexpr auto kPalletId = named("ID=", Integer, "编号", QT_TRANSLATE_NOOP("Instruction", "Palletizing number"));
constexpr auto kLayer = named("LAYER=", Integer, "层号", QT_TRANSLATE_NOOP("Instruction", "Layer number"));
constexpr auto kLayerPosition =
    named("POS=", Integer, "层内序号", QT_TRANSLATE_NOOP("Instruction", "Position in the layer"));
constexpr auto kStackIndex = named("INDEX=", Integer, "序号", QT_TRANSLATE_NOOP("Instruction", "Stack index"));
constexpr auto kWeldId = named("ID=", Integer, "编号", QT_TRANSLATE_NOOP("Instruction", "Welddata Number"));
constexpr auto kCurrent = named("AC=", Number, "电流", QT_TRANSLATE_NOOP("Instruction", "Welding Current"));
constexpr auto kVoltage = named("AV=", Number, "电压", QT_TRANSLATE_NOOP("Instruction", "Welding Voltage"));
constexpr auto kGradient = named("DIS=", Number, "渐变距离", QT_TRANSLATE_NOOP("Instruction", "Gradient Range"));
constexpr auto kSpotTime =
    named("T=", Integer, "点焊时间", QT_TRANSLATE_NOOP("Instruction", "Time(ms)")).in("ms").range(0, kNoLimit);
constexpr auto kGap = named("GAP=", Number, "空走距离", QT_TRANSLATE_NOOP("Instruction", "Gap Length"));
constexpr auto kSearchId = named("ID=", Integer, "编号", QT_TRANSLATE_NOOP("Instruction", "Search Config Number"));
constexpr auto kSearchData = operand(SP, QT_TRANSLATE_NOOP("Instruction", "Search Data"));

}  // namespace

Rows vision() {
  return {
      {InsType::Vison, "VISON", "开启视觉", QT_TRANSLATE_NOOP("Instruction", "Start vision system"), {kVisionId}},
      {InsType::Visoff, "VISOFF", "关闭视觉", QT_TRANSLATE_NOOP("Instruction", "Stop vision system"), {kVisionId}},
      {InsType::Vistrig,
       "VISTRIG",
       "视觉触发",
       QT_TRANSLATE_NOOP("Instruction", "Trigger the vision system to take a picture"),
       {kVisionId}},
      {InsType::Viswait,
       "VISWAIT",
       "视觉等待",
       QT_TRANSLATE_NOOP("Instruction", "Wait until receive target"),
       {kVisionId, kTime}},
      {InsType::Visgetresult,
       "VISGETRESULT",
       "视觉获取结果",
       QT_TRANSLATE_NOOP("Instruction", "Get result number if received"),
       {kVisionId, {IntegerVariable}}},
      {InsType::Vissend,
       "VISSEND",
       "视觉发送",
       QT_TRANSLATE_NOOP("Instruction", "Send commands to the vision system"),
       {kVisionId, {Joinable}}},
      {InsType::Visgetnum,
       "VISGETNUM",
       "视觉获取个数",
       QT_TRANSLATE_NOOP("Instruction", "Get the number of results from the vision system"),
       {kVisionId, {IntegerVariable}}},
      {InsType::Visgetp,
       "VISGETP",
       "视觉获取点位",
       QT_TRANSLATE_NOOP("Instruction", "Get a parameter from the vision system"),
       {kVisionId, {PointVariable}}},
      {InsType::Visclear,
       "VISCLEAR",
       "视觉清除",
       QT_TRANSLATE_NOOP("Instruction", "Clear location information saved by vision system"),
       {kVisionId}},
  };
}

Rows palletizing() {
  return {
      {InsType::Pltreset,
       "PLTRESET",
       "码垛重置",
       QT_TRANSLATE_NOOP("Instruction", "Reset pallet index to 1"),
       {kPalletId}},
      {InsType::Pltset,
       "PLTSET",
       "码垛设置",
       QT_TRANSLATE_NOOP("Instruction", "Set the current layer number in the pallet"),
       {kPalletId, kLayer, kLayerPosition}},
      {InsType::Pltget,
       "PLTGET",
       "码垛获取",
       QT_TRANSLATE_NOOP("Instruction", "Get the current layer number in the pallet"),
       {kPalletId, kLayer.as(IntegerVariable), kLayerPosition.as(IntegerVariable)}},
      {InsType::Pltgetindex,
       "PLTGETINDEX",
       "码垛获取索引",
       QT_TRANSLATE_NOOP("Instruction", "Get the current stack in the pallet"),
       {kPalletId, kStackIndex.as(IntegerVariable)}},
      {InsType::Pltsetindex,
       "PLTSETINDEX",
       "码垛设置索引",
       QT_TRANSLATE_NOOP("Instruction", "Set the current stack in the pallet"),
       {kPalletId, kStackIndex}},
      {InsType::Pltstart,
       "PLTSTART",
       "码垛开始",
       QT_TRANSLATE_NOOP("Instruction", "Get the current points in the pallet"),
       {kPalletId, named("S=", PointVariable, "过渡点", QT_TRANSLATE_NOOP("Instruction", "Safe Point")),
        named("A=", PointVariable, "接近点", QT_TRANSLATE_NOOP("Instruction", "Approach point")),
        named("BTM=", PointVariable, "抓放点", QT_TRANSLATE_NOOP("Instruction", "Catch point")),
        named("R=", PointVariable, "离开点", QT_TRANSLATE_NOOP("Instruction", "Retreat point"))}},
      {InsType::Pltend, "PLTEND", "码垛结束", QT_TRANSLATE_NOOP("Instruction", "Finish one stack"), {kPalletId}},
      {InsType::Pltisfinish,
       "PLTISFINISH",
       "码垛检查是否结束",
       QT_TRANSLATE_NOOP("Instruction", "Check if the index is out of range"),
       {kPalletId, named("RET=", IntegerVariable, "返回值", QT_TRANSLATE_NOOP("Instruction", "To store ending flag"))}},
      {InsType::Pltoptsp,
       "PLTOPTSP",
       "优化过渡点",
       QT_TRANSLATE_NOOP("Instruction",
                         "Optimize the orientation of P2(the transition point) according to P1(the start point) and "
                         "P3(the end point)"),
       {titled("P1=", PointVariable, "点1", QT_TRANSLATE_NOOP("Instruction", "Point 1")),
        titled("P2=", PointVariable, "点2", QT_TRANSLATE_NOOP("Instruction", "Point 2")),
        titled("P3=", PointVariable, "点3", QT_TRANSLATE_NOOP("Instruction", "Point 3"))}},
  };
}

Rows stamping() {
  return {
      {InsType::Pickstart, "PICKSTART", "取料开始", QT_TRANSLATE_NOOP("Instruction", "Start picking")},
      {InsType::Pick, "PICK", "取料", QT_TRANSLATE_NOOP("Instruction", "Pick a work object")},
      {InsType::Pickend, "PICKEND", "取料结束", QT_TRANSLATE_NOOP("Instruction", "Stop picking")},
      {InsType::Placestart, "PLACESTART", "放料开始", QT_TRANSLATE_NOOP("Instruction", "Start placing")},
      {InsType::Place, "PLACE", "放料", QT_TRANSLATE_NOOP("Instruction", "Place a work object")},
      {InsType::Placeend, "PLACEEND", "放料结束", QT_TRANSLATE_NOOP("Instruction", "Stop placing")},
      {InsType::Stamp, "STAMP", "冲压", QT_TRANSLATE_NOOP("Instruction", "Inform the press to stamp"), {kId}},
  };
}

Rows arcWelding() {
  return {
      {InsType::Arcon,
       "ARCON",
       "引弧",
       QT_TRANSLATE_NOOP("Instruction",
                         "Arc welding start instruction, so that the robot begins to perform arc welding"),
       {kWeldId}},
      {InsType::Arcoff, "ARCOFF", "收弧",
       QT_TRANSLATE_NOOP("Instruction", "Arc welding end instruction, makes the robot finish arc welding")},
      {InsType::Arcset,
       "ARCSET",
       "设置焊接参数",
       QT_TRANSLATE_NOOP("Instruction", "Change welding current and voltage during welding"),
       {kCurrent, kVoltage}},
      {InsType::Arcjob,
       "ARCJOB",
       "设置Job号",
       QT_TRANSLATE_NOOP("Instruction", "Change welding job number during welding"),
       {titled("JOB=", Integer, "作业号", QT_TRANSLATE_NOOP("Instruction", "Job number"))}},
      {InsType::Wvon,
       "WVON",
       "摆焊开启",
       QT_TRANSLATE_NOOP("Instruction", "Start weave welding"),
       {named("WEV=", Integer, "摆弧编号", QT_TRANSLATE_NOOP("Instruction", "Weavedata Number"))}},
      {InsType::Wvoff, "WVOFF", "摆焊结束", QT_TRANSLATE_NOOP("Instruction", "Stop weave welding")},
      {InsType::Arccts,
       "ARCCTS",
       "开始点之后渐变电流",
       QT_TRANSLATE_NOOP(
           "Instruction",
           "Gradually change the welding current and voltage during welding, The interval of gradually changing "
           "conditions is set according to the distance from the moving start point, Without this setting, the entire "
           "interval of the move command is the interval of the gradient condition"),
       {kCurrent, kVoltage, kGradient}},
      {InsType::Arccte,
       "ARCCTE",
       "结束点之前渐变电流",
       QT_TRANSLATE_NOOP("Instruction",
                         "Gradually change the welding current and voltage during welding, The interval of gradually "
                         "changing conditions is set according to the distance from the moving target, Without this "
                         "setting, the entire interval of the move command is the interval of the gradient condition"),
       {kCurrent, kVoltage, kGradient}},
      {InsType::Spot,
       "SPOT",
       "点焊",
       QT_TRANSLATE_NOOP("Instruction", "Spot welding, welding at the current position with specified milliseconds"),
       {kWeldId, kSpotTime}},
      {InsType::Spoton,
       "SPOTON",
       "间隔点焊开始",
       QT_TRANSLATE_NOOP("Instruction", "Start equal spacing spot welding"),
       {kWeldId, kSpotTime, kGap}},
      {InsType::Spotoff, "SPOTOFF", "间隔点焊结束",
       QT_TRANSLATE_NOOP("Instruction", "Stop equal spacing spot welding")},
      {InsType::Segon,
       "SEGON",
       "段焊开始",
       QT_TRANSLATE_NOOP("Instruction", "Start segment welding"),
       {kWeldId, named("SEG=", Number, "焊接距离", QT_TRANSLATE_NOOP("Instruction", "Segment Length")), kGap,
        named("VW=", Number, "焊接速度", QT_TRANSLATE_NOOP("Instruction", "Welding Speed(mm/s)"))}},
      {InsType::Segoff, "SEGOFF", "段焊结束", QT_TRANSLATE_NOOP("Instruction", "Stop segment welding")},
  };
}

Rows sensorTracking() {
  return {
      {InsType::Sensoron, "SENSORON", "打开激光", QT_TRANSLATE_NOOP("Instruction", "Open laser seam tracker")},
      {InsType::Sensoroff, "SENSOROFF", "关闭激光", QT_TRANSLATE_NOOP("Instruction", "Close laser seam tracker")},
      {InsType::Sensorsearch,
       "SENSORSEARCH",
       "激光寻位",
       QT_TRANSLATE_NOOP("Instruction", "Search the target point with the laser scanner"),
       {kId, {PointVariable}}},
      {InsType::Trackon, "TRACKON", "跟踪开始", QT_TRANSLATE_NOOP("Instruction", "Start sensor tracking"), {kId}},
      {InsType::Trackoff, "TRACKOFF", "跟踪结束", QT_TRANSLATE_NOOP("Instruction", "Stop sensor tracking")},
  };
}

Rows search() {
  return {
      {InsType::Searchon,
       "SEARCHON",
       "寻位开始",
       QT_TRANSLATE_NOOP("Instruction", "Search start instruction"),
       {kSearchId, operand(Tool, QT_TRANSLATE_NOOP("Instruction", "Search Tool"))}},
      {InsType::Searchoff, "SEARCHOFF", "寻位结束", QT_TRANSLATE_NOOP("Instruction", "Search end instruction")},
      {InsType::Searchl,
       "SEARCHL",
       "直线寻位",
       QT_TRANSLATE_NOOP("Instruction", "Search the target point by straight-line motion"),
       {kSearchData, named("DIR=", SearchDirection, "方向", QT_TRANSLATE_NOOP("Instruction", "Search Direction"))},
       {{titled("V=", Number, "速度", QT_TRANSLATE_NOOP("Instruction", "Speed")).in("mm/s").range(0.1f, kNoLimit)},
        {titled("NOSP", Flag, "不记录", QT_TRANSLATE_NOOP("Instruction", "No record"))},
        {kLockSpeed}}},
      {InsType::Offset1d,
       "OFFSET1D",
       "计算并偏移1D",
       QT_TRANSLATE_NOOP("Instruction", "Calculate the 1D offset and start the offset"),
       {kSearchId, kSearchData}},
      {InsType::Offset2d,
       "OFFSET2D",
       "计算并偏移2D",
       QT_TRANSLATE_NOOP("Instruction", "Calculate the 2D offset and start the offset"),
       {kSearchId, kSearchData, kSearchData}},
      {InsType::Offset3d,
       "OFFSET3D",
       "计算并偏移3D",
       QT_TRANSLATE_NOOP("Instruction", "Calculate the 3D offset and start the offset"),
       {kSearchId, kSearchData, kSearchData, kSearchData}},
      {InsType::Offset2d1r,
       "OFFSET2D1R",
       "计算并偏移2D1R",
       QT_TRANSLATE_NOOP("Instruction", "Calculate the 2D1R offset and start the offset"),
       {kSearchId, kSearchData, kSearchData, kSearchData, kSearchData}},
      {InsType::Offset3d3r,
       "OFFSET3D3R",
       "计算并偏移3D3R",
       QT_TRANSLATE_NOOP("Instruction", "Calculate the 3D3R offset and start the offset"),
       {kSearchId, kSearchData, kSearchData, kSearchData, kSearchData, kSearchData, kSearchData, kSearchData}},
      {InsType::Offsetcircle,
       "OFFSETCIRCLE",
       "计算并偏移圆环",
       QT_TRANSLATE_NOOP("Instruction", "Calculate the circle offset and start the offset"),
       {kSearchId, kSearchData, kSearchData, kSearchData}},
      {InsType::Offset2point,
       "OFFSET2POINT",
       "计算并偏移两点",
       QT_TRANSLATE_NOOP("Instruction", "Calculate the offset from 2 points and start the offset"),
       {{PointVariable}, {PointVariable}}},
      {InsType::Offset6point,
       "OFFSET6POINT",
       "计算并偏移6点",
       QT_TRANSLATE_NOOP("Instruction", "Calculate the offset from 6 points and start the offset"),
       {{PointVariable}, {PointVariable}, {PointVariable}, {PointVariable}, {PointVariable}, {PointVariable}}},
      {InsType::Offsetget,
       "OFFSETGET",
       "获取OFFSETX偏移",
       QT_TRANSLATE_NOOP("Instruction", "Get the offset data after OFFSETX instruction"),
       {{PointVariable}}},
      {InsType::Offsetoff, "OFFSETOFF", "偏移结束", QT_TRANSLATE_NOOP("Instruction", "Stop the offset")},
      {InsType::Offsetlog,
       "OFFSETLOG",
       "偏移日志",
       QT_TRANSLATE_NOOP("Instruction", "Turn on or off auxiliary printing information for search and offset"),
       {{Switch}}},
  };
}

}  // namespace InstructionRows
