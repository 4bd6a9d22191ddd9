// The kinematic types that the Arm page offers, and what their ten link values mean. docs/robots.md has the geometry.
#pragma once

#include <QCoreApplication>

#include "pendant/model/types.h"

/// As stored. The hundreds are the number of joints. The controller refuses None, TwoAxes and FiveAxes.
enum class RobotType {
  None = 0,
  OneAxis = 100,
  TwoAxes = 200,
  Gantry = 301,
  PlanarArm = 302,
  Scara = 401,
  ScaraOnLift = 402,
  Delta = 403,
  Palletiser = 404,
  Pantograph = 405,
  TurningGantry = 406,
  ScaraWithInnerLift = 407,
  ColumnArm = 408,
  ParallelPalletiser = 409,
  FiveAxes = 500,
  SixAxes = 601,
  OffsetWrist = 602,
  SixAxesWelding = 603,
  ParallelSixAxes = 604,
};

struct Linkage {
  /// The first eight link values are lengths, the last two a limit of the linkage.
  static constexpr int kFirstLimit = 8;

  QStringList lengths;  ///< The labels of the lengths that the type has.
  QString diagram{};    ///< A resource path; empty for none.
  QStringList limits{};
  bool limitsAreAngles = false;
};

class RobotTypes {
  Q_DECLARE_TR_FUNCTIONS(RobotTypes)

 public:
  static Choices withJoints(int dof);
  static Linkage linkage(RobotType type);

 private:
  static QStringList millimetres(QStringList symbols);
};
