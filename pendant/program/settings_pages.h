// The preferences of the program editor. They are kept on the controller.
#pragma once

#include "pendant/kit/pages/select_view_controller.h"

/// Chooses whether instructions are shown by their English or their Chinese names.
class InstLangSelectForm : public UISelectViewController {
  Q_OBJECT

 public:
  explicit InstLangSelectForm(QWidget* parent = nullptr);

  void didSelectRowAt(UITableView* view, int section, int row) override;
};

class ProgEditorSettingsForm : public UITableViewController, public UITableViewDelegate {
  Q_OBJECT

 public:
  explicit ProgEditorSettingsForm(QWidget* parent = nullptr);

  void viewWillAppear() override { updateView(); }
  void updateView() override;

  int numberOfRowsInSection(UITableView* view, int section) override;
  QWidget* cellForRowAt(UITableView* view, int section, int row) override;
};
