// Settings > General > About: what robot this is, and the versions of controller and pendant.
#pragma once

#include "pendant/kit/pages/table_view_controller.h"

class AboutForm : public UITableViewController, public UITableViewDelegate {
  Q_OBJECT

 public:
  explicit AboutForm(QWidget* parent = nullptr);

  void viewWillAppear() override { updateView(); }
  void updateView() override;

  int numberOfRowsInSection(UITableView*, int) override { return facts().size(); }
  QWidget* cellForRowAt(UITableView*, int section, int row) override;
  void didSelectRowAt(UITableView*, int section, int row) override;

 private:
  struct Fact {
    QString title;
    QString value;
  };

  static QList<Fact> facts();
  static bool isRobotRoleEditable();
};
