// The pendant's message box. Pages reach it through VUtils::warningBox() and its kin.
#pragma once

#include <QMessageBox>

#include "pendant/kit/dialogs/dialog.h"

/// exec() returns the code of the pressed button.
class UIMessageBox : public UIDialog {
  Q_OBJECT

 public:
  UIMessageBox(QMessageBox::Icon icon, const QString& title, const QString& text, QMessageBox::StandardButtons buttons,
               QWidget* parent = nullptr);

  QString text() const { return text_; }

  /// The coloured icon of a kind of message, `size` pixels square; null for NoIcon.
  static QPixmap iconPixmap(QMessageBox::Icon icon, int size);

 private:
  QString text_;
};
