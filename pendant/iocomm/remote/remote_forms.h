// Remote operation: the jobs with their live state ("Remote & Jobs"), the settings ("Remote Settings") and the editor
// of one job ("Job Edit"), which saves at once. The configuration is one record of the controller, read afresh for
// every save. GUI thread only.
#pragma once

#include "pendant/kit/forms/settings_page.h"
#include "pendant/kit/forms/table_page.h"
#include "rpc/remote.h"

class QPushButton;
class QTableWidget;
class UICombo;

class RemoteForm : public TablePage {
  Q_OBJECT

 public:
  explicit RemoteForm(QWidget* parent = nullptr);

  void updateView() override;

  /// "n/count" of an extra job after `executions` runs of its job.
  static QString extraJobText(int executions, int count);

 private:
  void resetCount(int row);
};

class RemoteSettingsForm : public SettingsPage<rpc_remote_cfg> {
  Q_OBJECT

 public:
  static constexpr int kJobsSection = 2;

  explicit RemoteSettingsForm(QWidget* parent = nullptr);

  void viewWillAppear() override;

 protected:
  bool load() override;
  bool save() override;

 private:
  QWidget* createJobSchedulingWidget();
  void showJobs();
  /// Picks the main program in a dialog of the controller's programs.
  void onMainFileButtonClicked();

  /// The jobs as the table shows them; Delete changes them here only, until Ok.
  rpc_remote_cfg jobs_{};
  QTableWidget* table_ = nullptr;
  QPushButton* mainProgram_ = nullptr;
  bool editingJob_ = false;
};

class JobEditForm : public SettingsPage<rpc_remote_cfg> {
  Q_OBJECT

 public:
  explicit JobEditForm(int job, QWidget* parent = nullptr);

  void viewWillAppear() override;

 signals:
  void editingFinished(int jobIndex, bool ret);

 protected:
  bool save() override;

 private:
  int job_;
  UICombo* program_;
  UICombo* extraProgram_;
};
