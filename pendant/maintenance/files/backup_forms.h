// The "Backup and Restore" menu and its three pages. Each page checks what the operator chose, then runs its job
// (pendant/maintenance/jobs/) in the progress dialog. After a restore or a reset the controller and then the pendant
// restart.
#pragma once

#include "pendant/kit/forms/menu_page.h"
#include "pendant/maintenance/files/folder_page.h"
#include "pendant/maintenance/jobs/reset_job.h"

class QLineEdit;
class QPlainTextEdit;
class QtMaterialCheckBox;

class BackupAndRestoreForm : public MenuPage {
  Q_OBJECT

 public:
  explicit BackupAndRestoreForm(QWidget* parent = nullptr);
};

class BackupForm : public FolderPage {
  Q_OBJECT

 public:
  explicit BackupForm(QWidget* parent = nullptr);

  void updateView() override;

  /// The folder that "Backup" writes: the backup path and the folder name.
  QString target() const;

 private:
  void dmesg();
  bool backupSystem();
  void onFolderNameEditingFinished();

  QLineEdit* folderName_;
  QPlainTextEdit* targetBox_;
  QtMaterialCheckBox* debugInfo_;
  int holdMs_ = 0;
  bool dmesgShown_ = false;
};

class RestoreForm : public FolderPage {
  Q_OBJECT

 public:
  explicit RestoreForm(QWidget* parent = nullptr);

 private:
  bool restoreSystem();

  QtMaterialCheckBox* programs_;
  QtMaterialCheckBox* plcFiles_;
  QtMaterialCheckBox* settings_;
  QtMaterialCheckBox* zeroInfo_;
  QtMaterialCheckBox* robotCalib_;
};

class FactoryResetForm : public ActionPage {
  Q_OBJECT

 public:
  explicit FactoryResetForm(QWidget* parent = nullptr);

 private:
  void reset();

  std::array<QtMaterialCheckBox*, kResetKinds> kinds_;
};
