#include "pendant/apps/replay/replay_form.h"

#include <QFileInfo>
#include <QLabel>
#include <vector>

#include "pendant/kit/vutils.h"
#include "pendant/kit/widgets/form_widget.h"
#include "pendant/rpc/files.h"

namespace {

constexpr int kSlots = kRpcRecordSlots;
constexpr int kDescriptionColumn = 1;
constexpr char kUdisk[] = "/mnt/udisk";
constexpr auto kRecordFolder = rpc_sys_folder_enum::Prog;

QString recordName(int slot) { return QString("%1.rec").arg(slot); }

}  // namespace

ReplayForm::ReplayForm(QWidget* parent) : TablePage(tr("Replay"), {{"#", 60}, {tr("Description")}}, parent) {
  table.setRows(kSlots, [this](int row) { return QStringList{QString::number(row + 1), toQString(comments_[row])}; });
  const Condition hasRow = hasCurrentRow();
  addRowCommand(tr("Import"), [this](int row) { importRecord(row + 1); }).needs(Right::Edit).enabledWhen(hasRow);
  addRowCommand(tr("Export"), [this](int row) { exportRecord(row + 1); }).needs(Right::Edit).enabledWhen(hasRow);
  addEditCommand(tr("Comment"), kDescriptionColumn, UIKeyboard::Letters,
                 [this](int row, const QString& text) { commitComment(row, text); })
      .needs(Right::Edit)
      .enabledWhen(hasRow);
  addRowCommand(tr("Open"), [this](int row) { open(row + 1); }).enabledWhen(hasRow);
  table.setCurrentCell(0, 0);
}

void ReplayForm::viewWillAppear() {
  readComments();
  TablePage::viewWillAppear();
}

void ReplayForm::readComments() {
  rpc_recplay_memos read{};
  if (rpc_recplay_get_all_memo(system_.rpc, read)) comments_ = read;
}

void ReplayForm::updateView() {
  rpc_recplay_info info;
  if (rpc_recplay_get_info(system_.rpc, info) && info.slot != 0) return push("ReplayRecordForm");
  TablePage::updateView();
}

void ReplayForm::commitComment(int row, const QString& text) {
  if (system_.scriptEngineProxy->isRunning()) {
    return system_.warn(tr("The program is running and modifying parameters is not allowed"));
  }
  if (!Kit::allowed(Right::Edit)) return Kit::warnNotAuthorized();
  rpc_memo comment;
  VUtils::charArraySet(comment.bytes, text);
  if (!rpc_recplay_set_memo(system_.rpc, row + 1, comment)) return VUtils::warningBox(this, tr("Operation failed"));
  comments_[row] = comment;
}

void ReplayForm::importRecord(int slot) {
  if (!VUtils::checkUdisk()) return;
  const QString path = VUtils::getOpenFileName(this, tr("Import a record file"), kUdisk, tr("Record files (*.rec)"));
  if (path.isEmpty()) return;
  const QFileInfo chosen(path);
  if (!system_.copyToRc(kRecordFolder, recordName(slot), chosen.path(), chosen.fileName())) {
    return system_.warn(tr("Failed to import the record file %1").arg(slot));
  }
  system_.info(tr("Record file %1 is successfully imported").arg(slot));
  // Its comment came with it.
  readComments();
}

void ReplayForm::exportRecord(int slot) {
  if (!VUtils::checkUdisk()) return;
  const QString folder = VUtils::getExistingDirectory(this, tr("Export the record file"), kUdisk);
  if (folder.isEmpty()) return;
  // A slot that was never saved has no file, and copying it would leave an empty one over any on the disk.
  std::uint32_t size = 0;
  const std::string name = recordName(slot).toStdString();
  if (!rpc_sys_get_file_size(system_.rpc, kRecordFolder, name, size) || size == 0 ||
      !system_.copyFromRc(folder, kRecordFolder, recordName(slot))) {
    return system_.warn(tr("Failed to export the record file %1").arg(slot));
  }
  system_.info(tr("Record file %1 is successfully exported into %2").arg(slot).arg(folder));
}

