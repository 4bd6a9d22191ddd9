#include "pendant/app/pages.h"

#include "pendant/apps/apps_pages.h"
#include "pendant/frame/page_registry.h"
#include "pendant/iocomm/iocomm_pages.h"
#include "pendant/maintenance/maintenance_pages.h"
#include "pendant/program/program_pages.h"
#include "pendant/setup/setup_pages.h"
#include "pendant/welding/welding_pages.h"

void registerAllPages([[maybe_unused]] PageRegistry& pages) {
  // The frame adds its own: the menus, jogging and the operator levels.
  registerProgramPages(pages);
  registerSetupPages(pages);
  registerIocommPages(pages);
  registerMaintenancePages(pages);
  registerWeldingPages(pages);
  registerAppsPages(pages);
}
