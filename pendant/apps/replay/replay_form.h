// App > Replay: the 32 record slots of the controller, and the page of the one that is open.
//
// What is shown follows the controller: an open slot brings the record page up from the slot list, a closed one takes
// it down. Only the comments are kept here. GUI thread only.
#pragma once

#include "pendant/kit/forms/table_page.h"
#include "pendant/model/vsystem.h"
#include "pendant/rpc/recplay.h"

class QLabel;

class ReplayForm : public TablePage {
  Q_OBJECT

 public:
  explicit ReplayForm(QWidget* parent = nullptr);

  void viewWillAppear() override;
  void updateView() override;

 private:
  /// A failed read keeps the comments as they were.
  void readComments();
  void importRecord(int slot);
  void exportRecord(int slot);
  void open(int slot);
  void commitComment(int row, const QString& text);

  VSystem& system_ = VSystem::instance();
  rpc_recplay_memos comments_{};
};

class ReplayRecordForm : public ActionPage {
  Q_OBJECT

 public:
  explicit ReplayRecordForm(QWidget* parent = nullptr);

  void viewWillAppear() override;
  void updateView() override;

  static QString stateName(rpc_recplay_state_enum state);

 public slots:
  /// Asks, then unloads the slot and leaves the page. Refused in remote mode, as leaving it is.
  void tryToClose();

 private:
  /// Shows the status; a failed read keeps the last one.
  void readInfo();

  VSystem& system_ = VSystem::instance();
  rpc_recplay_info info_{};
  QLabel* state_;
  QLabel* currentSteps_;
  QLabel* totalSteps_;
  QLabel* progress_;
};
