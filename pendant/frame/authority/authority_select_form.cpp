#include "pendant/frame/authority/authority_select_form.h"

#include "pendant/frame/authority/password_dialog.h"
#include "pendant/model/vsystem.h"

namespace {

struct LoginTexts {
  const char* success;
  const char* failure;
  const char* wrongPassword;
};

/// Indexed by level.
constexpr LoginTexts kLoginTexts[] = {
    {QT_TRANSLATE_NOOP("AuthoritySelectForm", "Operator is logged in"),
     QT_TRANSLATE_NOOP("AuthoritySelectForm", "Failed to log in as operator"), nullptr},
    {QT_TRANSLATE_NOOP("AuthoritySelectForm", "Programmer is logged in"),
     QT_TRANSLATE_NOOP("AuthoritySelectForm", "Failed to log in as programmer"),
     QT_TRANSLATE_NOOP("AuthoritySelectForm", "Programmer password error")},
    {QT_TRANSLATE_NOOP("AuthoritySelectForm", "Administrator is logged in"),
     QT_TRANSLATE_NOOP("AuthoritySelectForm", "Failed to log in as administrator"),
     QT_TRANSLATE_NOOP("AuthoritySelectForm", "Administrator password error")},
    {QT_TRANSLATE_NOOP("AuthoritySelectForm", "Manufacturer is logged in"),
     QT_TRANSLATE_NOOP("AuthoritySelectForm", "Failed to log in as manufacturer"),
     QT_TRANSLATE_NOOP("AuthoritySelectForm", "Manufacturer password error")},
};

/// Whoever has a level's rights at this moment needs no password for it.
bool needsPassword(const Authority& authority, Level level) {
  switch (level) {
    case Level::Operator: return false;
    case Level::Programmer: return !authority.editable();
    case Level::Administrator: return !authority.configurable();
    case Level::Manufacturer: return !authority.isFactory();
  }
  return true;
}

}  // namespace

AuthoritySelectForm::AuthoritySelectForm(QWidget* parent) : UISelectViewController(parent) {
  setText(tr("Select Operating Authority"));
  setItems(Authority::roleNames());
  setIcons(Authority::roleIcons());
  setup();
}

void AuthoritySelectForm::updateView() { setSelectedIndex(static_cast<int>(VSystem::instance().authority->role())); }

void AuthoritySelectForm::didSelectRowAt(UITableView*, int, int row) {
  VSystem& system = VSystem::instance();
  const auto level = static_cast<Level>(row);
  const LoginTexts& texts = kLoginTexts[row];
  if (needsPassword(*system.authority, level)) {
    UIPasswordDialog dialog;
    if (dialog.exec() != QDialog::Accepted) return;
    if (!system.authority->validate(level, dialog.password())) return system.warn(tr(texts.wrongPassword));
  }
  if (!system.authority->setRole(level)) return system.warn(tr(texts.failure));
  system.info(tr(texts.success));
  updateView();
}
