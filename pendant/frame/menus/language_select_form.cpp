#include "pendant/frame/menus/language_select_form.h"

#include "pendant/model/vsystem.h"

LanguageSelectForm::LanguageSelectForm(QWidget* parent) : UISelectViewController(parent) {
  setText(tr("Choose Language"));
  setItems(VSystem::languageNames());
  setSelectedIndex(static_cast<int>(VSystem::instance().language()));
  setup();
}

void LanguageSelectForm::didSelectRowAt(UITableView*, int, int row) {
  VSystem& system = VSystem::instance();
  if (!system.setLanguage(Language{row})) return system.warn(tr("Failed to set the controller language"));
  system.info(tr("Please reboot the system to update language display"));
  pop();
}
