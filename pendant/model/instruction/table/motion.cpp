#include "pendant/model/instruction/table/rows.h"

namespace InstructionRows {
namespace {

constexpr auto kTarget = operand(Point, QT_TRANSLATE_NOOP("Instruction", "Point"));
constexpr auto kJointSpeed =
    named("VJ=", Number, "关节速度", QT_TRANSLATE_NOOP("Instruction", "Speed(%)")).in("%").range(0.01f, 100);
constexpr auto kJointZone =
    named("ZJ=", Number, "轨迹融合", QT_TRANSLATE_NOOP("Instruction", "Zone(%)")).in("%").range(0, 100);
constexpr auto kAcceleration =
    named("ACC=", Number, "加速度", QT_TRANSLATE_NOOP("Instruction", "Acceleration(%)")).in("%").range(1, 1000);
constexpr auto kCoordination = named("COORD=", Integer, "外轴协同", QT_TRANSLATE_NOOP("Instruction", "External coord"));
constexpr auto kUntil = titled("UNTIL", Until, "直到", QT_TRANSLATE_NOOP("Instruction", "Until"));
constexpr auto kMoveDout = titled("DOUT", Dout, "数字量输出", QT_TRANSLATE_NOOP("Instruction", "Digital Output"));
constexpr auto kMoveAout = titled("AOUT", Aout, "模拟量输出", QT_TRANSLATE_NOOP("Instruction", "Analog Output"));
constexpr auto kStartTime =
    named("STIME=", Number, "开始延迟时间", QT_TRANSLATE_NOOP("Instruction", "Time after the start point(ms)"))
        .in("ms")
        .range(0, kNoLimit);
constexpr auto kEndTime =
    named("ETIME=", Number, "结束提前时间", QT_TRANSLATE_NOOP("Instruction", "Time to the end point(ms)"))
        .in("ms")
        .range(0, kNoLimit);
constexpr auto kStartDistance =
    named("SDIS=", Number, "开始延迟距离", QT_TRANSLATE_NOOP("Instruction", "Distance from the start point(mm)"))
        .in("mm")
        .range(0, kNoLimit);
constexpr auto kEndDistance =
    named("EDIS=", Number, "结束提前距离", QT_TRANSLATE_NOOP("Instruction", "Distance to the end point(mm)"))
        .in("mm")
        .range(0, kNoLimit);
constexpr auto kToolOffset = named("TOFFSET=", Point, "工具偏移", QT_TRANSLATE_NOOP("Instruction", "Tool Offset"));
constexpr auto kUserOffset = named("UOFFSET=", Point, "用户偏移", QT_TRANSLATE_NOOP("Instruction", "User Offset"));
constexpr auto kSpeed =
    named("V=", Number, "速度", QT_TRANSLATE_NOOP("Instruction", "Speed(mm/s)")).in("mm/s").range(0.1f, kNoLimit);
constexpr auto kZone =
    named("Z=", Number, "轨迹融合", QT_TRANSLATE_NOOP("Instruction", "Zone(mm)")).in("mm").range(0, kNoLimit);
constexpr auto kRotationSpeed =
    named("VR=", Number, "旋转速度", QT_TRANSLATE_NOOP("Instruction", "Rotation speed(deg/s)"))
        .in("deg/s")
        .range(0.1f, kNoLimit);
constexpr auto kShiftX = named("X=", Number, "X", QT_TRANSLATE_NOOP("Instruction", "X-axis pan distance(mm)"))
                             .in("mm")
                             .range(-kNoLimit, kNoLimit);
constexpr auto kShiftY = named("Y=", Number, "Y", QT_TRANSLATE_NOOP("Instruction", "Y-axis pan distance(mm)"))
                             .in("mm")
                             .range(-kNoLimit, kNoLimit);
constexpr auto kShiftZ = named("Z=", Number, "Z", QT_TRANSLATE_NOOP("Instruction", "Z-axis pan distance(mm)"))
                             .in("mm")
                             .range(-kNoLimit, kNoLimit);
constexpr auto kShiftRx =
    named("RX=", Number, "RX", QT_TRANSLATE_NOOP("Instruction", "Rotating angle around the X-axis(deg)"))
        .in("deg")
        .range(-kNoLimit, kNoLimit);
constexpr auto kShiftRy =
    named("RY=", Number, "RY", QT_TRANSLATE_NOOP("Instruction", "Rotating angle around the Y-axis(deg)"))
        .in("deg")
        .range(-kNoLimit, kNoLimit);
constexpr auto kShiftRz =
    named("RZ=", Number, "RZ", QT_TRANSLATE_NOOP("Instruction", "Rotating angle around the Z-axis(deg)"))
        .in("deg")
        .range(-kNoLimit, kNoLimit);
constexpr auto kTorqueLimit = operand(Integer, QT_TRANSLATE_NOOP("Instruction", "J%1 Torque Limit(%)")).range(0, 1000);
constexpr auto kRecordId = titled("ID=", Integer, "文件编号", QT_TRANSLATE_NOOP("Instruction", "File number"));
constexpr auto kConveyorId =
    named("ID=", Integer, "编号", QT_TRANSLATE_NOOP("Instruction", "Conveyor tracking number"));
constexpr auto kCtp =
    named("CTP=", Number, "传送带位置", QT_TRANSLATE_NOOP("Instruction", "Conveyor teach position(mm)"));
constexpr auto kTrackedTarget = operand(PointVariable, QT_TRANSLATE_NOOP("Instruction", "Tracking target"));
constexpr auto kTargetInfo =
    named("EXT=", IntegerVariable, "附加信息", QT_TRANSLATE_NOOP("Instruction", "Additional information"));

// Options of which a move can have one.
const OptionGroup kClauses{kUntil, kMoveDout, kMoveAout};
const OptionGroup kTriggers{kStartTime, kEndTime, kStartDistance, kEndDistance};
const OptionGroup kConveyorOutputs{kMoveDout, kMoveAout};
const OptionGroup kConveyorTriggers{kStartTime.unchecked(), kEndTime.unchecked(), kStartDistance.unchecked(),
                                    kEndDistance.unchecked()};

const std::vector<OptionGroup> kPathOptions{{kToolOffset},   {kUserOffset},    {kAcceleration},
                                            {kCoordination}, {kRotationSpeed}, {kNoWait},
                                            kClauses,        kTriggers,        {kLockSpeed}};

}  // namespace

Rows motion() {
  return {
      {InsType::Absj,
       "ABSJ",
       "绝对关节运动",
       QT_TRANSLATE_NOOP("Instruction", "Reach the target joints by joint motion"),
       {kTarget, kJointSpeed, kJointZone},
       {{kAcceleration}, {kCoordination}, {kNoWait}, kClauses, kTriggers, {kLockSpeed}}},
      {InsType::Movj,
       "MOVJ",
       "关节运动",
       QT_TRANSLATE_NOOP("Instruction", "Reach the target point by joint motion"),
       {kTarget, kJointSpeed, kJointZone},
       {{kToolOffset}, {kUserOffset}, {kAcceleration}, {kCoordination}, {kNoWait}, kClauses, kTriggers, {kLockSpeed}}},
      {InsType::Movl,
       "MOVL",
       "直线运动",
       QT_TRANSLATE_NOOP("Instruction", "Reach the target point by straight-line motion"),
       {kTarget, kSpeed, kZone},
       kPathOptions},
      {InsType::Movc,
       "MOVC",
       "圆弧运动",
       QT_TRANSLATE_NOOP("Instruction", "Reach the target point by arc motion"),
       {kTarget, kSpeed, kZone},
       {{kToolOffset},
        {kUserOffset},
        {kAcceleration},
        {named("FPT", Flag, "曲率变化", QT_TRANSLATE_NOOP("Instruction", "Curvature changed"))},
        {kCoordination},
        {kRotationSpeed},
        {kNoWait},
        kClauses,
        kTriggers,
        {kLockSpeed}}},
      {InsType::Movs,
       "MOVS",
       "曲线运动",
       QT_TRANSLATE_NOOP("Instruction", "Reach the target point by curve motion"),
       {kTarget, kSpeed, kZone},
       kPathOptions},
      {InsType::Imov,
       "IMOV",
       "增量运动",
       QT_TRANSLATE_NOOP("Instruction", "Incremental motion relative to current position"),
       {operand(Point, QT_TRANSLATE_NOOP("Instruction", "Offset")), kSpeed, kZone},
       {{kAcceleration}, {kCoordination}, {kRotationSpeed}, {kNoWait}, kClauses, kTriggers, {kLockSpeed}}},
      {InsType::Jumpj,
       "JUMPJ",
       "拱门运动",
       QT_TRANSLATE_NOOP("Instruction", "Reach the target point through an arch-shaped path"),
       {kTarget, kJointSpeed, kJointZone,
        named("LIMZ=", Number, "最高点Z值", QT_TRANSLATE_NOOP("Instruction", "Z-value of the arch top(mm)"))
            .in("mm")
            .range(-kNoLimit, kNoLimit)},
       {{kToolOffset}, {kUserOffset}, {kAcceleration}, {kNoWait}}},
      {InsType::Movdone, "MOVDONE", "等待运动完成", QT_TRANSLATE_NOOP("Instruction", "Wait for the motion to stop")},
      {InsType::Movload, "MOVLOAD", "设置负载", QT_TRANSLATE_NOOP("Instruction", "Set payload"), {{Load}}},
      {InsType::Movunit,
       "MOVUNIT",
       "设置运动单元",
       QT_TRANSLATE_NOOP("Instruction", "Set mechanical unit"),
       {titled("ROB=", Switch, "机器人", QT_TRANSLATE_NOOP("Instruction", "Robot")),
        titled("EXT=", Switch, "外轴", QT_TRANSLATE_NOOP("Instruction", "External axes")),
        titled("BASE=", Switch, "基座轴", QT_TRANSLATE_NOOP("Instruction", "Base axes"))}},
      {InsType::Movacc,
       "MOVACC",
       "设置加速度",
       QT_TRANSLATE_NOOP("Instruction", "Set the acceleration ratio"),
       {kAcceleration}},
      {InsType::Sfton,
       "SFTON",
       "开始平移",
       QT_TRANSLATE_NOOP("Instruction", "Start shifting"),
       {operand(FrameKind, QT_TRANSLATE_NOOP("Instruction", "Frame")), kShiftX, kShiftY, kShiftZ},
       {{kShiftRx},
        {kShiftRy},
        {kShiftRz},
        {named("RTCP", Flag, "姿态偏移不改变位置",
               QT_TRANSLATE_NOOP("Instruction", "The position is fixed during rotation"))}}},
      {InsType::Sftoff, "SFTOFF", "停止平移", QT_TRANSLATE_NOOP("Instruction", "Stop shifting")},
      {InsType::Mshift,
       "MSHIFT",
       "计算偏移",
       QT_TRANSLATE_NOOP("Instruction", "Calculate the offset from two points"),
       {kPoint1, kPoint2,
        named("X=", NumericVariable, "X", QT_TRANSLATE_NOOP("Instruction", "X-axis pan distance(mm)"))
            .in("mm")
            .range(0, kNoLimit),
        named("Y=", NumericVariable, "Y", QT_TRANSLATE_NOOP("Instruction", "Y-axis pan distance(mm)"))
            .in("mm")
            .range(0, kNoLimit),
        named("Z=", NumericVariable, "Z", QT_TRANSLATE_NOOP("Instruction", "Z-axis pan distance(mm)"))
            .in("mm")
            .range(0, kNoLimit)},
       {{named("RX=", NumericVariable, "RX", QT_TRANSLATE_NOOP("Instruction", "Rotating angle around the X-axis(deg)"))
             .in("deg")},
        {named("RY=", NumericVariable, "RY", QT_TRANSLATE_NOOP("Instruction", "Rotating angle around the Y-axis(deg)"))
             .in("deg")},
        {named("RZ=", NumericVariable, "RZ", QT_TRANSLATE_NOOP("Instruction", "Rotating angle around the Z-axis(deg)"))
             .in("deg")}}},
      {InsType::Colsup,
       "COLSUP",
       "碰撞监测",
       QT_TRANSLATE_NOOP("Instruction", "Start or stop the collision supervision"),
       {operand(Switch, QT_TRANSLATE_NOOP("Instruction", "Start or Stop")),
        named("LEVEL=", Integer, "等级", QT_TRANSLATE_NOOP("Instruction", "Threshold multiplier(%)")).range(1, 300)}},
      {InsType::Override,
       "OVERRIDE",
       "设置速度比",
       QT_TRANSLATE_NOOP("Instruction", "Set the global speed ratio"),
       {operand(Number, QT_TRANSLATE_NOOP("Instruction", "Speed Ratio(1-100)")).range(1, 100)}},
      {InsType::Settrqlmt,
       "SETTRQLMT",
       "设置扭矩限值",
       QT_TRANSLATE_NOOP("Instruction",
                         "Set the torque limit for each joint as a percentage of the rated torque, with 0 indicating "
                         "removal of the limit and 300 indicating a limit of three times the rated torque"),
       {kTorqueLimit, kTorqueLimit, kTorqueLimit, kTorqueLimit, kTorqueLimit, kTorqueLimit}},
      {InsType::Changetf,
       "CHANGETF",
       "设置工具坐标",
       QT_TRANSLATE_NOOP("Instruction",
                         "Specify the tool coordinate used for subsequent motion instructions. A parameter of 0 "
                         "indicates that the mandatory designation is cancelled"),
       {named("TOOL=", Integer, "工具坐标", QT_TRANSLATE_NOOP("Instruction", "Tool coordinate system"))}},
      {InsType::Changeuf,
       "CHANGEUF",
       "设置用户坐标",
       QT_TRANSLATE_NOOP("Instruction",
                         "Specify the user coordinate used for subsequent motion instructions. A parameter of 0 "
                         "indicates that the mandatory designation is cancelled"),
       {named("USER=", Integer, "用户坐标", QT_TRANSLATE_NOOP("Instruction", "User coordinate system"))}},
      {InsType::Loadrec,
       "LOADREC",
       "加载记录文件",
       QT_TRANSLATE_NOOP("Instruction", "Load the record file into memory"),
       {kRecordId}},
      {InsType::Playrec,
       "PLAYREC",
       "回放记录文件",
       QT_TRANSLATE_NOOP("Instruction",
                         "Playing back the record file, the robot performs the action sequence in the record file"),
       {kRecordId}},
  };
}

Rows conveyor() {
  return {
      {InsType::Systart,
       "SYSTART",
       "传送带开始",
       QT_TRANSLATE_NOOP("Instruction", "Start conveyor tracking"),
       {kConveyorId}},
      {InsType::Syend,
       "SYEND",
       "传送带结束",
       QT_TRANSLATE_NOOP("Instruction", "Stop conveyor tracking"),
       {kConveyorId}},
      {InsType::Syreset,
       "SYRESET",
       "传送带重置",
       QT_TRANSLATE_NOOP("Instruction", "Clear the current conveyor tracking queue information"),
       {kConveyorId}},
      {InsType::Symovl,
       "SYMOVL",
       "传送带直线运动",
       QT_TRANSLATE_NOOP("Instruction", "Reach a tracking synchronization point by straight-line motion"),
       {kTarget, kCtp, kSpeed.unchecked(), kZone.unchecked()},
       {{kAcceleration.unchecked()}, kConveyorOutputs, kConveyorTriggers}},
      {InsType::Symovc,
       "SYMOVC",
       "传送带圆弧运动",
       QT_TRANSLATE_NOOP("Instruction", "Reach a tracking synchronization point by arc motion"),
       {kTarget, kCtp, kSpeed.unchecked(), kZone.unchecked()},
       {{kAcceleration.unchecked()}, kConveyorOutputs, kConveyorTriggers}},
      {InsType::Sygetdata,
       "SYGETDATA",
       "传送带获取数据",
       QT_TRANSLATE_NOOP("Instruction",
                         "Get point information and additional information for the current activity target"),
       {kTrackedTarget, kTargetInfo, {Tool}}},
      {InsType::Sytrig,
       "SYTRIG",
       "传送带触发拍照",
       QT_TRANSLATE_NOOP("Instruction",
                         "Trigger the camera to take a picture and record the encoder pulse count of the specified "
                         "conveyor, and subsequent SYADDTGT instructions will use the number of pulses recorded here"),
       {kConveyorId, kOutput, {OutputValue}}},
      {InsType::Syaddtgt,
       "SYADDTGT",
       "传送带获取数据",
       QT_TRANSLATE_NOOP("Instruction", "Add a tracking target to the tracking target queue of the specified conveyor"),
       {kConveyorId, kTrackedTarget, kTargetInfo}},
      {InsType::Sygetnum,
       "SYGETNUM",
       "传送带获取目标数",
       QT_TRANSLATE_NOOP("Instruction", "Get the target number in the tracking target queue of the specified conveyor"),
       {kConveyorId, kReturnValue}},
  };
}

}  // namespace InstructionRows
