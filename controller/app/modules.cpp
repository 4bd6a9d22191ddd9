#include "controller/app/modules.h"

#include <vector>

#include "controller/core/files.h"
#include "controller/core/main_messages.h"
#include "controller/core/settings.h"
#include "controller/core/socket.h"
#include "controller/devices/ethercat/ecat_app.h"
#include "controller/devices/ethercat/ecat_probe.h"
#include "controller/devices/io/io.h"
#include "controller/devices/plc/plc.h"
#include "controller/devices/servo/servo.h"
#include "controller/fieldbus/fieldbus_task.h"
#include "controller/fieldbus/modbus/modbus_server.h"
#include "controller/fieldbus/register_task.h"
#include "controller/fieldbus/remote/remote_app.h"
#include "controller/motion/conveyor/conveyor.h"
#include "controller/motion/interface/mot.h"
#include "controller/packages/conveyor/cnv_track.h"
#include "controller/packages/pallet/pallet_func.h"
#include "controller/packages/recplay/recplay.h"
#include "controller/packages/seam/st_system.h"
#include "controller/packages/search/ss_system.h"
#include "controller/packages/stamping/stamp_system.h"
#include "controller/packages/tuning/auto_tune.h"
#include "controller/packages/vision/vision.h"
#include "controller/packages/welding/aw_system.h"
#include "controller/script/engine/engine.h"

namespace tesmar {
namespace {

/// A step that a module does not need is left null.
struct Module {
  const char* prefix;
  bool (*init)();
  bool (*open)();
  void (*close)();
  void (*exit)();
};

// The order: auto-tuning, record/replay, welding, vision, palletising, conveyor tracking, search, stamping, seam
// tracking. Opening the interpreter empties its registry, so every package comes after it.
const std::vector<Module> kModules = {
    {"ecat_app", ecat_app_init, ecat_app_open, nullptr, ecat_app_exit},
    {"plc", [] { return plc_init(kPlcFolder); }, plc_open, plc_close, nullptr},
    {"io", io_init, io_open, io_close, nullptr},
    {"srv", srv_init, nullptr, nullptr, nullptr},
    {"cnv", cnv_init, nullptr, nullptr, nullptr},
    {"mot", [] { return mot_init(kConfigFolder); }, mot_open, mot_close, nullptr},
    {"se", [] { return se_init(kProgramFolder); }, se_open, se_close, se_exit},
    {"register_task", register_task_init, register_task_open, nullptr, nullptr},
    {"modbus_server", modbus_server_init, nullptr, nullptr, modbus_server_exit},
    {"fieldbus_task", fieldbus_task_init, nullptr, nullptr, fieldbus_task_exit},
    {"app_remote", app_remote_init, nullptr, nullptr, nullptr},
    {"auto_tune", auto_tune_init, nullptr, nullptr, nullptr},
    {"recplay", recplay_init, recplay_open, nullptr, nullptr},
    {"aw", aw_init, aw_open, aw_close, nullptr},
    {"app_vision", app_vision_init, app_vision_open, app_vision_close, nullptr},
    {"app_pallet", app_pallet_init, app_pallet_open, app_pallet_close, app_pallet_exit},
    {"cnvtrack", cnvtrack_init, cnvtrack_open, nullptr, nullptr},
    {"ss", [] { return ss_init(); }, ss_open, nullptr, nullptr},
    {"stamp", stamp_init, stamp_open, stamp_close, nullptr},
    {"st", st_init, st_open, st_close, nullptr},
};

std::size_t g_initialised = 0;
std::size_t g_opened = 0;

void restore_addresses() {
  int number = 0;
  for (const Ipv4Address address : main_get_sys_ip()) {
    const std::string interface = "eth" + std::to_string(++number);
    if (sys_sock_validate_ip(address) && !platform::set_interface_address(interface, address)) {
      kMainMessages.error(MainMessage::AddressNotSet, ipv4_text(address), interface);
    }
  }
}

}  // namespace

std::optional<std::string> open_modules(StopRequested stop) {
  for (const Module& module : kModules) {
    if (stop()) return module.prefix + std::string("_init stopped");
    if (module.init && !module.init()) return module.prefix + std::string("_init failed");
    ++g_initialised;
  }
  for (const Module& module : kModules) {
    if (stop()) return module.prefix + std::string("_open stopped");
    if (module.open && !module.open()) return module.prefix + std::string("_open failed");
    ++g_opened;
  }
  return std::nullopt;
}

// The order: auto-tuning, vision, pallets, conveyor
// tracking, programs, search, then what the operator had switched.
void restore_saved_state(StopRequested stop) {
  constexpr void (*kLoads[])() = {
      ecat_probe_start,
      auto_tune_restore,
      [] { VisionLoadConfigFile(); },
      [] { PalletLoadConfigFile(); },
      [] { cnvtrack_load_cfg(); },
      [] { se_reload_all(); },
      ss_restore,
  };
  for (const auto load : kLoads) {
    if (stop()) return;
    load();
  }
  mot_set_vel_scale(main_get_operating_state().vel_scale);
  aw_set_param_int(kAwWeldingEnabled, main_get_operating_state().welding_enabled);
  se_set_run_mode(main_get_operating_state().run_mode);
  app_remote_set_cfg(app_remote_load_cfg());  // After the override, which it may replace.
  restore_addresses();
}

void bring_to_rest() {
  se_pause();
  mot_disable();
}

void close_modules() {
  while (g_opened > 0) {
    if (const Module& module = kModules[--g_opened]; module.close) module.close();
  }
  while (g_initialised > 0) {
    if (const Module& module = kModules[--g_initialised]; module.exit) module.exit();
  }
}

}  // namespace tesmar
