// The pendant's key preferences: what releasing the step key does, how the speed keys step, the confirmation before
// the automatic mode and the keys in remote mode. They are kept on the controller (Parts of `CellPreferences`).
#pragma once

#include "pendant/kit/pages/select_view_controller.h"

class QtMaterialToggle;

class OperationSettingsForm : public UITableViewController, public UITableViewDelegate {
  Q_OBJECT

 public:
  explicit OperationSettingsForm(QWidget* parent = nullptr);

  void viewWillAppear() override;
  void updateView() override;

  int numberOfRowsInSection(UITableView*, int) override { return 4; }
  QWidget* cellForRowAt(UITableView* view, int section, int row) override;
  void didSelectRowAt(UITableView* view, int section, int row) override;

  static QStringList speedSchemaNames() { return {tr("Standard"), tr("5% Each Time"), tr("10% Each Time")}; }

 private:
  void updateAuthority();
  void onSpeedSchemaChanged(int index);
  void onToggled(bool on);

  QtMaterialToggle* alertToggle_ = nullptr;
  QtMaterialToggle* remoteToggle_ = nullptr;
};

class StepButtonSelectForm : public UISelectViewController {
  Q_OBJECT

 public:
  explicit StepButtonSelectForm(QWidget* parent = nullptr);

  void viewWillAppear() override;
  void didSelectRowAt(UITableView* view, int section, int row) override;
};
