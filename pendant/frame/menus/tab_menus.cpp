#include "pendant/frame/menus/tab_menus.h"

#include "pendant/kit/vutils.h"
#include "pendant/model/vsystem.h"

SettingsForm::SettingsForm(const PageRegistry& pages)
    : SplitMenu(tr("Settings"), pages,
                {
                    {tr("General"), "GeneralSettingsForm"},
                    {tr("Authority"), "AuthorityForm"},
                    {tr("System"), "RobotSystemForm"},
                    {tr("Connections"), "ConnectionsForm"},
                    {tr("Backup and Restore"), "BackupAndRestoreForm"},
                    {tr("Logs"), "LogForm"},
                    {tr("Custom"), "CustomForm"},
                }) {}

RobotForm::RobotForm(const PageRegistry& pages)
    : SplitMenu(tr("Robot"), pages,
                {
                    {tr("Tools"), "ToolsForm"},
                    {tr("User Coordinates"), "UserCoordinatesForm"},
                    {tr("Loads"), "LoadsForm"},
                    {tr("Arm"), "ArmForm"},
                    {tr("External Axis"), "ExternalAxisForm"},
                    {tr("Base"), "BaseForm"},
                    {tr("Motion Config"), "MotionConfigForm"},
                    {tr("Zero & Home"), "OriginsForm"},
                    {tr("Interfere Zone"), "InterfereForm"},
                }) {}

bool RobotForm::mayLeaveFor(const QString& className) {
  const UIViewController* top = detailController->topViewController();
  if (!top) return true;
  const bool tool = top->inherits("ToolCalibrateForm") || top->inherits("ToolCalibrate12pForm");
  if (!tool && !top->inherits("UserCalibrateForm")) return true;

  const QString wizardsRow = tool ? "ToolsForm" : "UserCoordinatesForm";
  if (className == wizardsRow) return false;
  const QString question =
      tool ? tr("Confirm to exit the tool calibration form?") : tr("Confirm to exit the user calibration form?");
  if (VUtils::confirm(this, tr("Exit Calibration"), question)) return true;
  choose(wizardsRow);
  return false;
}

VariablesForm::VariablesForm(const PageRegistry& pages)
    : SplitMenu(tr("Variables"), pages,
                {
                    {tr("Global Points(P)"), "GlobalPointsForm", VarType::P},
                    {tr("Global Booleans(B)"), "GlobalVariablesForm", VarType::B},
                    {tr("Global Integers(I)"), "GlobalVariablesForm", VarType::I},
                    {tr("Global Decimals(D)"), "GlobalVariablesForm", VarType::D},
                    {tr("Global Strings(S)"), "GlobalStringsForm", VarType::S},
                    {tr("Clocks"), "GlobalClocksForm", VarType::CLOCK},
                    {tr("Local Points(LP)"), "LocalPointsForm", VarType::LP},
                    {tr("Local Booleans(LB)"), "LocalVariablesForm", VarType::LB},
                    {tr("Local Integers(LI)"), "LocalVariablesForm", VarType::LI},
                    {tr("Local Decimals(LD)"), "LocalVariablesForm", VarType::LD},
                    {tr("Local Strings(LS)"), "LocalStringsForm", VarType::LS},
                }) {}

void VariablesForm::updateView() {
  SplitMenu::updateView();
  const bool programOpen = VSystem::instance().scriptEngineProxy->hasActiveProgram();
  for (const char* className : {"LocalVariablesForm", "LocalStringsForm", "LocalPointsForm"}) {
    if (UIViewController* page = findViewController(className)) page->setEnabled(programOpen);
  }
}
