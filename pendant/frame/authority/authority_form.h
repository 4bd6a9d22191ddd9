// Settings > Authority: the operator's level, and the ways to change it and the passwords.
#pragma once

#include "pendant/kit/forms/menu_page.h"

class AuthorityForm : public MenuPage {
  Q_OBJECT

 public:
  explicit AuthorityForm(QWidget* parent = nullptr);

 private:
  void openPasswordPage();
};
