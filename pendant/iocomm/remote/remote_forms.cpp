#include "pendant/iocomm/remote/remote_forms.h"

#include <QHeaderView>
#include <QPushButton>
#include <QTableWidget>

#include "pendant/iocomm/common/iocomm_widgets.h"
#include "pendant/iocomm/remote/remote_proxy.h"
#include "pendant/kit/dialogs/combo.h"
#include "pendant/kit/dialogs/combo_dialog.h"
#include "pendant/model/script_engine_proxy.h"
#include "pendant/model/types.h"
#include "pendant/model/vsystem.h"
#include "pendant/rpc/remote.h"

namespace {

constexpr int kJobs = int(kRpcRemoteTasks);

RemoteProxy& remote() { return VSystem::instance().proxy<RemoteProxy>(); }

/// The pages show the cached configuration; a save reads the controller's afresh (`saveStore`) and caches what it sent.
RecordStore<rpc_remote_cfg> remoteStore(const QString& saved, const QString& saveFailed) {
  return {
      .read =
          [](rpc_remote_cfg& cfg) {
            cfg = remote().remoteCfg;
            return true;
          },
      .write = [](const rpc_remote_cfg& cfg) { return remote().saveRemoteConfig(cfg); },
      .right = Right::Edit,
      .texts = {.readFailed = QCoreApplication::translate("RemoteSettingsForm", "Failed to get remote config"),
                .saved = saved,
                .saveFailed = saveFailed},
  };
}

RecordStore<rpc_remote_cfg> saveStore(RecordStore<rpc_remote_cfg> store) {
  store.read = [](rpc_remote_cfg& cfg) { return bool(rpc_remote_get_cfg(VSystem::instance().rpc, cfg)); };
  return store;
}

/// The controller's programs, after an empty entry for none.
QStringList programChoices() { return QStringList{""} + VSystem::instance().scriptEngineProxy->getProgramNames(); }

/// Binds a combo of program names to a name field: the name shown is picked, one not listed is added.
template <class Form, class Member>
UICombo* programField(Form& form, const QString& label, Member member) {
  UICombo* combo = VUtils::createCombo({""});
  form.add(label, combo);
  form.bind(
      [combo, member](const rpc_remote_cfg& cfg) {
        const QString name = toQString(member(const_cast<rpc_remote_cfg&>(cfg)));
        QStringList items = programChoices();
        if (!items.contains(name)) items << name;
        combo->setItems(items);
        combo->setCurrentIndex(int(items.indexOf(name)));
      },
      [combo, member](rpc_remote_cfg& cfg) { member(cfg) = rpc_text<80>(combo->currentText().toStdString()); });
  return combo;
}

}  // namespace

QString RemoteForm::extraJobText(int executions, int count) {
  if (count < 1) return "?/0";
  const int done = executions > 0 && executions % count == 0 ? count : executions % count;
  return QString("%1/%2").arg(done).arg(count);
}

RemoteForm::RemoteForm(QWidget* parent)
    : TablePage(tr("Remote & Jobs"),
                {{"#", 60}, {tr("Program")}, {tr("Exec Count"), 110}, {tr("Extra Job"), 90}, {tr("Status"), 100}},
                parent) {
  table.setRows(kJobs, [](int row) {
    const std::size_t i = std::size_t(row);
    const rpc_remote_cfg& cfg = remote().remoteCfg;
    const int count = remote().remoteInfo.exec_count[i];
    const rpc_remote_task_state_enum state = remote().remoteInfo.state[i];
    return QStringList{tr("Job%1").arg(row + 1), toQString(cfg.task_program[i]), QString::number(count),
                       cfg.task_ext_enable[i] == 1 ? extraJobText(count, cfg.task_ext_cnt[i]) : QString(),
                       state == rpc_remote_task_state_enum::Waiting     ? tr("Waiting")
                       : state == rpc_remote_task_state_enum::Executing ? tr("Executing")
                                                                        : QString()};
  });
  addRowCommand(tr("Reset Count"), [this](int row) { resetCount(row); }).needs(Right::Edit);
  addCommand(tr("Settings"), [this] { push("RemoteSettingsForm"); });
}

void RemoteForm::updateView() {
  remote().syncRemoteInfo();
  TablePage::updateView();
}

