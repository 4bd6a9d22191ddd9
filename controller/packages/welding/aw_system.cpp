#include "controller/packages/welding/aw_system.h"

#include <cstdio>

#include "controller/devices/io/io.h"
#include "controller/devices/relaxed.h"
#include "controller/motion/interface/mot.h"
#include "controller/packages/welding/arc_machine.h"
#include "controller/packages/welding/aw_shared_data.h"
#include "controller/packages/welding/se_welding.h"
#include "controller/packages/welding/welder/aw_welder.h"

namespace tesmar {
namespace {

constexpr std::pair<std::string_view, aw_command> kManualCommands[] = {
    {kAwArcStart, aw_command::Arc},
    {kAwGasTest, aw_command::Gas},
    {kAwWirefeedForward, aw_command::WireForward},
    {kAwWirefeedBackward, aw_command::WireBackward},
    {kAwGunTouchEnabled, aw_command::TouchSensing},
};

sys_mutex_t g_mutex;
std::optional<ArcMachine> g_machine;
Relaxed<bool> g_active;

void abandon_seam() {
  se_aw_reset();
  aw_machine()->aw_reset();
}

}  // namespace

LockedArcMachine aw_machine() { return {g_mutex, *g_machine}; }

bool aw_init() {
  g_active = false;
  g_machine.emplace();
  aw_set_shared_data(aw_init_conf());
  aw_add_conf_checkers();
  aw_welder_init();
  return true;
}

bool aw_open() {
  se_aw_register();
  aw_reopen();
  return true;
}

void aw_reopen() {
  abandon_seam();
  aw_shared_data_t data = aw_get_shared_data();
  const rpc_aw_welderdata_t welder_before = data.welders.front();
  aw_load_conf(data);
  aw_set_shared_data(data);
  aw_set_collision_di();
  aw_welder_reopen(aw_same_connection(welder_before, data.welders.front()));
  g_active = true;
}

void aw_close() {
  g_active = false;
  abandon_seam();
  aw_welder_close();
}

bool aw_is_active() { return g_active; }

void aw_loop() {
  if (g_active) aw_machine()->loop();
}

rpc_aw_info_t aw_get_info() { return aw_machine()->info(); }

void aw_set_collision_di() {
  const rpc_aw_system_config_t options = aw_get_system_config();
  const bool wired =
      options.collision_enabled == 1 && options.collision_di >= 1 && options.collision_di <= kIoDigitalCount;
  mot_set_collision_di(wired, wired ? options.collision_di - 1 : 0);
}

bool aw_set_param_int(std::string_view key, std::int32_t value) {
  const LockedArcMachine machine = aw_machine();
  if (key == kAwWeldingEnabled) {
    machine->enable_welding(value == 1);
    return true;
  }
  for (const auto& [name, command] : kManualCommands) {
    if (key != name) continue;
    aw_welder_set(command, value == 1);
    return true;
  }
  return false;
}

bool aw_set_param_double(std::string_view key, double value) {
  if (key == kAwSetCurrentDirectly) aw_welder_set_current_directly(static_cast<float>(value));
  if (key == kAwSetVoltageDirectly) aw_welder_set_voltage_directly(static_cast<float>(value));
  return true;
}

bool aw_set_param_string(std::string_view key, std::string_view value) {
  int address = 0, setting = 0;
  if (key != kAwSetWelderParam || std::sscanf(std::string(value).c_str(), "%9d,%9d", &address, &setting) != 2) {
    return false;
  }
  aw_welder_set_param(address, setting);
  return true;
}

std::optional<std::string> aw_get_param_text(std::string_view key) {
  return key == kAwGetWelderParams ? aw_welder_get_params() : std::nullopt;
}

}  // namespace tesmar
