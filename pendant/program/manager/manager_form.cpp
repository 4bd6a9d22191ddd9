#include "pendant/program/manager/manager_form.h"

#include <QFileInfo>
#include <QHeaderView>
#include <tuple>

#include "pendant/kit/vutils.h"
#include "pendant/kit/widgets/action_bar.h"
#include "pendant/kit/widgets/side_menu.h"
#include "pendant/model/program_info.h"
#include "pendant/model/vsystem.h"
#include "pendant/program/editing.h"
#include "pendant/program/editor/program_form.h"
#include "pendant/program/manager/name_forms.h"
#include "pendant/rpc/script_programs.h"
#include "pendant/rpc/script_run.h"

namespace {

constexpr int kMoreAction = 5;
enum SideMenuItem { SaveAs, Import, Export };
constexpr char kUsbDisk[] = "/mnt/udisk";
constexpr char kSuffix[] = ".prog";

auto fieldsOf(const rpc_sys_date_time& time) {
  return std::tie(time.year, time.month, time.day, time.hour, time.minute, time.second);
}

QString formatDateTime(const rpc_sys_date_time& time) {
  return QString::asprintf("%04d-%02d-%02d %02d:%02d", time.year, time.month, time.day, time.hour, time.minute);
}

}  // namespace

ProgManagerForm::ProgManagerForm(QWidget* parent)
    : TablePage(tr("Program Manager"), {{tr("Name"), 240}, {tr("Modified At"), 140}, {tr("Description")}}, parent),
      system_(VSystem::instance()),
      engine_(*system_.scriptEngineProxy),
      sideMenu_(new UISideMenu(&table)) {
  table.horizontalHeader()->setSectionsClickable(true);
  connect(table.horizontalHeader(), &QHeaderView::sectionClicked, this, &ProgManagerForm::sortBy);
  sideMenu_->setItems({tr("Save As"), tr("Import"), tr("Export")});
  sideMenu_->hide();
  connect(sideMenu_, &UISideMenu::itemClicked, this, &ProgManagerForm::onSideMenuItemClicked);

  const Condition editable = [this] { return system_.authority->editable(); };
  const auto rename = [this] {
    table.editCurrent(NameColumn, UIKeyboard::Letters,
                      [this, name = currentName()](int, const QString& text) { renameProgram(name, text); });
  };
  const auto describe = [this] {
    table.editCurrent(DescriptionColumn, UIKeyboard::Letters, [this, name = currentName()](int, const QString& text) {
      if (ensureEditable()) reportFailure(engine_.setProgramDescription(name, text));
      updateList(currentName());
    });
  };
  addAction(tr("New"), [this] { pushCreator(new ProgramNewForm); }).visibleWhen(editable);
  addAction(tr("Open"), [this] { openProgram(currentName()); }).enabledWhen(hasCurrentRow());
  addAction(tr("Delete"), [this] { removeProgram(currentName()); }).enabledWhen(hasCurrentRow()).visibleWhen(editable);
  addAction(tr("Rename"), rename).enabledWhen(hasCurrentRow()).visibleWhen(editable);
  addAction(tr("Comment"), describe).enabledWhen(hasCurrentRow()).visibleWhen(editable);
  addCommand(tr("More"), [this] { applyRules(); }).visibleWhen(editable);
  actionBar()->setFoldable(kMoreAction, true);
}

Command& ProgManagerForm::addAction(const QString& text, std::function<void()> run) {
  return addCommand(text, [this, run = std::move(run)] {
    closeSideMenu();
    run();
  });
}

void ProgManagerForm::viewWillAppear() {
  updateList(currentName());
  TablePage::viewWillAppear();
}

void ProgManagerForm::refreshView() { updateList(currentName()); }

void ProgManagerForm::updateView() {
  // A backup that was restored, for one, changes the list from elsewhere.
  if (!table.isEditing()) updateList(currentName());
  TablePage::updateView();
  if (engine_.hasActiveProgram() && engine_.editingProgram().load(engine_.activeProgram())) showProgram();
}

void ProgManagerForm::applyRules() {
  QPushButton* more = actionBar()->button(kMoreAction);
  if (!system_.authority->editable()) more->setChecked(false);
  sideMenu_->setFixedHeight(table.height());
  sideMenu_->move(table.width() - sideMenu_->width(), 0);
  sideMenu_->setVisible(more->isChecked());
  sideMenu_->raise();
  TablePage::applyRules();
}

void ProgManagerForm::closeSideMenu() {
  actionBar()->button(kMoreAction)->setChecked(false);
  sideMenu_->hide();
}

void ProgManagerForm::onSideMenuItemClicked(int item) {
  if (item == Import) return importProgram();
  const QString name = currentName();
  if (name.isEmpty()) return system_.warn(tr("Please select a program"));
  if (item == Export) return exportProgram(name);
  closeSideMenu();
  pushCreator(new ProgramSaveAsForm(name));
}

template <class Form>
void ProgManagerForm::pushCreator(Form* form) {
  connect(form, &Form::created, this, &ProgManagerForm::updateList);
  push(form);
}

