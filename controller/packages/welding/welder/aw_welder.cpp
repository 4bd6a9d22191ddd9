#include "controller/packages/welding/welder/aw_welder.h"

#include <tuple>
#include <utility>

#include "controller/core/mutex.h"
#include "controller/packages/welding/aw_shared_data.h"
#include "controller/packages/welding/welder/can_welder.h"
#include "controller/packages/welding/welder/io_welder.h"
#include "controller/packages/welding/welder/modbus_welder.h"

namespace tesmar {
namespace {

struct Selection {
  aw_welder_driver* driver = nullptr;
  rpc_aw_welderdata_t welder;
  int connection = 0;  ///< Counts the changes that the old connection must not outlive.
};

/// All three live for the whole run, so a call that still uses the one that was selected a moment ago is harmless.
struct Welders {
  IoWelder io;
  CanWelder can;
  ModbusWelder modbus;

  Selection selection;    ///< Under `g_selection_mutex`.
  aw_arcdata_t feedback;  ///< Likewise.
  Selection served;       ///< That of the last pass; under `g_link_mutex`.
};

sys_mutex_t g_selection_mutex;
sys_mutex_t g_link_mutex;
std::optional<Welders> g_welders;

aw_welder_driver* driver_for(aw_comm_type type) {
  switch (type) {
    case aw_comm_type::Io: return &g_welders->io;
    case aw_comm_type::CanGateway:
    case aw_comm_type::Can: return &g_welders->can;
    case aw_comm_type::ModbusTcp:
    case aw_comm_type::ModbusRtu: return &g_welders->modbus;
    default: return nullptr;
  }
}

Selection selected() {
  const std::lock_guard lock(g_selection_mutex);
  return g_welders->selection;
}

bool set_directly(aw_quantity quantity, float value) {
  const Selection now = selected();
  return now.driver && now.driver->set_directly(now.welder, quantity, value);
}

}  // namespace

void aw_welder_init() { g_welders.emplace(); }

void aw_welder_reopen(bool keep_connection) {
  const rpc_aw_welderdata_t welder = aw_get_welderdata();
  const std::lock_guard lock(g_selection_mutex);
  Selection& selection = g_welders->selection;
  selection = {driver_for(welder.comm_type), welder, selection.connection + (keep_connection ? 0 : 1)};
}

void aw_welder_close() {
  const std::lock_guard lock(g_link_mutex);
  const Selection& served = g_welders->served;
  if (!served.driver) return;
  if (served.driver->state() == aw_welder_state::Ready) served.driver->loop(served.welder);
  served.driver->close();
}

bool aw_same_connection(const rpc_aw_welderdata_t& a, const rpc_aw_welderdata_t& b) {
  const auto connection = [](const rpc_aw_welderdata_t& w) {
    return std::tie(w.comm_type, w.host, w.port, w.timeout, w.protocol, w.serial_port, w.slave);
  };
  return connection(a) == connection(b);
}

void aw_welder_loop() {
  const std::lock_guard lock(g_link_mutex);
  const Selection now = selected();
  const Selection before = std::exchange(g_welders->served, now);
  if (before.driver && before.connection != now.connection) before.driver->close();
  if (!now.driver) return;

  now.driver->loop(now.welder);
  aw_arcdata_t feedback = aw_welder_get_arcdata();
  now.driver->get_arcdata(now.welder, feedback);
  const std::lock_guard selection_lock(g_selection_mutex);
  g_welders->feedback = feedback;
}

aw_welder_state aw_welder_get_state() {
  const Selection now = selected();
  return now.driver ? now.driver->state() : aw_welder_state::Unknown;
}

std::optional<bool> aw_welder_get(aw_signal signal) {
  const Selection now = selected();
  return now.driver ? now.driver->get(now.welder, signal) : std::nullopt;
}

bool aw_welder_set(aw_command command, bool on) {
  const Selection now = selected();
  return now.driver && now.driver->set(now.welder, command, on);
}

void aw_welder_set_arcdata(const aw_arcdata_t& arc) {
  if (const Selection now = selected(); now.driver) now.driver->set_arcdata(now.welder, arc);
}

aw_arcdata_t aw_welder_get_arcdata() {
  const std::lock_guard lock(g_selection_mutex);
  return g_welders->feedback;
}

bool aw_welder_set_current_directly(float value) { return set_directly(aw_quantity::Current, value); }

bool aw_welder_set_voltage_directly(float value) { return set_directly(aw_quantity::Voltage, value); }

void aw_welder_set_param(int address, int value) {
  if (aw_is_modbus(selected().welder.comm_type)) g_welders->modbus.set_param(address, value);
}

std::optional<std::string> aw_welder_get_params() {
  if (!aw_is_modbus(selected().welder.comm_type)) return std::nullopt;
  return g_welders->modbus.get_params();
}

}  // namespace tesmar
