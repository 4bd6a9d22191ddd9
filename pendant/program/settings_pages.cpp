#include "pendant/program/settings_pages.h"

#include "pendant/kit/pages/table_view_cell.h"
#include "pendant/kit/widgets/toggle.h"
#include "pendant/model/vsystem.h"
#include "pendant/program/editing.h"

namespace {

constexpr struct {
  const char* text;
  PeBit bit;
} kOptions[] = {
    {QT_TRANSLATE_NOOP("ProgEditorSettingsForm", "Show Unit"), PeBit::ShowUnit},
    {QT_TRANSLATE_NOOP("ProgEditorSettingsForm", "Show Variable Comment"), PeBit::ShowVariableComment},
    {QT_TRANSLATE_NOOP("ProgEditorSettingsForm", "Highlight ON/OFF"), PeBit::HighlightOnOff},
    {QT_TRANSLATE_NOOP("ProgEditorSettingsForm", "Sidebar Auto Hide"), PeBit::SidebarAutoHide},
    {QT_TRANSLATE_NOOP("ProgEditorSettingsForm", "Debug Sidebar No History"), PeBit::DebugSidebarNoHistory},
    {QT_TRANSLATE_NOOP("ProgEditorSettingsForm", "Delete In Action Bar"), PeBit::DeleteInActionBar},
    {QT_TRANSLATE_NOOP("ProgEditorSettingsForm", "Hide Robot Pointer"), PeBit::HideRobotPointer},
};

}  // namespace

InstLangSelectForm::InstLangSelectForm(QWidget* parent) : UISelectViewController(parent) {
  setText(tr("Choose Instruction Language"));
  setItems(VSystem::languageNames());
  setSelectedIndex(static_cast<int>(VSystem::instance().insLang()));
  setup();
}

void InstLangSelectForm::didSelectRowAt(UITableView*, int, int row) {
  if (reportFailure(VSystem::instance().setInsLang(Language{row}))) pop();
}

ProgEditorSettingsForm::ProgEditorSettingsForm(QWidget* parent)
    : UITableViewController(tr("Program Editor Settings"), parent) {
  setDelegate(this);
  setup();
}

int ProgEditorSettingsForm::numberOfRowsInSection(UITableView*, int) { return std::size(kOptions); }

QWidget* ProgEditorSettingsForm::cellForRowAt(UITableView*, int, int row) {
  auto* cell = new UITableViewToggle;
  cell->textLabel->setText(tr(kOptions[row].text));
  connect(cell->toggle, &QAbstractButton::clicked, this, [this, row](bool on) {
    VSystem& system = VSystem::instance();
    if (system.authority->mayChangeSystem()) reportFailure(system.setPeMaskBit(kOptions[row].bit, on));
    updateView();
  });
  return cell;
}

void ProgEditorSettingsForm::updateView() {
  const VSystem& system = VSystem::instance();
  for (int row = 0; row < std::ssize(kOptions); ++row) {
    static_cast<UITableViewToggle*>(cellAt(0, row))->toggle->setChecked(system.checkPeMaskBit(kOptions[row].bit));
    setIndexPathEnabled(0, row, system.authority->mayChangeSystem());
  }
}
