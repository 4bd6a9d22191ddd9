// Explains the robot's error and offers to clear it. It follows the error while it lasts and closes itself afterwards.
#pragma once

#include "pendant/kit/dialogs/dialog.h"

class QScrollArea;
class UITableWidget;
class VSystem;

class ErrorInfoDialog : public UIDialog {
  Q_OBJECT

 public:
  explicit ErrorInfoDialog(QWidget* parent = nullptr);

 private:
  QWidget* createContent();
  void updateInfo();
  void updateAxisTable();

  VSystem& system_;
  QLabel* info_;
  QLabel* advice_;
  QScrollArea* adviceArea_;
  UITableWidget* axisTable_;
};
