#include "pendant/apps/role/role_select_form.h"

#include "pendant/model/vsystem.h"

namespace {

/// Grinding has no pages of its own and is not offered.
constexpr std::array kOffered{RobotRole::General,     RobotRole::ArcWelding, RobotRole::LaserWelding,
                              RobotRole::Palletizing, RobotRole::Stamping,   RobotRole::Painting};

}  // namespace

RoleSelectForm::RoleSelectForm(QWidget* parent) : UISelectViewController(parent) {
  setText(tr("Select Robot Role"));
  QStringList names;
  QList<int> codes;
  for (const RobotRole role : kOffered) {
    names.append(VSystem::roleNames().value(int(role)));
    codes.append(int(role));
  }
  setItems(names, codes);
  setup();
}

void RoleSelectForm::viewWillAppear() {
  setValue(int(VSystem::instance().role()));
  UISelectViewController::viewWillAppear();
}

void RoleSelectForm::didSelectRowAt(UITableView*, int, int row) {
  VSystem& system = VSystem::instance();
  const QString name = items().value(row);
  if (!system.setRole(kOffered.at(row))) return system.warn(tr("Failed to change robot role to %1").arg(name));
  system.info(tr("Robot role is changed to %1").arg(name));
  setSelectedIndex(row);
}
