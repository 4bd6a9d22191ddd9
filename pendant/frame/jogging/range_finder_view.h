// Measures how far the tool centre point has moved from a taught reference, in the active user frame.
#pragma once

#include <QFrame>
#include <optional>

#include "rpc/script_records.h"

class QLabel;
class UITableWidget;

class RangeFinderView : public QFrame {
  Q_OBJECT

 public:
  explicit RangeFinderView(QWidget* parent = nullptr);

  void updateView();

 private:
  QWidget* createTitleRow();
  QWidget* createBody();
  void teach();
  void goToReference();

  std::optional<rpc_se_point> reference_;
  QLabel* status_;
  UITableWidget* table_;
};
