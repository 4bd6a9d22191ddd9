// The menu that leads to the joint zeros and the home points.
#pragma once

#include "pendant/kit/forms/menu_page.h"

class OriginsForm : public MenuPage {
  Q_OBJECT

 public:
  explicit OriginsForm(QWidget* parent = nullptr);
};
