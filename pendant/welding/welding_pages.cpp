#include "pendant/welding/welding_pages.h"

#include <QCoreApplication>

#include "pendant/frame/page_registry.h"
#include "pendant/kit/vutils.h"
#include "pendant/model/script_engine_proxy.h"
#include "pendant/model/vsystem.h"
#include "pendant/rpc/system.h"
#include "pendant/welding/aw_proxy.h"
#include "pendant/welding/seam_tracking_forms.h"
#include "pendant/welding/search_forms.h"
#include "pendant/welding/stamping_forms.h"
#include "pendant/welding/weld_data_forms.h"
#include "pendant/welding/welder_forms.h"
#include "pendant/welding/welder_params_form.h"
#include "pendant/welding/welding_status_form.h"
#include "pendant/welding/welding_system_forms.h"

namespace {

/// The buttons beside the position column: for a welder the tests that run while a button is held, the welding switch
/// and the collision reset; for a press the state of stamping.
class Shortcuts {
  Q_DECLARE_TR_FUNCTIONS(Shortcuts)

 public:
  static std::vector<Shortcut> welding() {
    return {held(":/assets/icons/image/ic_flare_24px.svg", tr("Arc Test"), kAwArcStart),
            {[] {
               return aw().cachedInfo.welding_enabled == 1
                          ? Caption{QIcon(":/assets/icons/welding_enabled.svg"), tr("Weld Enbl")}
                          : Caption{QIcon(":/assets/icons/welding_disabled.svg"), tr("Weld Dis")};
             },
             toggleWelding},
            {fixed(":/assets/icons/image/ic_leak_remove_24px.svg", tr("Coll Resl")), {}, {}, resetCollision},
            held(":/assets/icons/wirefeed.svg", tr("Wirefeed"), kAwWirefeedForward),
            held(":/assets/icons/wirefeed_backward.svg", tr("Wirefeed Backward"), kAwWirefeedBackward),
            held(":/assets/icons/gas.svg", tr("Gas Test"), kAwGasTest)};
  }

  static std::vector<Shortcut> stamping() {
    return {{[] {
      return VSystem::instance().proxy<StampProxy>().cachedInfo.enabled == 1
                 ? Caption{QIcon(":/assets/icons/stamp_enbl.svg"), tr("Stmp Enbl")}
                 : Caption{QIcon(":/assets/icons/stamp.svg"), tr("Stmp Dis")};
    }}};
  }

 private:
  static AwProxy& aw() { return VSystem::instance().proxy<AwProxy>(); }

  static std::function<Caption()> fixed(const QString& icon, const QString& text) {
    return [caption = Caption{QIcon(icon), text}] { return caption; };
  }

  /// The controller keeps the named switch on exactly while the button is held; a refused write shows in its state.
  static Shortcut held(const QString& icon, const QString& text, std::string_view name) {
    const auto set = [name](int value) {
      static_cast<void>(rpc_sys_set_int(VSystem::instance().rpc, rpc_param_category_enum::ArcWelding, name, value));
    };
    return {fixed(icon, text), [set] { set(1); }, [set] { set(0); }};
  }

  static void toggleWelding() {
    VSystem& system = VSystem::instance();
    if (system.scriptEngineProxy->isRunning())
      return VUtils::warningBox(nullptr, tr("The program is running and modifying parameters is not allowed."));
    static_cast<void>(rpc_sys_set_int(system.rpc, rpc_param_category_enum::ArcWelding, kAwWeldingEnabled,
                                      aw().cachedInfo.welding_enabled != 0 ? 0 : 1));
  }

  static void resetCollision() {
    VSystem::instance().ignoreCollisionInput(static_cast<double>(aw().cachedSysCfg.collision_disabled_time));
  }
};

}  // namespace

void registerWeldingPages(PageRegistry& pages) {
  pages.shortcuts(RobotRole::ArcWelding, Shortcuts::welding());
  pages.shortcuts(RobotRole::LaserWelding, Shortcuts::welding());
  pages.shortcuts(RobotRole::Stamping, Shortcuts::stamping());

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
