#include "pendant/frame/authority/authority_form.h"

#include "pendant/frame/authority/authority_select_form.h"
#include "pendant/frame/authority/password_set_form.h"
#include "pendant/kit/vutils.h"
#include "pendant/model/vsystem.h"

AuthorityForm::AuthorityForm(QWidget* parent) : MenuPage(tr("Operating Authority"), parent) {
  const auto level = [] { return VSystem::instance().authority->roleName(); };
  addRow(
      tr("Current Mode"), [this] { push(new AuthoritySelectForm); }, level);
  addRow(tr("Set Password"), [this] { openPasswordPage(); }).needs(Right::Configure);
}

void AuthorityForm::openPasswordPage() {
  if (VSystem::instance().authority->configurable()) return push(new PasswordSetForm);
  VUtils::warningBox(this, tr("Only the administrator and manufacturer can set passwords."));
}
