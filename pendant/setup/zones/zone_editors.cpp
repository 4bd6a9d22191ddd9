#include "pendant/setup/zones/zone_editors.h"

#include "pendant/kit/dialogs/combo_dialog.h"

template <class Zone>
ZoneEditor<Zone>::ZoneEditor(const QString& title, InterfereKind kind, int index, QWidget* parent)
    : RecordPage<Zone>(title, Right::Edit, parent), index_(index), kind_(kind), description_(VUtils::createLineEdit()) {
  this->form.toggle(tr("Enabled"), &Zone::enable);
  this->form.add(tr("Description"), description_);
  this->form.number(tr("No entry DI pin"), &Zone::forbid_di);
  this->form.number(tr("Interference state DO pin"), &Zone::sync_do);
}

template <class Zone>
void ZoneEditor<Zone>::finish(const Zone& zone, const rpc_memo& description) {
  this->addCommand(tr("Ok"), [this] { save(); });
  this->addCancel();
  this->setConfig(zone);
  description_->setText(toQString(description));
}

template <class Zone>
void ZoneEditor<Zone>::save() {
  if (!saveZone(this->obtainConfig({}))) return;
  if (!this->system_.setInterfereMemo(kind_, index_, description_->text())) {
    return this->system_.warn(tr("Failed to save the description"), kind_ == InterfereKind::Axis);
  }
  this->pop();
}

template class ZoneEditor<CubeZone>;
template class ZoneEditor<AxisZone>;

// The texts of the constructor are the editor's, for the translation tools read them so.
InterfereCubeForm::InterfereCubeForm(int zone, QWidget* parent)
    : ZoneEditor(ZoneEditor::tr("Cube Zone [%1]").arg(zone + 1), InterfereKind::Cube, zone, parent) {
  auto& [first, second] = corners_;
  form.column();
  form.columnTitles({ZoneEditor::tr("Point 1(mm)"), ZoneEditor::tr("Point 2(mm)")});
  first.x = form.number("X", &CubeZone::max_x, Unit::Milli);
  second.x = form.number({}, &CubeZone::min_x, Unit::Milli);
  first.y = form.number("Y", &CubeZone::max_y, Unit::Milli);
  second.y = form.number({}, &CubeZone::min_y, Unit::Milli);
  first.z = form.number("Z", &CubeZone::max_z, Unit::Milli);
  second.z = form.number({}, &CubeZone::min_z, Unit::Milli);

  addCommand(ZoneEditor::tr("Teach Point"), [this] { teachCorner(); });
  addCommand(ZoneEditor::tr("Goto"), [this] { moveToCorner(); });
  finish(system_.motionCfg.zone.cart_zone[zone], system_.interfereCubeMemos[zone]);
}

const InterfereCubeForm::Corner* InterfereCubeForm::pickCorner(const QString& title) {
  UIComboDialog dialog(this);
  dialog.setTitle(title);
  dialog.setTitleVisible(true);
  dialog.setFixedHeight(5 * Look::kRowHeight);
  dialog.setItems({tr("Point 1"), tr("Point 2")});
  dialog.setSelectedIndex(-1);
  return dialog.exec() == QDialog::Accepted ? &corners_.at(dialog.selectedIndex()) : nullptr;
}

std::optional<rpc_mot_frame_target> InterfereCubeForm::readFlange() {
  rpc_mot_frame_target flange;
  int configuration = 0;
  if (system_.getCurrentFrameTarget(flange, configuration, JogProxy::kNone, JogProxy::kNone)) return flange;
  system_.warn(tr("Failed to get current frame."));
  return std::nullopt;
}

void InterfereCubeForm::teachCorner() {
  const Corner* corner = pickCorner(tr("Select a point to teach"));
  if (!corner) return;
  if (const std::optional<rpc_mot_frame_target> flange = readFlange()) {
    corner->x->setValue(flange->frame.x);
    corner->y->setValue(flange->frame.y);
    corner->z->setValue(flange->frame.z);
  }
}

void InterfereCubeForm::moveToCorner() {
  const Corner* corner = pickCorner(tr("Select a point to goto"));
  if (!corner) return;
  // The flange keeps its orientation, whatever tool and user frame are chosen for jogging.
  if (std::optional<rpc_mot_frame_target> target = readFlange()) {
    target->frame.x = corner->x->doubleValue();
    target->frame.y = corner->y->doubleValue();
    target->frame.z = corner->z->doubleValue();
    system_.jogProxy->movePoint(*target, JogProxy::kNone, JogProxy::kNone, system_.jogProxy->loadId(), 0);
  }
}

InterfereAxisForm::InterfereAxisForm(int axis, QWidget* parent)
    : ZoneEditor(titleOf(axis), InterfereKind::Axis, axis, parent) {
  const bool linear = system_.isLinear(axis);
  const double unit = UnitHelper::getJointRatio(linear);
  UINumEdit* first = form.number(linear ? tr("Minimum value(mm)") : tr("Minimum value(deg)"), &AxisZone::max, unit);
  UINumEdit* second = form.number(linear ? tr("Maximum value(mm)") : tr("Maximum value(deg)"), &AxisZone::min, unit);

  addCommand(tr("Teach Min Value"), [this, first] { teach(first); });
  addCommand(tr("Teach Max Value"), [this, second] { teach(second); });
  finish(system_.motionCfg.zone.joint_zone[axis], system_.interfereAxisMemos[axis]);
}

QString InterfereAxisForm::titleOf(int axis) {
  switch (unitOfAxis(axis)) {
    case MechUnit::Robot: return tr("Robot Axis [%1]").arg(axis + 1);
    case MechUnit::ExternalAxes: return tr("External Axis [%1]").arg(axis - kFirstExtAxis + 1);
    default: return tr("Base Axis [%1]").arg(axis - kFirstBaseAxis + 1);
  }
}

void InterfereAxisForm::teach(UINumEdit* bound) {
  if (rpc_mot_joint_target here; system_.getCurrentJointTarget(here)) bound->setValue(here[index_]);
}
