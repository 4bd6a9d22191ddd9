#include "pendant/apps/apps_pages.h"

#include "pendant/apps/conveyor/conveyor_form.h"
#include "pendant/apps/pallet/pallet_debug_form.h"
#include "pendant/apps/pallet/pallet_form.h"
#include "pendant/apps/pallet/pallet_process.h"
#include "pendant/apps/pallet/pallet_pyramid.h"
#include "pendant/apps/pallet/pallet_settings_form.h"
#include "pendant/apps/pallet/pallet_stack_form.h"
#include "pendant/apps/replay/replay_form.h"
#include "pendant/apps/role/role_select_form.h"
#include "pendant/apps/tuning/autotune_form.h"
#include "pendant/apps/vision/vision_form.h"
#include "pendant/frame/page_registry.h"

void registerAppsPages(PageRegistry& pages) {
  pages.cache<ReplayForm>();
  pages.cache<ReplayRecordForm>();

  pages.cache<PalletForm>();
  pages.cache<PalletProcess>();
  pages.cache<PalletSettingsForm>();
  pages.cache<PalletPyramidSettings>();
  pages.cache<PalletDebugForm>();
  pages.cache<PalletStackForm>();

  pages.cache<VisionForm>();
  pages.cache<VisionSettingsForm>();

  pages.cache<ConveyorForm>();
  pages.cache<ConveyorSettingsForm>();

  pages.transient<AutotuneForm>();
  pages.transient<RoleSelectForm>();
}
