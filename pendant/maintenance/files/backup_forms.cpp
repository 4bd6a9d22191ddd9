#include "pendant/maintenance/files/backup_forms.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

#include "pendant/kit/vutils.h"
#include "pendant/kit/widgets/check_box.h"
#include "pendant/maintenance/jobs/backup_job.h"
#include "pendant/maintenance/jobs/restore_job.h"
#include "pendant/model/vsystem.h"
#include "pendant/platform/platform.h"

namespace {

/// Holding A1+ this long on the backup page offers "Dmesg".
constexpr int kDmesgHoldMs = 2000;
constexpr int kRefreshMs = 200;
constexpr int kNoteFontSize = 11;

QWidget* checkColumn(std::initializer_list<QWidget*> boxes) {
  auto* column = new QWidget;
  auto* layout = new QVBoxLayout(column);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  for (QWidget* box : boxes) layout->addWidget(box);
  return column;
}

QtMaterialCheckBox* createCheck(const QString& text, bool checked) {
  QtMaterialCheckBox* box = VUtils::createCheckBox(text, checked);
  box->setFont(Look::font(kNoteFontSize));
  box->setFixedHeight(Look::kFieldHeight);
  return box;
}

}  // namespace

BackupAndRestoreForm::BackupAndRestoreForm(QWidget* parent) : MenuPage(tr("Backup and Restore"), parent) {
  addPage<BackupForm>(tr("Backup")).needs(Right::Configure);
  addPage<RestoreForm>(tr("Restore")).needs(Right::Configure);
  addPage<FactoryResetForm>(tr("Factory Reset")).needs(Right::Configure).visibleWhen([] {
    return VSystem::instance().authority->isFactory();
  });
}

BackupForm::BackupForm(QWidget* parent)
    : FolderPage(tr("Backup Current System"),
                 tr("All programs and system configuration files will be stored in a backup folder. Select backup "
                    "path or accept the default, then press Backup."),
                 tr("Backup path"), 1, parent),
      folderName_(VUtils::createLineEdit()),
      targetBox_(createPathBox()),
      debugInfo_(createCheck(tr("Include debug information"), true)) {
  VSystem& system = VSystem::instance();
  folderName_->setFocusPolicy(Qt::ClickFocus);
  folderName_->setText(BackupJob::defaultFolderName(system));
  addRow(0, tr("Backup folder"), folderName_);
  addRow(2, tr("Backup will be saved at"), targetBox_);
  addRow(3, {}, debugInfo_);
  const QString remembered = system.backupDirectory();
  setPath(remembered.isEmpty() ? QString(platform::kUsbMountPoint) : remembered);
  onFolderNameEditingFinished();

  setBrowse({.title = tr("Backup"), .remember = [&system](const QString& path) { system.setBackupDirectory(path); }});
  pathChanged = [this] { onFolderNameEditingFinished(); };
  connect(folderName_, &QLineEdit::editingFinished, this, &BackupForm::onFolderNameEditingFinished);
  connect(pathBox(), &QPlainTextEdit::textChanged, this, &BackupForm::onFolderNameEditingFinished);

  addCommand(tr("Dmesg"), [this] { dmesg(); }).visibleWhen([this] { return dmesgShown_; });
  addCommand(tr("Backup"), [this] {
    if (backupSystem()) pop();
  });
  addCancel();
  rule(body()).needs(Right::Configure);
  allCommands().needs(Right::Configure);
}

QString BackupForm::target() const {
  const QString name = folderName_->text().trimmed();
  return isPathComponent(name) ? VUtils::filePath(path(), name) : QString();
}

void BackupForm::onFolderNameEditingFinished() { targetBox_->setPlainText(target()); }

void BackupForm::updateView() {
  if (!dmesgShown_) {
    holdMs_ = VSystem::instance().isAxisKeyPressed(1) ? holdMs_ + kRefreshMs : 0;
    dmesgShown_ = holdMs_ > kDmesgHoldMs;
  }
  FolderPage::updateView();
}

void BackupForm::dmesg() { BackupJob::saveDmesg(VSystem::instance()); }

bool BackupForm::backupSystem() {
  VSystem& system = VSystem::instance();
  if (!servoOffAndUdisk()) return false;
  const QString folder = path();
  if (folder.isEmpty()) return VUtils::warningBox(this, tr("Please select the backup save path.")), false;
  if (!VUtils::dirExist(folder)) return VUtils::warningBox(this, tr("Backup path does not exist!")), false;
  // Joined anew: the name may have changed since the box was last written.
  const QString name = folderName_->text().trimmed();
  if (name.isEmpty()) return VUtils::warningBox(this, tr("Absolute path is empty!")), false;
  if (!isPathComponent(name)) {
    return VUtils::warningBox(this, tr("The backup folder must be a name without \"/\", \".\" or \"..\"")), false;
  }
  const QString folderPath = target();
  targetBox_->setPlainText(folderPath);
  if (VUtils::dirExist(folderPath) &&
      !VUtils::confirm(this, tr("Backup"), tr("Backup folder already exists, confirm to overwrite?"))) {
    return false;
  }
  return runJob(BackupJob::make(system, folderPath, debugInfo_->isChecked()), this);
}

