// The menus of the Settings, Robot and Variables tabs.
#pragma once

#include "pendant/frame/menus/menu.h"

class SettingsForm : public SplitMenu {
  Q_OBJECT

 public:
  explicit SettingsForm(const PageRegistry& pages);

 protected:
  bool needsWholeWidth(const QString& className) const override { return className == "RobotSystemForm"; }
};

class RobotForm : public SplitMenu {
  Q_OBJECT

 public:
  explicit RobotForm(const PageRegistry& pages);

 protected:
  /// A calibration in progress is only left after a question.
  bool mayLeaveFor(const QString& className) override;
};

class VariablesForm : public SplitMenu {
  Q_OBJECT

 public:
  explicit VariablesForm(const PageRegistry& pages);

  void updateView() override;
};
