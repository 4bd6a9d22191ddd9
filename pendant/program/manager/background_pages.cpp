#include "pendant/program/manager/background_pages.h"

#include "pendant/kit/dialogs/combo.h"
#include "pendant/kit/forms/field_form.h"
#include "pendant/kit/vutils.h"
#include "pendant/model/vsystem.h"
#include "pendant/program/forms/note.h"
#include "pendant/rpc/script_run.h"

namespace {

constexpr int kComboWidth = 240;

Client* rpc() { return VSystem::instance().rpc; }
void warn(const QString& text) { VSystem::instance().warn(text); }

}  // namespace

BgProgForm::BgProgForm(QWidget* parent)
    : TablePage(
          tr("Background Task"),
          {{"#", 60}, {tr("Program Name")}, {tr("Start Type"), 100}, {tr("State"), 100}, {tr("Current Line"), 100}},
          parent) {
  table.setFetch(kRpcBackTasks, [this](int, int) {
    rpc_se_get_back_task_info(rpc(), infos_);
    return true;  // The last known states are better than an empty table.
  });
  table.setRows(kRpcBackTasks, [this](int task) { return rowTexts(task); });
  addFooter(
      createNote(tr("If the program file name is not empty, the system will automatically load and perform background "
                    "tasks at startup")));

  // A closed task shows as "Stopped", and a stopped one, which is open, as "Paused".
  allCommands().needs(Right::Edit).enabledWhen(hasCurrentRow());
  addRowCommand(tr("Set"), [this](int task) { set(task); });
  addRowCommand(tr("Start"), [this](int task) { start(task); })
      .enabledWhen(currentIs({RunState::Closed}))
      .enabledWhen([this] { return !entryOrZero(entries_.names, table.currentRow()).view().empty(); });
  addRowCommand(tr("Stop"), [](int task) {
    rpc_se_close_back_task(rpc(), task);
  }).enabledWhen(currentIs({RunState::Stopped, RunState::Running}));
  addRowCommand(tr("Pause"), [](int task) {
    if (!rpc_se_pause_back_task(rpc(), task)) warn(tr("Failed to pause background program"));
  }).enabledWhen(currentIs({RunState::Running}));
  addRowCommand(tr("Resume"), [this](int task) { start(task); }).enabledWhen(currentIs({RunState::Stopped}));
}

void BgProgForm::viewWillAppear() {
  readEntries();
  TablePage::viewWillAppear();
}

void BgProgForm::readEntries() {
  if (!rpc_se_get_back_task_entry_file_list(rpc(), entries_)) warn(tr("Failed to get background program list"));
}

QStringList BgProgForm::rowTexts(int task) const {
  const QString number = QString::number(task + 1);
  const QString program = toQString(entries_.names[task]);
  if (program.isEmpty()) return {number, tr("Not Set")};
  return {number, program, entries_.run[task] == 1 ? tr("Automatic") : tr("Manual"), stateText(infos_[task].state),
          QString::number(infos_[task].pp_ins + 1)};
}

QString BgProgForm::stateText(RunState state) {
  switch (state) {
    case RunState::Closed: return tr("Stopped");
    case RunState::Stopped: return tr("Paused");
    case RunState::Running: return tr("Running");
    case RunState::Resuming: return tr("Resuming");
    default: return tr("Unknown #%1").arg(static_cast<int>(state));
  }
}

Condition BgProgForm::currentIs(QList<RunState> states) const {
  return [this, states = std::move(states)] {
    return hasIndex(infos_, table.currentRow()) && states.contains(infos_[table.currentRow()].state);
  };
}

void BgProgForm::set(int task) {
  if (infos_[task].state != RunState::Closed)
    return VUtils::warningBox(this, tr("Please stop the background program first"));
  push(new BgProgEditForm(task, toQString(entries_.names[task]), entries_.run[task] == 1));
}

void BgProgForm::start(int task) {
  const bool open = infos_[task].state != RunState::Closed || rpc_se_open_back_task(rpc(), task);
  if (!open || !rpc_se_run_back_task(rpc(), task)) warn(tr("Failed to start background program"));
}

BgProgEditForm::BgProgEditForm(int task, const QString& program, bool automatic, QWidget* parent)
    : ActionPage(tr("Set Background Task"), parent) {
  UICombo* name =
      VUtils::createCombo(QStringList{QString()} + VSystem::instance().scriptEngineProxy->getProgramNames());
  name->setCurrentText(program);
  UICombo* startType = VUtils::createCombo({tr("Manual"), tr("Automatic")});
  startType->setCurrentIndex(automatic);
  auto* form = new FieldForm;
  form->add(tr("Program Name"), name).width(kComboWidth);
  form->add(tr("Start Type"), startType).width(kComboWidth);
  setBody(form);

  allCommands().needs(Right::Edit);
  addCommand(tr("Ok"), [=, this] {
    if (rpc_se_set_back_task_entry_file(rpc(), task, name->currentText().toStdString(), startType->currentIndex()))
      return pop();
    warn(tr("Failed to set up background task"));
  });
  addCancel();
}
