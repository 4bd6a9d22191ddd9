#include "pendant/frame/menus/general_settings_form.h"

#include "pendant/frame/main_form.h"
#include "pendant/frame/menus/about_form.h"
#include "pendant/frame/menus/date_time_set_form.h"
#include "pendant/frame/menus/language_select_form.h"
#include "pendant/model/vsystem.h"

namespace {

bool mayChangeSystem() { return VSystem::instance().authority->mayChangeSystem(); }

}  // namespace

GeneralSettingsForm::GeneralSettingsForm(QWidget* parent) : MenuPage(tr("General"), parent) {
  const VSystem& system = VSystem::instance();
  addPage<AboutForm>(tr("About"));
  // Without a controller there are no levels, and an update may be the very thing that brings it back.
  addRegistered(tr("System Update"), "SystemUpdateForm").enabledWhen([this, &system] {
    if (system.isConnected()) updateAllowed_ = mayChangeSystem();
    return updateAllowed_;
  });
  const auto openLanguages = [this] { push(new LanguageSelectForm); };
  addRow(tr("Language"), openLanguages, [&system] { return system.languageName(); }).enabledWhen(mayChangeSystem);
  const auto instructionLanguage = [&system] { return system.insLangName(); };
  addRegistered(tr("Instruction Language"), "InstLangSelectForm", instructionLanguage).enabledWhen(mayChangeSystem);
  addPage<DateTimeSetForm>(tr("DateTime"));
}

Rule& GeneralSettingsForm::addRegistered(const QString& text, const QString& className,
                                         std::function<QString()> detail) {
  const PageRegistry& pages = MainForm::instance()->pages();
  const auto open = [this, &pages, className] { push(pages.open(className)); };
  return addRow(text, open, std::move(detail)).visibleWhen([&pages, className] { return pages.has(className); });
}
