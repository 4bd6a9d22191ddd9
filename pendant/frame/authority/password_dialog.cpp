#include "pendant/frame/authority/password_dialog.h"

#include <QLineEdit>

#include "pendant/model/authority.h"

UIPasswordDialog::UIPasswordDialog(QWidget* parent) : UISetnumDialog(tr("Input Password"), parent) {
  takeAnyText();
  edit()->setMaxLength(Authority::kPasswordLength);
  edit()->setEchoMode(QLineEdit::Password);
  connect(edit(), &QLineEdit::returnPressed, this, &QDialog::accept);
}

QString UIPasswordDialog::password() const { return edit()->text().trimmed(); }
