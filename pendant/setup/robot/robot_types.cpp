#include "pendant/setup/robot/robot_types.h"

namespace {

struct TypeName {
  RobotType type;
  const char* name;
};

using enum RobotType;

constexpr int kCodesPerJointCount = 100;

/// In the order in which they are offered.
constexpr TypeName kTypeNames[] = {
    {None, QT_TRANSLATE_NOOP("RobotTypes", "None")},
    {OneAxis, "1DOF"},
    {TwoAxes, "2DOF"},
    {Gantry, "XYZ"},
    {PlanarArm, "RRR"},
    {Scara, "SCARA"},
    {ScaraOnLift, "SCARA2"},
    {Delta, "DELTA"},
    {Palletiser, "PLT_R"},
    {Pantograph, "PLT_P"},
    {TurningGantry, "XYZR"},
    {ScaraWithInnerLift, "RPRR"},
    {ColumnArm, "RPPR"},
    {ParallelPalletiser, "IRB460"},
    {FiveAxes, "5DOF"},
    {SixAxes, "6STD"},
    {SixAxesWelding, "6WELD"},
    {ParallelSixAxes, "IRB6660"},
    {OffsetWrist, "UR"},
};

}  // namespace

Choices RobotTypes::withJoints(int dof) {
  Choices choices;
  for (const auto& [type, name] : kTypeNames) {
    if (int(type) / kCodesPerJointCount == dof) choices.add(tr(name), type);
  }
  return choices;
}

QStringList RobotTypes::millimetres(QStringList symbols) {
  for (QString& symbol : symbols) symbol = tr("%1(mm)").arg(symbol);
  return symbols;
}

Linkage RobotTypes::linkage(RobotType type) {
  const QStringList scara = millimetres({"X1", "X2", "Z1"});
  const QStringList palletiser = millimetres({"X1", "X2", "X3", "Y1", "Z1", "Z2", "Z3"});
  const QStringList sixAxes = palletiser + millimetres({"Y2"});
  const QStringList jointSum{tr("Max value of the sum of Axis 2/3 angles(deg)"),
                             tr("Min value of the sum of Axis 2/3 angles(deg)")};
  const QStringList elbowAngle{tr("Max angle between Axis 2 and Axis 3(deg)"),
                               tr("Min angle between Axis 2 and Axis 3(deg)")};
  switch (type) {
    case Gantry:
    case TurningGantry: return {millimetres({"X", "Y", "Z"}), ":/assets/images/linkage_3cart.svg"};
    case PlanarArm: return {millimetres({"X1", "X2"}), ":/assets/images/linkage_3rrr.svg"};
    case Scara: return {scara, ":/assets/images/linkage_scara.svg"};
    case ScaraOnLift: return {scara, ":/assets/images/linkage_scara2.svg"};
    case ScaraWithInnerLift: return {scara, ":/assets/images/linkage_rprr.svg"};
    case ColumnArm: return {millimetres({"X1", "Z1"}), ":/assets/images/linkage_rppr.svg"};
    case Delta:
      return {millimetres({"R1", "b1", "c1", "d1", "r1", "e1", "Z1", "Z2"}),
              ":/assets/images/linkage_delta.svg",
              {tr("Z3 max(mm)"), tr("Z3 min(mm)")}};
    case Palletiser: return {palletiser, ":/assets/images/linkage_4pltr.svg", jointSum, true};
    case ParallelPalletiser: return {palletiser, ":/assets/images/linkage_4pltr.svg", elbowAngle, true};
    case Pantograph: return {palletiser, ":/assets/images/linkage_4pltp.svg"};
    case SixAxes:
    case SixAxesWelding: return {sixAxes, ":/assets/images/linkage_6std.svg"};
    case ParallelSixAxes: return {sixAxes, ":/assets/images/linkage_irb6660.svg", elbowAngle, true};
    case OffsetWrist: return {millimetres({"Y1", "Y2", "Z1", "Z2", "Z3", "Z4"}), ":/assets/images/linkage_6ur.svg"};
    default: return {millimetres({"L1", "L2", "L3", "L4", "L5", "L6", "L7"})};
  }
}