QString ProgManagerForm::currentName() const { return entryOrZero(rows_, table.currentRow()).name; }

bool ProgManagerForm::comesBefore(const ProgramData& first, const ProgramData& second) const {
  if (sortColumn_ == TimeColumn) return fieldsOf(first.modified) < fieldsOf(second.modified);
  // The controller tells names apart without regard to case, and so does the order.
  const QString ProgramData::*text = sortColumn_ == NameColumn ? &ProgramData::name : &ProgramData::description;
  return QString::compare(first.*text, second.*text, Qt::CaseInsensitive) < 0;
}

/// A second tap reverses the order. Times start with the newest, texts with A.
void ProgManagerForm::sortBy(int column) {
  descending_ = column == sortColumn_ ? !descending_ : column == TimeColumn;
  sortColumn_ = column;
  updateList(currentName());
}

void ProgManagerForm::updateList(const QString& selected) {
  rows_ = engine_.programs();
  std::ranges::stable_sort(rows_, [this](const ProgramData& first, const ProgramData& second) {
    return descending_ ? comesBefore(second, first) : comesBefore(first, second);
  });
  table.setRows(static_cast<int>(rows_.size()), [this](int row) {
    const ProgramData& program = rows_[row];
    return QStringList{program.name, formatDateTime(program.modified), program.description};
  });
  const auto match = std::ranges::find(rows_, selected, &ProgramData::name);
  const int row = match == rows_.end() ? -1 : static_cast<int>(match - rows_.begin());
  if (row != table.currentRow()) table.setCurrentCell(row, NameColumn);
  table.refresh();
}

void ProgManagerForm::openProgram(const QString& name) {
  if (!engine_.editingProgram().load(name) || !engine_.openProgram(name))
    return system_.warn(tr("Failed to open the program"));
  showProgram();
}

void ProgManagerForm::showProgram() {
  auto* page = findViewController<ProgramForm>();
  page->loadProgram();
  push(page);
}

void ProgManagerForm::removeProgram(const QString& name) {
  rpc_se_entry_file_list entries;
  if (!rpc_se_get_back_task_entry_file_list(system_.rpc, entries))
    system_.warn(tr("Failed to get background program list"));
  if (std::ranges::count(entries.names, toField<rpc_se_name>(name)) > 0) {
    return VUtils::warningBox(
        this, tr("The current program is a background program. Remove it from the background task and then delete it"));
  }
  if (!VUtils::confirm(this, tr("Delete"), tr("Confirm to delete this program?")) || !ensureEditable()) return;
  if (!engine_.removeProgram(name)) system_.warn(tr("Remove program failed: %1").arg(name));
  updateList(name);
}

void ProgManagerForm::renameProgram(const QString& name, const QString& newName) {
  if (newName == name) return;
  const QString fault = programNameFault(newName);
  if (!fault.isEmpty()) system_.warn(fault);
  const bool renamed = fault.isEmpty() && ensureEditable() && reportFailure(engine_.setProgramName(name, newName));
  updateList(renamed ? newName : name);
}

void ProgManagerForm::importProgram() {
  if (!VUtils::checkUdisk()) return;
  const QString title = tr("Import a program file");
  const QFileInfo file(VUtils::getOpenFileName(this, title, kUsbDisk, tr("Prog files (*.prog)")));
  const QString name = file.completeBaseName();
  if (name.isEmpty()) return;
  if (const QString fault = programNameLengthFault(name); !fault.isEmpty()) return system_.warn(fault);

  const bool exists = engine_.programExists(name);
  if (exists && !VUtils::confirm(this, title, tr("The program file already exists, please confirm to overwrite?")))
    return;
  if (!ensureEditable()) return;
  // The controller would list neither a 101st program nor one that differs from another in case only.
  const bool fits = exists || (!engine_.isFull() && engine_.validateProgramName(name));
  if (exists) rpc_se_save_all_file(system_.rpc, false);  // A save that is still due would overwrite the new file.
  if (fits && system_.copyToRc(rpc_sys_folder_enum::Prog, name + kSuffix, file.path(), file.fileName()) &&
      engine_.importProgram(name)) {
    system_.info(tr("The program file %1 is successfully imported").arg(file.fileName()));
    updateList(name);
  } else {
    system_.warn(tr("Failed to import the program file %1").arg(file.fileName()));
  }
}

void ProgManagerForm::exportProgram(const QString& name) {
  if (!VUtils::checkUdisk()) return;
  const QString folder = VUtils::getExistingDirectory(this, tr("Export the program file"), kUsbDisk);
  if (folder.isEmpty()) return;
  // The controller writes edits to their file only now and then.
  if (rpc_se_save_all_file(system_.rpc, false) &&
      system_.copyFromRc(folder, rpc_sys_folder_enum::Prog, name + kSuffix)) {
    system_.info(tr("The program file %1 is successfully exported into %2").arg(name, folder));
  } else {
    system_.warn(tr("Failed to export the program file %1").arg(name));
  }
}
