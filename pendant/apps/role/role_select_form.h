// About > Robot Role: what the cell is used for, which decides the pendant's application pages and instructions.
#pragma once

#include "pendant/kit/pages/select_view_controller.h"

class RoleSelectForm : public UISelectViewController {
  Q_OBJECT

 public:
  explicit RoleSelectForm(QWidget* parent = nullptr);

  void viewWillAppear() override;
  void didSelectRowAt(UITableView*, int section, int row) override;
};
