// Changes the password of the programmer or the administrator.
#pragma once

#include "pendant/kit/forms/action_page.h"

class QLineEdit;
class UICombo;

class PasswordSetForm : public ActionPage {
  Q_OBJECT

 public:
  explicit PasswordSetForm(QWidget* parent = nullptr);

 private:
  QLineEdit* createPasswordEdit(const char* name);
  void setPassword();

  UICombo* level_;
  QLineEdit* password_;
  QLineEdit* confirmation_;
};
