#include "pendant/app/pages.h"

#include "pendant/frame/page_registry.h"

void registerAllPages([[maybe_unused]] PageRegistry& pages) {
  // The frame adds its own: the menus, jogging and the operator levels.
}
