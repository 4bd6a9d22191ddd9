// "Connections": the pages of the controller's ports and fieldbus servers. GUI thread only.
#pragma once

#include "pendant/kit/forms/menu_page.h"

class ConnectionsForm : public MenuPage {
  Q_OBJECT

 public:
  explicit ConnectionsForm(QWidget* parent = nullptr);
};
