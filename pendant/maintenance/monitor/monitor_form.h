// The Monitor tab: a list that chooses which page of the system information is shown beside it. It lives as long as
// the main form, and so does its choice.
#pragma once

#include "pendant/kit/pages/split_view_controller.h"

class SystemInfoForm;

class MonitorForm : public UISplitViewController, public UITableViewDelegate {
  Q_OBJECT

 public:
  explicit MonitorForm(QWidget* parent = nullptr);

  void viewWillAppear() override;
  /// The robot may have other axes after a new connection.
  void refreshView() override;

  int numberOfRowsInSection(UITableView*, int) override { return static_cast<int>(labels().size()); }
  QWidget* cellForRowAt(UITableView* view, int section, int row) override;
  void didSelectRowAt(UITableView* view, int section, int row) override;

 private:
  static QStringList labels();

  SystemInfoForm* systemInfo_;
};
