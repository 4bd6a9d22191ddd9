// A dialog that asks for a whole number, with a keypad of its own.
#pragma once

#include "pendant/kit/dialogs/dialog.h"

class QLineEdit;

/// exec() returns 1 on Ok. Cancel is the backspace key as long as there are digits. A number typed with a fraction
/// loses it toward zero in `intValue()`. Ok on a text that is no number is refused as a number edit refuses it: the
/// dialog says so, the text gives way to the empty one that it began with, and it stays open.
class UISetnumDialog : public UIDialog {
  Q_OBJECT

 public:
  explicit UISetnumDialog(const QString& title, QWidget* parent = nullptr);

  int intValue() const;
  double doubleValue() const;

  void accept() override;

 protected:
  QLineEdit* edit() const { return edit_; }
  /// Ok takes any text, for a dialog that asks for a text of digits rather than for a number.
  void takeAnyText() { holdsNumber_ = false; }

 private:
  void onNumEditChanged();
  void onCancelClicked();

  QLineEdit* edit_;
  QPushButton* cancelButton_;
  bool holdsNumber_ = true;
};
