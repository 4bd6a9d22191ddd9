// The three panels that show what the program is doing. They only read.
#pragma once

#include <optional>

#include "pendant/program/panels/side_panel.h"
#include "rpc/script_records.h"

class LiveTable;
class QLabel;
class UITableWidget;

/// The point that the line under the cursor moves to.
class UITargetView : public SidePanel {
  Q_OBJECT

 public:
  UITargetView();

  void updateTarget(std::optional<rpc_se_point> point);

 private:
  QLabel* kind_;
  QLabel* tool_;
  QLabel* user_;
  QLabel* configuration_;
  UITableWidget* table_;
};

/// The local variables of the active program, one kind at a time.
class UILocalsWidget : public SidePanel {
  Q_OBJECT

 public:
  UILocalsWidget();

  void updateView() override;

 private:
  QString showCategory(int index) override;

  LiveTable* table_;
};

class UICallStackView : public SidePanel {
  Q_OBJECT

 public:
  UICallStackView();

  void updateView() override;

 private:
  UITableWidget* table_;
};