void RemoteForm::resetCount(int row) {
  if (!VUtils::confirm(this, tr("Reset Execution Count"),
                       tr("Confirm to reset the execution count of Job%1?").arg(row + 1))) {
    return;
  }
  VSystem& system = VSystem::instance();
  if (rpc_remote_set_task_exe_count(system.rpc, row, 0)) {
    system.info(tr("Reset execution count successfully"));
  } else {
    system.warn(tr("Failed to reset execution count"), true);
  }
}

RemoteSettingsForm::RemoteSettingsForm(QWidget* parent) : SettingsPage(tr("Remote Settings"), parent) {
  store = remoteStore(tr("Save remote config successfully"), tr("Failed to save remote config"));

  form.section(tr("General"));
  form.choice(tr("Enabled"), &rpc_remote_cfg::enable, {tr("Disenable"), tr("Auto enable"), tr("Remote enable")},
              {0, 1, 2});
  form.choice(tr("Mode"), &rpc_remote_cfg::mode, {tr("Main Program Launch"), tr("Job Scheduling Launch")}, {1, 2});
  form.number(tr("Remote Mode Speed(%)"), &rpc_remote_cfg::speed, Unit::Percent);
  form.number(tr("Start Press Time(ms)"), &rpc_remote_cfg::presstime, Unit::Milli);
  form.heading(tr("DI"));
  form.number(tr("Enable servo"), &rpc_remote_cfg::di_enable);
  form.number(tr("Clear error"), &rpc_remote_cfg::di_clear);
  form.number(tr("Pause"), &rpc_remote_cfg::di_pause);
  form.heading(tr("DO"));
  form.number(tr("Error"), &rpc_remote_cfg::do_error);
  form.number(tr("Servo enabled"), &rpc_remote_cfg::do_enabled);
  form.number(tr("Program loaded"), &rpc_remote_cfg::do_loaded);
  form.number(tr("Program running"), &rpc_remote_cfg::do_running);

  form.section(tr("Main Program Launch"));
  mainProgram_ = form.button(tr("Main Program"), QString(), [this] { onMainFileButtonClicked(); });
  mainProgram_->setFixedHeight(36);
  mainProgram_->setStyleSheet("text-align: left; padding-left: 8px;");
  form.bind([this](const rpc_remote_cfg& cfg) { mainProgram_->setText(toQString(cfg.program)); },
            [this](rpc_remote_cfg& cfg) { cfg.program = rpc_text<80>(mainProgram_->text().toStdString()); });
  form.number(tr("Start DI"), &rpc_remote_cfg::di_start);
  form.number(tr("Close DI"), &rpc_remote_cfg::di_close);
  form.number(tr("PP to Main DI"), &rpc_remote_cfg::di_pptomain);

  form.section(tr("Job Scheduling Launch"), createJobSchedulingWidget());
  form.allFields().needs(Right::Edit);

  const Condition onJobs = [this] { return form.currentSection() == kJobsSection; };
  const auto withJob = [this](std::function<void(int)> run) {
    return IocommWidgets::onSelectedRow(table_, std::move(run));
  };
  addCommand(tr("Delete"), withJob([this](int job) {
               const std::size_t i = std::size_t(job);
               jobs_.task_enable[i] = jobs_.task_di[i] = jobs_.task_do[i] = 0;
               jobs_.task_program[i] = {};
               showJobs();
             }))
      .visibleWhen(onJobs)
      .needs(Right::Edit);
  addCommand(tr("Edit"), withJob([this](int job) {
               auto* editor = new JobEditForm(job);
               connect(editor, &JobEditForm::editingFinished, this, [this](int index, bool saved) {
                 if (!saved || index < 0) return;
                 const rpc_remote_cfg& stored = remote().remoteCfg;
                 const std::size_t i = std::size_t(index);
                 jobs_.task_enable[i] = stored.task_enable[i];
                 jobs_.task_program[i] = stored.task_program[i];
                 jobs_.task_di[i] = stored.task_di[i];
                 jobs_.task_do[i] = stored.task_do[i];
                 showJobs();
               });
               editingJob_ = true;
               push(editor);
             }))
      .visibleWhen(onJobs)
      .needs(Right::Edit);
  addOkCancel();
  connect(&form, &FieldForm::currentSectionChanged, this, [this] { applyRules(); });
}

