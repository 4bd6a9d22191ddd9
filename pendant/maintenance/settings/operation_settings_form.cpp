#include "pendant/maintenance/settings/operation_settings_form.h"

#include <QLabel>

#include "pendant/kit/pages/table_view_cell.h"
#include "pendant/kit/widgets/toggle.h"
#include "pendant/model/vsystem.h"

namespace {

enum Row { StepButton, SpeedSchemaRow, AutoModeAlert, DisableKeysInRemoteMode };

constexpr int kToggleHeight = 36;

QString mannerName(StepButtonManner manner) {
  return manner != StepButtonManner::PressAndHold ? OperationSettingsForm::tr("Click")
                                                  : OperationSettingsForm::tr("Press and Hold");
}

}  // namespace

OperationSettingsForm::OperationSettingsForm(QWidget* parent)
    : UITableViewController(tr("Operation Settings"), parent) {
  setDelegate(this);
  setup();
}

QWidget* OperationSettingsForm::cellForRowAt(UITableView*, int, int row) {
  const QString labels[] = {tr("Step Button"), tr("Speed Schema"), tr("Auto Mode Alert"),
                            tr("Disable Keys In Remote Mode")};
  if (row <= SpeedSchemaRow) {
    auto* cell = new UITableViewCell(UITableViewCell::StyleValue1);
    cell->textLabel->setText(labels[row]);
    cell->setAccessoryType(UITableViewCell::AccessoryChevron);  // Each opens a chooser.
    return cell;
  }
  auto* cell = new UITableViewToggle;
  cell->textLabel->setText(labels[row]);
  cell->toggle->setFixedHeight(kToggleHeight);
  (row == AutoModeAlert ? alertToggle_ : remoteToggle_) = cell->toggle;
  connect(cell->toggle, &QAbstractButton::clicked, this, &OperationSettingsForm::onToggled);
  return cell;
}

void OperationSettingsForm::viewWillAppear() {
  UITableViewController::viewWillAppear();
  const VSystem& system = VSystem::instance();
  static_cast<UITableViewCell*>(cellAt(0, StepButton))->detailTextLabel->setText(mannerName(system.stepButtonManner()));
  const QStringList schemas = speedSchemaNames();
  if (const int schema = static_cast<int>(system.speedSchema()); schema >= 0 && schema < schemas.size()) {
    static_cast<UITableViewCell*>(cellAt(0, SpeedSchemaRow))->detailTextLabel->setText(schemas[schema]);
  }
  alertToggle_->setChecked(system.checkPeMaskBit(PeBit::AutoModeAlert));
  remoteToggle_->setChecked(system.checkPeMaskBit(PeBit::DisableKeysInRemoteMode));
  updateAuthority();
}

void OperationSettingsForm::updateView() {
  if (!updateAuthorityEnabled()) return;
  updateAuthority();
  setUpdateAuthorityEnabled(false);
}

void OperationSettingsForm::updateAuthority() {
  const bool enabled = VSystem::instance().authority->mayChangeSystem();
  for (int row = StepButton; row <= DisableKeysInRemoteMode; ++row) setIndexPathEnabled(0, row, enabled);
}

void OperationSettingsForm::didSelectRowAt(UITableView*, int, int row) {
  if (row == StepButton) return push(new StepButtonSelectForm);
  if (row != SpeedSchemaRow) return;
  auto* chooser = new UISelectViewController;
  chooser->setText(tr("Select Speed Schema"));
  chooser->setItems(speedSchemaNames());
  const int schema = static_cast<int>(VSystem::instance().speedSchema());
  chooser->setSelectedIndex(schema >= 0 && schema < speedSchemaNames().size() ? schema : -1);
  chooser->setup();
  connect(chooser, &UISelectViewController::currentIndexChanged, this, &OperationSettingsForm::onSpeedSchemaChanged);
  push(chooser);
}

void OperationSettingsForm::onSpeedSchemaChanged(int index) { VSystem::instance().setSpeedSchema(SpeedSchema{index}); }

void OperationSettingsForm::onToggled(bool on) {
  VSystem& system = VSystem::instance();
  const PeBit bit = sender() == alertToggle_ ? PeBit::AutoModeAlert : PeBit::DisableKeysInRemoteMode;
  // A refused change shows its old state again on the next appearance.
  system.setPeMaskBit(bit, on);
}

StepButtonSelectForm::StepButtonSelectForm(QWidget* parent) : UISelectViewController(parent) {
  setText(tr("Select Step Button Manner"));
  setItems({tr("Press and Hold"), tr("Click")}, {0, 1});
  setup();
}

void StepButtonSelectForm::viewWillAppear() {
  setValue(static_cast<int>(VSystem::instance().stepButtonManner()));
  UISelectViewController::viewWillAppear();
}

void StepButtonSelectForm::didSelectRowAt(UITableView*, int, int row) {
  VSystem& system = VSystem::instance();
  const QString name = items().value(row);
  if (!system.setStepButtonManner(StepButtonManner{row})) {
    return system.warn(tr("Failed to change step button manner to %1").arg(name));
  }
  system.info(tr("Step button manner is changed to %1").arg(name));
  setSelectedIndex(row);
}
