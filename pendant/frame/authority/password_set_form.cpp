#include "pendant/frame/authority/password_set_form.h"

#include <QLabel>
#include <QLineEdit>
#include <QRegularExpressionValidator>

#include "pendant/kit/dialogs/combo.h"
#include "pendant/kit/keyboard/keyboard.h"
#include "pendant/kit/vutils.h"
#include "pendant/kit/widgets/form_widget.h"
#include "pendant/model/vsystem.h"

PasswordSetForm::PasswordSetForm(QWidget* parent)
    : ActionPage(tr("Set Password"), parent),
      level_(VUtils::createCombo({tr("Programmer"), tr("Administrator")},
                                 {static_cast<int>(Level::Programmer), static_cast<int>(Level::Administrator)})),
      password_(createPasswordEdit("password")),
      confirmation_(createPasswordEdit("confirmation")) {
  auto* form = new UIFormWidget;
  form->addRow(tr("Operating Mode"), level_);
  form->addRow(tr("Password"), password_);
  form->addRow(tr("Password Confirmation"), confirmation_);
  form->addRow(QString(), VUtils::createLabel(tr("The password is made up of 1-6 digits.")));
  setBody(form);
  addCommand(tr("Set"), [this] { setPassword(); });
  addCancel();
  UIKeyboard::setKeyboardType(UIKeyboard::Digits);
}

QLineEdit* PasswordSetForm::createPasswordEdit(const char* name) {
  QLineEdit* edit = VUtils::createLineEdit();
  edit->setObjectName(name);
  edit->setEchoMode(QLineEdit::Password);
  edit->setValidator(new QRegularExpressionValidator(QRegularExpression("[0-9]{1,6}"), edit));
  return edit;
}

void PasswordSetForm::setPassword() {
  VSystem& system = VSystem::instance();
  if (password_->text().isEmpty()) return VUtils::warningBox(this, tr("Password is empty."));
  if (password_->text() != confirmation_->text()) {
    return VUtils::warningBox(this, tr("The two passwords you entered did not match."));
  }
  if (!system.authority->setPassword(static_cast<Level>(level_->currentValue()), password_->text())) {
    return VUtils::warningBox(this, tr("Failed to set password."));
  }
  system.info(tr("Password set successfully."));
  pop();
}
