#include "pendant/setup/frames/tools_form.h"

#include "pendant/setup/calibration/tool_calibrate_12p_form.h"
#include "pendant/setup/calibration/tool_calibrate_form.h"
#include "pendant/setup/robot/robot_types.h"

ToolsForm::ToolsForm(QWidget* parent) : RecordsForm(tr("Tools"), tr("TCP Position(mm)"), VarType::TOOL, parent) {
  zeroCalibration_ = &addRowCommand(tr("12-Point Calib"), [this](int row) {
    using enum ToolCalibrate12pForm::CalibrateType;
    push(new ToolCalibrate12pForm(row, isScara() ? FourPoints : TwelvePoints));
  });
  addRowCommand(tr("Calibrate"), [this](int row) { push(new ToolCalibrateForm(row)); });
}

void ToolsForm::applyRules() {
  zeroCalibration_->text = isScara() ? tr("4-Point Calib") : tr("12-Point Calib");
  RecordsForm::applyRules();
}

UIViewController* ToolsForm::createEditor(int index) const { return new ToolForm(index, system_.tools[index]); }

bool ToolsForm::isScara() const {
  const RobotType type{system_.motionCfg.robot.type};
  return type == RobotType::Scara || type == RobotType::ScaraOnLift;
}

ToolForm::ToolForm(int index, const rpc_se_tool& tool, QWidget* parent)
    : PoseEditor(tr("Edit TOOL[%1]"), index, &VSystem::setTool,
                 {.question = tr("Confirm to modify TOOL[%1]?"), .saveFailed = tr("Failed to modify TOOL[%1]")},
                 parent) {
  form.toggle(tr("Path On Tool"), &rpc_se_tool::stationary);
  addPose();
  setConfig(tool);
}
