#include "pendant/setup/calibration/calibration_page.h"

#include "pendant/kit/vutils.h"

CalibrationPage::CalibrationPage(const QString& title, Right right, QWidget* parent)
    : TeachPointsPage(title, right, parent) {
  allCommands().needs(right);
}

QString CalibrationPage::jointsText(const rpc_mot_rob_joint& joints) const {
  return VUtils::populate(VUtils::convertToSeRobJoint(joints, system_.motionInfo));
}

void CalibrationPage::moveRobotTo(const rpc_mot_rob_joint& joints) {
  rpc_mot_joint_target target;
  if (!system_.getCurrentJointTarget(target)) return;
  target.rob = joints;
  system_.jogProxy->moveJoint(target);
}

void CalibrationPage::logMissingPoints() { system_.warn(tr("All the points should be teached first")); }

QString ToolWizard::pointText(int row) const { return isEmpty(points_[row]) ? QString() : jointsText(points_[row]); }

bool ToolWizard::teachPoint(int row) {
  if (!system_.syncFrameInfo()) return false;
  setPoint(row, system_.curRobJoint);
  return true;
}

void ToolWizard::clearPoints() {
  // The store has a fixed number of entries, and a point that is neither shown nor taught need not take one.
  for (int row = 0; row < std::ssize(points_); ++row) {
    if (row < pointCount() || !isEmpty(points_[row])) setPoint(row, {});
  }
}

void ToolWizard::setPoint(int row, const rpc_mot_rob_joint& joints) {
  points_[row] = joints;
  if (cache_.empty()) return;
  cache_[row] = joints;
  system_.saveCaliData(key_(tool_ + 1, row + 1), joints);
}

std::optional<rpc_se_tool> ToolWizard::readTool() {
  rpc_se_tool tool;
  if (system_.getTool(tool_, tool)) return tool;
  VUtils::warningBox(this, tr("Failed to get current tool's info"));
  return std::nullopt;
}
