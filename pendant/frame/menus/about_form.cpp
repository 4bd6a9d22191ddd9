#include "pendant/frame/menus/about_form.h"

#include "pendant/frame/main_form.h"
#include "pendant/kit/pages/table_view_cell.h"
#include "pendant/model/vsystem.h"

namespace {

constexpr int kRoleRow = 2;
constexpr char kRolePage[] = "RoleSelectForm";

QString platformFamily(PlatformId platform) {
  switch (platform) {
    case PlatformId::Win32: return "Win32";
    case PlatformId::X86: return "x86 Linux32";
    case PlatformId::TX41:
    case PlatformId::TX41B: return "Linux32";
    case PlatformId::TX63: return "x64 Linux64";
  }
  return {};
}

QString firmwareText(const VSystem& system) {
  const QString cpu = toQString(system.sysInfo.cpu_name);
  return QString("%1(%2%3)")
      .arg(toQString(system.sysInfo.os_version), cpu.isEmpty() || cpu == "WIN32" ? QString() : cpu + ' ',
           platformFamily(system.platformId()));
}

}  // namespace

AboutForm::AboutForm(QWidget* parent) : UITableViewController(tr("About"), parent) {
  setDelegate(this);
  setup();
}

QList<AboutForm::Fact> AboutForm::facts() {
  const VSystem& system = VSystem::instance();
  return {
      {tr("Robot Name"), system.robotName()},
      {tr("Robot Type"), VSystem::getRobotTypeName(system.motionCfg.robot.type)},
      {tr("Robot Role"), system.roleName()},
      {tr("Controller Model"), toQString(system.sysInfo.model)},
      {tr("Controller Firmware"), firmwareText(system)},
      {tr("Controller Software"), toQString(system.sysInfo.software_version)},
      {tr("TPU Software"), system.pendantVersion},
  };
}

bool AboutForm::isRobotRoleEditable() {
  return VSystem::instance().authority->role() >= Level::Administrator && MainForm::instance()->pages().has(kRolePage);
}

void AboutForm::updateView() {
  const auto cell = [this](int row) { return static_cast<UITableViewCell*>(cellAt(0, row)); };
  const QList<Fact> current = facts();
  for (int row = 0; row < current.size(); ++row) cell(row)->detailTextLabel->setText(current[row].value);
  cell(kRoleRow)->setAccessoryType(isRobotRoleEditable() ? UITableViewCell::AccessoryChevron
                                                         : UITableViewCell::AccessoryNone);
}

QWidget* AboutForm::cellForRowAt(UITableView*, int, int row) { return new UITableViewCell(facts()[row].title); }

void AboutForm::didSelectRowAt(UITableView*, int, int row) {
  if (row == kRoleRow && isRobotRoleEditable()) push(MainForm::instance()->pages().open(kRolePage));
}
