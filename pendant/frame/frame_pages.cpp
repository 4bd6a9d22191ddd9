#include "pendant/frame/frame_pages.h"

#include "pendant/frame/authority/authority_form.h"
#include "pendant/frame/jogging/jogging_form.h"
#include "pendant/frame/menus/applications_form.h"
#include "pendant/frame/menus/general_settings_form.h"
#include "pendant/frame/menus/tab_menus.h"
#include "pendant/frame/page_registry.h"

namespace {

/// A menu without entries gets no tab.
template <typename Root>
void registerMenu(PageRegistry& pages, Tab tab) {
  pages.tab(tab, [&pages] {
    auto root = std::make_unique<Root>(pages);
    return root->isEmpty() ? nullptr : root.release();
  });
}

}  // namespace

void registerFramePages(PageRegistry& pages) {
  pages.cache<AuthorityForm>();
  pages.transient<GeneralSettingsForm>();

  pages.tab<JoggingForm>(Tab::Jogging);
  registerMenu<ApplicationsNaviForm>(pages, Tab::App);
  registerMenu<VariablesForm>(pages, Tab::Variables);
  registerMenu<RobotForm>(pages, Tab::Robot);
  registerMenu<SettingsForm>(pages, Tab::Settings);
}
