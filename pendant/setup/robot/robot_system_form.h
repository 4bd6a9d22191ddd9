// The row "System" of the settings.
#pragma once

#include "pendant/kit/forms/menu_page.h"

class RobotSystemForm : public MenuPage {
  Q_OBJECT

 public:
  explicit RobotSystemForm(QWidget* parent = nullptr) : MenuPage(tr("System"), parent) {
    addPage(tr("I/O"), "IoSettingsForm");
  }
};
