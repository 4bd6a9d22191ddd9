// A dialog that asks for a whole number, with a keypad of its own.
#pragma once

#include "pendant/kit/dialogs/dialog.h"

class QLineEdit;

/// exec() returns 1 on Ok. Cancel is the backspace key as long as there are digits.
class UISetnumDialog : public UIDialog {
  Q_OBJECT

 public:
  explicit UISetnumDialog(const QString& title, QWidget* parent = nullptr);

  int intValue() const;
  double doubleValue() const;

 protected:
  QLineEdit* edit() const { return edit_; }

 private:
  void onNumEditChanged();
  void onCancelClicked();

  QLineEdit* edit_;
  QPushButton* cancelButton_;
};
