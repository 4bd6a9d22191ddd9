#include "pendant/welding/welding_pages.h"

#include "pendant/frame/page_registry.h"
#include "pendant/welding/seam_tracking_forms.h"
#include "pendant/welding/search_forms.h"
#include "pendant/welding/stamping_forms.h"
#include "pendant/welding/weld_data_forms.h"
#include "pendant/welding/welder_forms.h"
#include "pendant/welding/welder_params_form.h"
#include "pendant/welding/welding_status_form.h"
#include "pendant/welding/welding_system_forms.h"

void registerWeldingPages(PageRegistry& pages) {
  pages.cache<ArcWeldingForm>();
  pages.cache<ArcWeldingStatusForm>();
  pages.cache<ArcWeldDataForm>();
  pages.cache<WeaveDataForm>();
  pages.cache<ArcWelderForm>();
  pages.cache<ArcWeldingIOForm>();
  pages.cache<ArcWeldingSystemForm>();

  pages.cache<LasWeldingForm>();
  pages.cache<LasWeldDataForm>();
  pages.cache<LasWelderForm>();
  pages.cache<LasWelderParamsForm>();

  pages.cache<SensorTrackForm>();
  pages.cache<SearchConfigForm>();
  // The applications menu opens the configuration itself; the menu page is there for whoever asks for it by name.
  pages.transient<SearchForm>();

  pages.cache<StampingForm>();
  pages.cache<StampingOutputForm>();
  pages.cache<StampingIOForm>();
  pages.cache<StampingSettingsForm>();
}
