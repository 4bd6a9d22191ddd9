#include "pendant/setup/calibration/tool_calibrate_12p_form.h"

#include "pendant/rpc/motion_config.h"
#include "pendant/rpc/motion_kinematics.h"
#include "pendant/setup/common/rights.h"

ToolCalibrate12pForm::ToolCalibrate12pForm(int tool, CalibrateType type, QWidget* parent)
    : ToolWizard(tr("Joint Zero and Tool[%1] Calibration"), tool, VSystem::instance().jointZeroToolCalibs,
                 VSystem::buildJointZeroToolCalibKey, parent),
      type_(type) {
  if (type == CalibrateType::FourPoints) {
    setMethod({4, tr("Teach 4 points, and the system will calculate joint zero and TCP position automatically")});
  } else {
    setMethod({12, tr("Teach 12 points, and the system will calculate joint zero and TCP position automatically")});
  }
}

std::optional<ToolCalibrate12pForm::Fit> ToolCalibrate12pForm::fit(rpc_se_frame pose) const {
  if (type_ == CalibrateType::FourPoints) {
    rpc_mot_scara_zero_fit found;
    if (!rpc_mot_calib_joint_zero_scara(system_.rpc, firstPoints<4>(), found)) return std::nullopt;
    pose.x = found.tool_x * kMillimetresPerMetre;
    pose.y = found.tool_y * kMillimetresPerMetre;
    return Fit{found.error, found.joint_offsets, found.motor_zero, pose};
  }
  rpc_mot_6std_zero_fit found;
  if (!rpc_mot_calib_joint_zero_6std(system_.rpc, firstPoints<12>(), found)) return std::nullopt;
  pose.x = found.tool.x * kMillimetresPerMetre;
  pose.y = found.tool.y * kMillimetresPerMetre;
  pose.z = found.tool.z * kMillimetresPerMetre;
  return Fit{found.error, found.joint_offsets, found.motor_zero, pose};
}

QString ToolCalibrate12pForm::describe(const Fit& fit) const {
  QString text = tr("The TCP calibration error is %1mm,\n").arg(fit.error * kMillimetresPerMetre);
  text += tr("The zero compensation value of each axis is as follows:\n");
  for (const int joint : system_.axesOf(MechUnit::Robot)) {
    const bool linear = system_.isLinear(joint);
    const QString line = linear ? tr("    J%1: %2 mm\n") : tr("    J%1: %2 deg\n");
    text += line.arg(joint + 1).arg(fit.offsets[joint] * UnitHelper::getJointRatio(linear), 8, 'f', 3);
  }
  return text + tr("\nConfirm to save?");
}

void ToolCalibrate12pForm::compensatePoints(const rpc_mot_rob_joint& offsets) {
  for (int row = 0; row < pointCount(); ++row) {
    rpc_mot_rob_joint joints;
    std::ranges::transform(point(row), offsets, joints.begin(), std::minus());
    setPoint(row, joints);
  }
  populateTable();
}

void ToolCalibrate12pForm::calibrate() {
  rpc_mot_motor_zero zero;
  if (!rpc_mot_get_motor_zero(system_.rpc, zero)) return system_.warn(tr("Failed to get the joint zero."));
  std::optional<rpc_se_tool> tool = readTool();
  if (!tool) return;
  const std::optional<Fit> found = fit(tool->pose);
  if (!found) {
    return VUtils::warningBox(this,
                              tr("Failed to calibrate the joint zero and tool coordinate. Please confirm and retry."));
  }
  if (!confirmWithRight(Right::Edit, this, tr("Joint Zero and Tool Calibration"), describe(*found))) return;

  zero.rob = found->motorZero;
  if (!rpc_mot_set_motor_zero(system_.rpc, zero)) {
    return VUtils::warningBox(this, tr("Failed to save the joint zero. Please confirm and retry."));
  }
  // At once, whatever becomes of the tool: with the points as taught, another "Ok" would shift the zeros again.
  compensatePoints(found->offsets);

  tool->pose = found->pose;
  if (!system_.setTool(tool_, *tool)) {
    return VUtils::warningBox(this, tr("Failed to save the tool coordinate. Please confirm and retry."));
  }
  pop();
}