QWidget* RemoteSettingsForm::createJobSchedulingWidget() {
  table_ = IocommWidgets::createRowTable(kJobs,
                                         {"#", tr("Enabled"), tr("Program"), tr("Input Signal"), tr("Output Signal")});
  table_->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
  table_->horizontalHeader()->setSectionResizeMode(2, QHeaderView::Stretch);
  for (int row = 0; row < kJobs; ++row) {
    QTableWidgetItem* enabled = table_->item(row, 1);
    enabled->setFlags(enabled->flags() & ~Qt::ItemIsUserCheckable);
    table_->item(row, 0)->setText(QString::number(row + 1));
  }
  return table_;
}

void RemoteSettingsForm::showJobs() {
  for (int row = 0; row < kJobs; ++row) {
    const std::size_t i = std::size_t(row);
    table_->item(row, 1)->setCheckState(jobs_.task_enable[i] == 1 ? Qt::Checked : Qt::Unchecked);
    table_->item(row, 2)->setText(toQString(jobs_.task_program[i]));
    table_->item(row, 3)->setText(QString::number(jobs_.task_di[i]));
    table_->item(row, 4)->setText(QString::number(jobs_.task_do[i]));
  }
}

void RemoteSettingsForm::viewWillAppear() {
  // Back from a job, what the operator has typed stays: the settings page's reload is skipped.
  // NOLINTNEXTLINE(bugprone-parent-virtual-call)
  if (std::exchange(editingJob_, false)) return ActionPage::viewWillAppear();
  SettingsPage::viewWillAppear();
}

bool RemoteSettingsForm::load() {
  const bool loaded = SettingsPage::load();
  if (loaded) store.read(jobs_);
  showJobs();
  return loaded;
}

void RemoteSettingsForm::onMainFileButtonClicked() {
  UIComboDialog dialog(this);
  dialog.setTitle(tr("Select a program"));
  dialog.setTitleVisible(true);
  dialog.setFixedSize(400, 600);
  dialog.setItems(VSystem::instance().scriptEngineProxy->getProgramNames());
  dialog.setSelectedIndex(-1);
  dialog.setSelectedText(mainProgram_->text());
  if (dialog.exec() == QDialog::Accepted) mainProgram_->setText(dialog.selectedText());
}

bool RemoteSettingsForm::save() {
  const rpc_remote_cfg jobs = jobs_;
  return readChangeWrite(saveStore(store), [this, &jobs](rpc_remote_cfg& cfg) {
    form.readInto(cfg);
    cfg.task_enable = jobs.task_enable;
    cfg.task_program = jobs.task_program;
    cfg.task_di = jobs.task_di;
    cfg.task_do = jobs.task_do;
  });
}

JobEditForm::JobEditForm(int job, QWidget* parent) : SettingsPage(tr("Job[%1] Edit").arg(job + 1), parent), job_(job) {
  store = remoteStore(tr("Save job config successfully"), tr("Failed to save job config"));
  const std::size_t i = std::size_t(job);
  form.toggle(tr("Enabled"), FIELD(task_enable[i]));
  program_ = programField(form, tr("Program"), FIELD(task_program[i]));
  form.number(tr("Input Signal"), FIELD(task_di[i]));
  form.number(tr("Output Signal"), FIELD(task_do[i]));
  form.toggle(tr("Extra Job Enabled"), FIELD(task_ext_enable[i]));
  extraProgram_ = programField(form, tr("Extra Job"), FIELD(task_ext_prog[i]));
  form.number(tr("Job Count Per Extra"), FIELD(task_ext_cnt[i]));
  store.refusal = [i](const rpc_remote_cfg& cfg) -> QString {
    if (cfg.task_enable[i] == 1) {
      if (cfg.task_program[i].view().empty()) return tr("Program name is empty");
      if (cfg.task_di[i] <= 0) return tr("Input signal must be greater than 0");
    }
    if (cfg.task_ext_enable[i] == 1) {
      if (cfg.task_ext_prog[i].view().empty()) return tr("Extra job is empty");
      if (cfg.task_ext_cnt[i] <= 0) return tr("Job count per the extra job must be greater than 0");
    }
    return {};
  };
  addOkCancel();
}

void JobEditForm::viewWillAppear() {
  remote().syncRemoteInfo();
  SettingsPage::viewWillAppear();
}

bool JobEditForm::save() {
  RecordStore<rpc_remote_cfg> worded = saveStore(store);
  worded.texts = texts();
  if (!readChangeWrite(worded, [this](rpc_remote_cfg& cfg) { form.readInto(cfg); })) return false;
  emit editingFinished(job_, true);
  return true;
}
