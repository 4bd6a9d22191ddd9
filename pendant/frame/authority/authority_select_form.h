// Logs the operator in at one of the four levels.
#pragma once

#include "pendant/kit/pages/select_view_controller.h"

class AuthoritySelectForm : public UISelectViewController {
  Q_OBJECT

 public:
  explicit AuthoritySelectForm(QWidget* parent = nullptr);

  void viewWillAppear() override { updateView(); }
  void updateView() override;

  void didSelectRowAt(UITableView*, int section, int row) override;
};
