// The EtherCAT network as the controller found it at its start: the slaves, refreshed while shown, and the bus timing.
// Read only. GUI thread only.
#pragma once

#include "pendant/kit/forms/action_page.h"
#include "pendant/kit/forms/table_page.h"

class EtherCatForm : public TablePage {
  Q_OBJECT

 public:
  explicit EtherCatForm(QWidget* parent = nullptr);

  void updateView() override;

 private:
  int rows_;  ///< As many as there were slaves when the page was built.
};

class EtherCATSettingsForm : public ActionPage {
  Q_OBJECT

 public:
  explicit EtherCATSettingsForm(QWidget* parent = nullptr);
};
