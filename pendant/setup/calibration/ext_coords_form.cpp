#include "pendant/setup/calibration/ext_coords_form.h"

#include "pendant/rpc/motion_kinematics.h"
#include "pendant/setup/common/frame_form.h"
#include "pendant/setup/common/rights.h"

namespace {

bool saveFrame(VSystem& system, int axis, const rpc_mot_frame& frame) {
  rpc_mot_cfg_ext_joint axes = system.motionCfg.ext;
  axes.coord[axis] = frame;
  return system.saveExtAxisCfg(axes);
}

}  // namespace

ExtCoordsForm::ExtCoordsForm(QWidget* parent)
    : TablePage(tr("External Axis Coords"), {{"#", 60}, {tr("Value")}}, parent) {
  const rpc_mot_cfg_ext_joint& axes = system_.motionCfg.ext;
  table.setRows(std::clamp<int>(axes.dof, 0, axes.coord.size()), [this](int axis) {
    const auto [x, y, z, rx, ry, rz] = frameOf(axis);
    return QStringList{QString("E%1").arg(axis + 1),
                       QString::asprintf("[%.3f,%.3f,%.3f],[%.3f,%.3f,%.3f]", x, y, z, rx, ry, rz)};
  });
  addCommand(tr("Back to Zero"), [this] {
    if (table.currentRow() >= 0) moveToZero(table.currentRow());
  });
  addRowCommand(tr("Edit"), [this](int axis) { edit(axis); }).enabledWhen(hasCurrentRow());
  addRowCommand(tr("Calibrate"), [this](int axis) {
    push(new ExtCoordCalibrateForm(axis));
  }).enabledWhen(hasCurrentRow());
  addCancel();
  allCommands().needs(Right::Configure);
}

rpc_se_frame ExtCoordsForm::frameOf(int axis) const {
  return VUtils::convertToSeFrame(system_.motionCfg.ext.coord[axis]);
}

void ExtCoordsForm::moveToZero(int axis) {
  rpc_mot_joint_target target;
  if (!system_.getCurrentJointTarget(target)) return;
  target.ext[axis] = 0;
  system_.jogProxy->moveJoint(target);
}

void ExtCoordsForm::edit(int axis) {
  auto* editor = new FrameForm(frameOf(axis));
  connect(editor, &FrameForm::editingFinished, this, [this, axis](const rpc_se_frame& frame) {
    if (ensureRight(Right::Configure) && system_.authority->ensureEditConditions(this)) {
      saveFrame(system_, axis, VUtils::convertToRpcFrame(frame));
    }
  });
  push(editor);
}

ExtCoordCalibrateForm::ExtCoordCalibrateForm(int axis, QWidget* parent)
    : CalibrationPage(tr("External Axis[%1] Calibration").arg(axis + 1), Right::Configure, parent), axis_(axis) {
  const ExtCalibData taught = entryOrZero(system_.extCalibs, axis);
  for (std::size_t row = 0; row < points_.size(); ++row) {
    if (!isEmpty(taught.targets[row])) points_[row] = taught.targets[row];
  }
  setMethod({.points = 3,
             .instruction = tr("P2 and P3 are obtained by P1 rotating at an angle(>30 degrees).If external axis x and "
                               "the current axis are in series, external axis x must be in zero position when the "
                               "current axis is calibrated."),
             .picture = ":/assets/images/exaxis_calib.svg"});
}

void ExtCoordCalibrateForm::setPoint(int row, const std::optional<rpc_mot_joint_target>& point) {
  points_[row] = point;
  if (!hasIndex(system_.extCalibs, axis_)) return;
  const rpc_mot_joint_target target = point.value_or(rpc_mot_joint_target{});
  system_.extCalibs[axis_].targets[row] = target;
  system_.saveCaliData(VSystem::buildExtCalibKey(axis_ + 1, row + 1), target);
}

bool ExtCoordCalibrateForm::teachPoint(int row) {
  rpc_mot_joint_target target;
  if (!system_.getCurrentJointTarget(target)) return false;
  setPoint(row, target);
  return true;
}

void ExtCoordCalibrateForm::clearPoints() {
  for (int row = 0; row < pointCount(); ++row) setPoint(row, std::nullopt);
}

void ExtCoordCalibrateForm::calibrate() {
  if (!system_.authority->ensureEditConditions(this)) return;
  const rpc_mot_frame tool = system_.jogProxy->getActiveTool().frame;
  rpc_mot_frame frame;
  if (!hasIndex(system_.motionCfg.ext.coord, axis_) ||
      !rpc_mot_calib_ext_coord(system_.rpc, tool, {*points_[0], *points_[1], *points_[2]}, axis_, frame)) {
    return VUtils::warningBox(this, tr("Calibration failed, please confirm and retry."));
  }
  if (saveFrame(system_, axis_, frame)) pop();
}
