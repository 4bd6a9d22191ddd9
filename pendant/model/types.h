// The small vocabulary that the whole model shares. Enumerators that are stored on the controller keep their numbers.
#pragma once

#include <QList>
#include <QStringList>
#include <iterator>

#include "rpc/motion_status.h"
#include "rpc/script_run.h"
#include "rpc/system.h"

using OperationMode = rpc_mot_mode_enum;
using MotionState = rpc_mot_state_enum;
using RunState = rpc_se_state_enum;
using RunMode = rpc_se_run_mode_enum;
using Level = rpc_sys_user_enum;

enum class VarType { B, I, D, S, P, LB, LI, LD, LS, LP, TOOL, USER, LOAD, CLOCK = 15 };

enum class IoType { DI, DO, AI, AO, Encoder };

enum class Language { English, Chinese };

enum class RobotRole { General, ArcWelding, Palletizing, Stamping, Painting, Grinding, LaserWelding };

/// What a jog key moves.
enum class MechUnit { Robot, ExternalAxes, Base };

/// All fifteen axes are numbered in one row: six of the robot, six external ones, then base X, Y and Z.
inline constexpr int kFirstExtAxis = kRpcFirstExtAxis;
inline constexpr int kFirstBaseAxis = kRpcFirstBaseAxis;
inline constexpr int kAxisCount = kRpcAxes;

constexpr MechUnit unitOfAxis(int axis) {
  return axis < kFirstExtAxis ? MechUnit::Robot : axis < kFirstBaseAxis ? MechUnit::ExternalAxes : MechUnit::Base;
}

/// The axes that take part in a move; the others stay where they are.
struct AxisGroups {
  bool robot = true;
  bool ext = true;
  bool base = true;

  bool includes(int axis) const { return axis < kFirstExtAxis ? robot : axis < kFirstBaseAxis ? ext : base; }
};

/// The items of a chooser and the number that each stands for.
struct Choices {
  QStringList texts;
  QList<int> values;

  template <typename Value>
  void add(const QString& text, Value value) {
    texts.append(text);
    values.append(static_cast<int>(value));
  }
};

template <typename Table>
constexpr bool hasIndex(const Table& table, int index) {
  return index >= 0 && index < std::ssize(table);
}

template <typename Table>
typename Table::value_type entryOrZero(const Table& table, int index) {
  return hasIndex(table, index) ? table[index] : typename Table::value_type{};
}

template <std::size_t N>
QString toQString(const rpc_text<N>& field) {
  const std::string_view text = field.view();
  return QString::fromUtf8(text.data(), static_cast<int>(text.size()));
}

/// As many whole characters as fit the field, for example `toField<rpc_memo>(text)`.
template <typename Field>
Field toField(const QString& text) {
  return Field(text.toStdString());
}
