#include "pendant/setup/calibration/tool_calibrate_form.h"

#include "pendant/kit/widgets/check_box.h"
#include "pendant/rpc/motion_kinematics.h"
#include "pendant/setup/common/rights.h"

ToolCalibrateForm::ToolCalibrateForm(int tool, QWidget* parent)
    : ToolWizard(tr("Tool[%1] Calibration"), tool, VSystem::instance().toolCalibs, VSystem::buildToolCalibKey, parent),
      positionOnly_(VUtils::createCheckBox(tr("Calibrate Position Only"))) {
  addOption(positionOnly_).visibleWhen([this] { return hasSixJoints(); });
  connect(positionOnly_, &QCheckBox::toggled, this, &ToolCalibrateForm::initWidget);
  initWidget();
}

void ToolCalibrateForm::viewWillAppear() {
  initWidget();  // The arm may have been changed meanwhile.
  ToolWizard::viewWillAppear();
}

bool ToolCalibrateForm::hasSixJoints() const { return system_.motionInfo.rob_axis_num == 6; }

void ToolCalibrateForm::initWidget() {
  kind_ = !hasSixJoints() ? Kind::Xy : positionOnly_->isChecked() ? Kind::Xyz : Kind::WholeFrame;
  Method method{.points = int(kind_)};
  switch (kind_) {
    case Kind::Xy:
      method.picture = ":/assets/images/tool_calib_4axis.svg";
      method.instruction =
          tr("Move TCP to a fixed reference point in three different postures, the angle between each two postures is "
             "close to 120 degrees.");
      break;
    case Kind::Xyz:
      method.picture = ":/assets/images/tool_calib_pos_6axis.svg";
      method.instruction =
          tr("Move TCP to a fixed reference point in five different postures.The fifth point makes sure that the tool "
             "is straight down.");
      break;
    case Kind::WholeFrame:
      method.picture = ":/assets/images/tool_calib_6axis.svg";
      method.instruction =
          tr("Move TCP to a fixed reference point in five different postures.The fifth point makes sure that the tool "
             "is straight down.The sixth point: on the basis of the fifth point to maintain the orientation unchanged, "
             "move more than 50mm along the tool's x axis.");
      break;
  }
  setMethod(method);
}

std::optional<ToolCalibrateForm::Fit> ToolCalibrateForm::fit(const rpc_se_frame& before) const {
  switch (kind_) {
    case Kind::Xy:
      if (rpc_mot_tool_xy_fit found; rpc_mot_calib_tool_xy(system_.rpc, firstPoints<3>(), found)) {
        return Fit{VUtils::convertToSeFrame({found.x, found.y}), found.error};
      }
      break;
    case Kind::Xyz:
      if (rpc_mot_tool_xyz_fit found; rpc_mot_calib_tool_xyz(system_.rpc, firstPoints<5>(), found)) {
        const rpc_se_frame tip = VUtils::convertToSeFrame({found.x, found.y, found.z});
        return Fit{{tip.x, tip.y, tip.z, before.rx, before.ry, before.rz}, found.error};
      }
      break;
    case Kind::WholeFrame:
      if (rpc_mot_tool_fit found; rpc_mot_calib_tool_with_6p(system_.rpc, firstPoints<6>(), found)) {
        return Fit{VUtils::convertToSeFrame(found.tool), found.error};
      }
      break;
  }
  return std::nullopt;
}

void ToolCalibrateForm::calibrate() {
  std::optional<rpc_se_tool> tool = readTool();
  if (!tool) return;
  const std::optional<Fit> found = fit(tool->pose);
  if (!found) return VUtils::warningBox(this, tr("Failed to calibrate the tool coordinate. Please confirm and retry"));

  const QString question = tr("Calibration error is %1mm, confirm to save?").arg(found->error * kMillimetresPerMetre);
  if (!confirmWithRight(Right::Edit, this, tr("Tool Calibration"), question)) return;
  tool->pose = found->pose;
  if (!system_.setTool(tool_, *tool)) {
    VUtils::warningBox(this, tr("Failed to save the tool coordinate. Please confirm and retry"));
  }
}
