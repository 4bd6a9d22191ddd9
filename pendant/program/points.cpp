#include "pendant/program/points.h"

#include "pendant/kit/vutils.h"
#include "pendant/model/conversions.h"
#include "pendant/model/vsystem.h"
#include "pendant/program/editing.h"

std::optional<rpc_se_point> Points::getPoint(const Parameter& param) {
  if (param.type == ParamType::PointLiteral) return param.point;
  const bool global = param.names(ParamType::P);
  if (!global && !param.names(ParamType::LP)) return {};

  VSystem& system = VSystem::instance();
  rpc_se_point point;
  if (global ? system.getGp(param.integer - 1, point) : system.getLp(param.integer - 1, point)) return point;
  system.warn(
      (global ? tr("Failed to get global point P[%1]") : tr("Failed to get local point LP[%1]")).arg(param.integer));
  return {};
}

bool Points::store(const Parameter& variable, const rpc_se_point& point) {
  if (!ensureEditable()) return false;
  VSystem& system = VSystem::instance();
  const int index = variable.integer - 1;
  return variable.type == ParamType::P ? system.setGp(index, point) : system.setLp(index, point);
}

std::optional<rpc_se_point> Points::currentPosition(bool joint) { return teachPosition(joint, {}, nullptr); }

std::optional<rpc_se_point> Points::teachPosition(bool joint, const InstructionInfo& line, QWidget* parent) {
  std::optional<rpc_mot_frame> tool, user;
  // False when an offset is wanted and cannot be read.
  const auto ask = [&](const char* keyword, const QString& question, std::optional<rpc_mot_frame>& frame) {
    const int index = line.indexOf(keyword);
    if (joint || index < 0 || !VUtils::confirm(parent, tr("Teach"), question)) return true;
    const std::optional<rpc_se_point> offset = getPoint(line.parameters[index]);
    if (offset) frame = VUtils::convertToRpcFrame(offset->robot_values);
    return offset.has_value();
  };

  VSystem& system = VSystem::instance();
  rpc_se_point point{.is_joint = joint};
  if (ask("TOFFSET", tr("Subtract the tool offset data from current position?"), tool) &&
      ask("UOFFSET", tr("Subtract the user offset data from current position?"), user) && system.syncFrameInfo() &&
      system.getCurrentSePoint(point, tool ? &*tool : nullptr, user ? &*user : nullptr)) {
    return point;
  }
  system.warn(tr("Failed to get the current position"));
  return {};
}

QString Points::axisTitle(int axis, bool joint) {
  if (axis >= kFirstBaseAxis) return QStringList{tr("BX(mm)"), tr("BY(mm)"), tr("BZ(mm)")}[axis - kFirstBaseAxis];
  const bool linear = VSystem::instance().isLinear(axis);
  if (axis >= kFirstExtAxis) return (linear ? tr("E%1(mm)") : tr("E%1(deg)")).arg(axis - kFirstExtAxis + 1);
  if (joint) return (linear ? tr("J%1(mm)") : tr("J%1(deg)")).arg(axis + 1);
  return UnitHelper::poseAxisTitle(axis);
}

std::vector<int> Points::axesOf(bool joint) {
  const std::vector<int> present = VSystem::instance().presentAxes();
  std::vector<int> axes;
  for (int axis = 0; axis < kAxisCount; ++axis) {
    if ((!joint && axis < kFirstExtAxis) || std::ranges::count(present, axis) > 0) axes.push_back(axis);
  }
  return axes;
}

double& Points::value(rpc_se_point& point, int axis) {
  if (axis >= kFirstBaseAxis) return point.base_axes[axis - kFirstBaseAxis];
  return axis >= kFirstExtAxis ? point.ext_axes[axis - kFirstExtAxis] : point.robot_values[axis];
}
