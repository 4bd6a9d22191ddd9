#include "pendant/maintenance/settings/custom_form.h"

#include <QGridLayout>
#include <QLabel>

#include "pendant/frame/main_form.h"
#include "pendant/kit/dialogs/combo.h"
#include "pendant/kit/vutils.h"
#include "pendant/kit/widgets/num_edit.h"
#include "pendant/maintenance/settings/operation_settings_form.h"
#include "pendant/model/vsystem.h"

namespace {

constexpr int kRowHeight = 30;
constexpr char kEditorOptions[] = "ProgEditorSettingsForm";

using Kind = PhyBtnSlot::Kind;

}  // namespace

CustomForm::CustomForm(QWidget* parent) : MenuPage(tr("Custom"), parent) {
  addPage<PhysicalButtonsForm>(tr("Physical Buttons"));
  // The program editor's options belong to the program pages, which the frame builds anew for each opening.
  const auto editorOptions = [] {
    return MainForm::instance() ? MainForm::instance()->pages().open(kEditorOptions) : nullptr;
  };
  addRow(tr("Program Editor"), [this, editorOptions] { push(editorOptions()); }).visibleWhen([] {
    return MainForm::instance() && MainForm::instance()->pages().has(kEditorOptions);
  });
  addPage<OperationSettingsForm>(tr("Operation"));
}

PhysicalButtonsForm::PhysicalButtonsForm(QWidget* parent) : ActionPage(tr("Physical Buttons"), parent) {
  setBody(createTableView());
  addCommand(tr("Ok"), [this] { save(); }).needs(Right::Edit);
  addCancel();
}

QLabel* PhysicalButtonsForm::createLabel(const QString& text, int width) {
  QLabel* label = VUtils::createLabel(text, kRowHeight, Qt::AlignLeft | Qt::AlignVCenter);
  label->setFixedWidth(width);
  return label;
}

QWidget* PhysicalButtonsForm::createTableView() {
  const QString names[kShownSlots] = {"A7-", "A7+", "LED4", "LED5"};
  const QStringList keyTypes{tr("Not Set"), tr("DO"), tr("Global Boolean")};
  const QList<int> keyValues{int(Kind::NotSet), int(Kind::DigitalOutput), int(Kind::GlobalBoolean)};
  const QStringList ledTypes{tr("Not Set"), tr("DI"), tr("DO"), tr("Global Boolean")};
  const QList<int> ledValues{int(Kind::NotSet), int(Kind::DigitalInput), int(Kind::DigitalOutput),
                             int(Kind::GlobalBoolean)};

  auto* table = new QWidget;
  auto* grid = new QGridLayout(table);
  grid->setContentsMargins(5, 5, 5, 0);
  grid->setSpacing(2);
  grid->setAlignment(Qt::AlignTop);
  const std::pair<QString, int> headers[] = {
      {"#", 40}, {tr("Item Name"), 200}, {tr("Variable Type"), 80}, {tr("Number"), 80}};
  for (int column = 0; const auto& [text, width] : headers) {
    // Left-aligned like the entries below them and the headers of the other tables.
    QLabel* header = createLabel(text, width);
    header->setMinimumWidth(std::max(width, header->sizeHint().width()));
    header->setMaximumWidth(QWIDGETSIZE_MAX);
    grid->addWidget(header, 0, column++);
  }
  for (int slot = 0; slot < kShownSlots; ++slot) {
    const bool key = slot <= PhyBtnSlot::kA7Plus;
    types_[slot] = key ? VUtils::createCombo(keyTypes, keyValues) : VUtils::createCombo(ledTypes, ledValues);
    types_[slot]->setFixedSize(130, kRowHeight);
    numbers_[slot] = VUtils::createNumEdit(80, kRowHeight);
    numbers_[slot]->setFormat('g');
    numbers_[slot]->holdNumbers(UINumEdit::Kind::Whole);
    grid->addWidget(createLabel(QString::number(slot + 1), 40), slot + 1, 0);
    grid->addWidget(createLabel(names[slot], 170), slot + 1, 1);
    grid->addWidget(types_[slot], slot + 1, 2);
    grid->addWidget(numbers_[slot], slot + 1, 3);
    rule(types_[slot]).needs(Right::Edit);
    rule(numbers_[slot]).needs(Right::Edit);
  }
  grid->setColumnStretch(4, 1);
  return table;
}

void PhysicalButtonsForm::viewWillAppear() {
  const VSystem& system = VSystem::instance();
  for (int slot = 0; slot < kShownSlots; ++slot) {
    types_[slot]->setCurrentValue(static_cast<int>(system.phyBtnSlots[slot].kind));
    numbers_[slot]->setValue(system.phyBtnSlots[slot].number);
  }
  ActionPage::viewWillAppear();
}

void PhysicalButtonsForm::save() {
  VSystem& system = VSystem::instance();
  for (int slot = 0; slot < kShownSlots; ++slot) {
    system.phyBtnSlots[slot] = {Kind{types_[slot]->currentValue()}, numbers_[slot]->intValue()};
  }
  if (!system.savePhyBtnSettings()) return system.warn(tr("Failed to customize the physical buttons"));
  system.info(tr("Physical buttons customized successfully"));
  pop();
}
