#include "pendant/program/program_pages.h"

#include "pendant/frame/page_registry.h"
#include "pendant/program/data/point_pages.h"
#include "pendant/program/data/variable_pages.h"
#include "pendant/program/editor/program_form.h"
#include "pendant/program/manager/background_pages.h"
#include "pendant/program/manager/navigation.h"
#include "pendant/program/settings_pages.h"

void registerProgramPages(PageRegistry& pages) {
  pages.tab<ProgManagerNaviForm>(Tab::Program);
  pages.cache<ProgramForm>();
  pages.cache<BgProgForm>();

  pages.cache<GlobalPointsForm>();
  pages.cache<LocalPointsForm>();
  pages.cache<GlobalVariablesForm>();
  pages.cache<LocalVariablesForm>();
  pages.cache<GlobalStringsForm>();
  pages.cache<LocalStringsForm>();
  pages.cache<GlobalClocksForm>();
  const auto showKind = [](VariablePage& page, VarType type) { page.setVarType(type); };
  pages.onOpen<GlobalVariablesForm>(showKind);
  pages.onOpen<LocalVariablesForm>(showKind);

  pages.transient<InstLangSelectForm>();
  pages.transient<ProgEditorSettingsForm>();
}