void ReplayForm::open(int slot) {
  // On success the next refresh brings the record page.
  if (!rpc_recplay_load(system_.rpc, slot)) VUtils::warningBox(this, tr("Failed to open the record file"));
}

ReplayRecordForm::ReplayRecordForm(QWidget* parent)
    : ActionPage({}, parent),
      state_(new QLabel),
      currentSteps_(new QLabel),
      totalSteps_(new QLabel),
      progress_(new QLabel) {
  auto* form = new UIFormWidget;
  form->setContentsMargins(10, 0, 0, 0);
  const auto row = [form](const QString& caption, QLabel* value) {
    value->setFixedHeight(36);
    value->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    form->addRow(VUtils::createLabel(caption), value);
  };
  row(tr("State"), state_);
  row(tr("Current Steps"), currentSteps_);
  row(tr("Total Steps"), totalSteps_);
  row(tr("Play Progress"), progress_);
  setBody(form);

  using State = rpc_recplay_state_enum;
  const auto in = [this](std::initializer_list<State> listed) {
    return
        [this, states = std::vector<State>(listed)] { return std::ranges::find(states, info_.state) != states.end(); };
  };
  // The controller logs the outcome of these itself; the page shows it through the state.
  addCommand(tr("Start Record"), [this] { rpc_recplay_start_record(system_.rpc); })
      .needs(Right::Edit)
      .enabledWhen(in({State::Idle}));
  addCommand(tr("Stop Record"), [this] { rpc_recplay_stop_record(system_.rpc); })
      .needs(Right::Edit)
      .enabledWhen(in({State::Recording}));
  addCommand(tr("Play"), [this] { rpc_recplay_start_play(system_.rpc); }).enabledWhen(in({State::Idle}));
  addCommand(tr("Stop"), [this] {
    rpc_recplay_stop_play(system_.rpc);
  }).enabledWhen(in({State::Preparing, State::Approaching, State::Playing}));
  addCommand(tr("Save"), [this] { rpc_recplay_save(system_.rpc); }).needs(Right::Edit).enabledWhen([this] {
    return info_.modified == 1;
  });
  addCommand(tr("Close"), [this] { tryToClose(); });
}

QString ReplayRecordForm::stateName(rpc_recplay_state_enum state) {
  switch (state) {
    case rpc_recplay_state_enum::Idle: return tr("Idle");
    case rpc_recplay_state_enum::Recording: return tr("Recording");
    case rpc_recplay_state_enum::Preparing: return tr("Ready to play");
    case rpc_recplay_state_enum::Approaching: return tr("Start to play");
    case rpc_recplay_state_enum::Playing: return tr("Playing");
    case rpc_recplay_state_enum::Stopping: return tr("Stopping");
  }
  return tr("Unknown");
}

void ReplayRecordForm::viewWillAppear() {
  readInfo();
  ActionPage::viewWillAppear();
}

void ReplayRecordForm::updateView() {
  readInfo();
  if (info_.slot == 0) return pop();
  ActionPage::updateView();
}

void ReplayRecordForm::readInfo() {
  rpc_recplay_info read;
  if (rpc_recplay_get_info(system_.rpc, read)) info_ = read;
  setText((info_.modified == 1 ? tr("Record File %1*") : tr("Record File %1")).arg(info_.slot));
  state_->setText(stateName(info_.state));
  currentSteps_->setText(QString::number(info_.index));
  totalSteps_->setText(QString::number(info_.total));
  progress_->setText(QString::asprintf("%.2f%%", info_.progress * 100));
}

void ReplayRecordForm::tryToClose() {
  if (system_.reportedMode() == OperationMode::Remote) {
    return VUtils::warningBox(this, tr("Closing the record file in remote mode is not allowed"));
  }
  if (!VUtils::confirm(this, tr("Close Record file"), tr("Confirm to close the record file?"))) return;
  if (!rpc_recplay_unload(system_.rpc)) return VUtils::warningBox(this, tr("Failed to close the record file"));
  pop();
}
