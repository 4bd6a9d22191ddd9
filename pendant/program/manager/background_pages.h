// The four background tasks: which program each runs, and starting and stopping them.
#pragma once

#include "pendant/kit/forms/table_page.h"
#include "pendant/model/types.h"

class BgProgForm : public TablePage {
  Q_OBJECT

 public:
  explicit BgProgForm(QWidget* parent = nullptr);

  void viewWillAppear() override;
  void refreshView() override { readEntries(); }

 private:
  void readEntries();
  QStringList rowTexts(int task) const;
  static QString stateText(RunState state);
  /// Whether a task is selected and is in one of these states.
  Condition currentIs(QList<RunState> states) const;
  void set(int task);
  void start(int task);

  rpc_se_entry_file_list entries_{};
  rpc_se_back_task_infos infos_{};
};

/// Chooses the program of one task, and whether it starts with the controller.
class BgProgEditForm : public ActionPage {
  Q_OBJECT

 public:
  BgProgEditForm(int task, const QString& program, bool automatic, QWidget* parent = nullptr);
};
