// Reading, naming and teaching the points of programs. Failures are logged here.
#pragma once

#include <QCoreApplication>
#include <optional>

#include "pendant/model/instruction/instruction.h"

class QWidget;

class Points {
  Q_DECLARE_TR_FUNCTIONS(Points)

 public:
  /// The value of a point literal, or of P[n] or LP[n] as the controller has it now. Nothing for any other parameter:
  /// which point P[I[1]] is, only the running program knows.
  static std::optional<rpc_se_point> getPoint(const Parameter& param);
  /// Writes P[n] or LP[n], if the operator may.
  static bool store(const Parameter& variable, const rpc_se_point& point);

  /// Where the robot is at this very moment.
  static std::optional<rpc_se_point> currentPosition(bool joint);
  /// The same for the target of `line`. For a Cartesian point it asks, over `parent`, whether to take out the line's
  /// tool and user offsets, so that the line with its offsets leads to where the robot is.
  static std::optional<rpc_se_point> teachPosition(bool joint, const InstructionInfo& line, QWidget* parent);

  /// The name and unit of value `axis` in the row of fifteen: "X(mm)", "J1(deg)", "E2(mm)", "BZ(mm)".
  static QString axisTitle(int axis, bool joint);
  /// The values that a point of that kind has on this robot, by their numbers in the row of fifteen.
  static std::vector<int> axesOf(bool joint);
  static double& value(rpc_se_point& point, int axis);
};
