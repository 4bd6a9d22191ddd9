// Asks for the password of an operator level on a keypad of its own.
#pragma once

#include "pendant/kit/dialogs/setnum_dialog.h"

class UIPasswordDialog : public UISetnumDialog {
  Q_OBJECT

 public:
  explicit UIPasswordDialog(QWidget* parent = nullptr);

  QString password() const;
};