RestoreForm::RestoreForm(QWidget* parent)
    : FolderPage(tr("Restore System"), tr("Browse and select backup folder, then press Restore."), tr("Backup folder"),
                 0, parent),
      programs_(createCheck(tr("Programs"), true)),
      plcFiles_(createCheck(tr("SoftPLC Files"), true)),
      settings_(createCheck(tr("System Settings"), true)),
      zeroInfo_(createCheck(tr("Zero Infomation"), false)),
      robotCalib_(createCheck(tr("Robot Calibration Data"), false)) {
  VSystem& system = VSystem::instance();
  addRow(1, tr("Restore content"), checkColumn({programs_, plcFiles_, settings_, zeroInfo_, robotCalib_}));
  const QString remembered = system.restoreDirectory();
  setPath(remembered.isEmpty() ? QString(platform::kUsbMountPoint) : remembered);
  setBrowse({.title = tr("Select the folder that contains system backup"),
             .remember = [&system](const QString& path) { system.setRestoreDirectory(path); }});
  addCommand(tr("Restore"), [this] { restoreSystem(); });
  addCancel();
  rule(body()).needs(Right::Configure);
  allCommands().needs(Right::Configure);
}

bool RestoreForm::restoreSystem() {
  VSystem& system = VSystem::instance();
  if (!servoOffAndUdisk()) return false;
  const QString folder = path();
  if (folder.isEmpty()) return system.fail(tr("Please select a valid directory"));
  if (!VUtils::dirExist(folder)) return VUtils::warningBox(this, tr("Backup folder does not exist!")), false;
  const RestoreContent content{.programs = programs_->isChecked(),
                               .plcFiles = plcFiles_->isChecked(),
                               .settings = settings_->isChecked(),
                               .zeroInfo = zeroInfo_->isChecked(),
                               .robotCalib = robotCalib_->isChecked()};
  if (!content.any()) {
    return VUtils::warningBox(this, tr("Please select the type of files you need to recover!")), false;
  }
  if (!runJobUndisturbed(system, RestoreJob::make(system, folder, content), this)) return false;
  system.rebootSystem();
  return true;
}

FactoryResetForm::FactoryResetForm(QWidget* parent) : ActionPage(tr("Factory Reset"), parent) {
  const QString texts[kResetKinds] = {tr("Program Files"),
                                      tr("App Data"),
                                      tr("Global Variables"),
                                      tr("I/O Data"),
                                      tr("Robot Data(excluding arm configuration)"),
                                      tr("Log Information")};
  auto* body = new QWidget;
  auto* column = new QVBoxLayout(body);
  column->addWidget(VUtils::createLabel(tr("Clear the following data")));
  auto* boxes = new QVBoxLayout;
  boxes->setContentsMargins(0, 0, 0, 0);
  boxes->setSpacing(0);
  for (int kind = 0; kind < kResetKinds; ++kind) {
    kinds_[kind] = VUtils::createCheckBox(texts[kind], true);
    boxes->addWidget(kinds_[kind]);
  }
  column->addLayout(boxes);
  column->addStretch();
  column->addSpacing(10);
  auto* note = new QLabel(
      tr("All of the above data will be deleted! It is recommended to backup all data to USB flash drive first."));
  note->setFont(Look::font(kNoteFontSize));
  note->setWordWrap(true);
  column->addWidget(note);
  setBody(body);
  addCommand(tr("Clear"), [this] { reset(); });
  addCancel();
}

void FactoryResetForm::reset() {
  VSystem& system = VSystem::instance();
  if (system.isServoOn()) return VUtils::warningBox(this, tr("Please disable the robot, then retry"));
  ResetChoice choice{};
  for (int kind = 0; kind < kResetKinds; ++kind) choice[kind] = kinds_[kind]->isChecked();
  if (std::ranges::none_of(choice, std::identity{})) {
    return VUtils::warningBox(this, tr("Please select at least one type of data"));
  }
  if (!VUtils::confirm(this, tr("Clear"), tr("Confirm to clear the selected data?"))) return;
  if (runJobUndisturbed(system, FactoryResetJob::make(system, choice), this)) system.rebootSystem();
}
