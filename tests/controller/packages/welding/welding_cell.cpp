#include "tests/controller/packages/welding/welding_cell.h"

#include <gtest/gtest.h>

#include "controller/core/units.h"
#include "controller/devices/io/io.h"
#include "controller/packages/welding/welder/aw_welder.h"

namespace tesmar::test {
namespace {

constexpr int kSlave = 7;
constexpr int kPowerRegister = 3, kArcRegister = 27, kGasRegister = 31;

}  // namespace

WeldingCell::WeldingCell(WelderKind kind, const MotionRigOptions& options) : MotionRig(options), origin_(pose()) {
  using enum aw_comm_type;
  if (kind.link == CanGateway) can = std::make_unique<CanWelderPeer>(CanWelderPeer::Link::Gateway);
  if (kind.link == Can) can = std::make_unique<CanWelderPeer>(CanWelderPeer::Link::Port);
  if (kind.link == ModbusTcp) modbus = std::make_unique<ModbusPeer>();
  if (kind.link == ModbusRtu) {
    io_cfg cfg = io_get_cfg();
    cfg.serial_ports[1] = {.serial = "/dev/ttySTM1", .parity = 'N'};
    EXPECT_TRUE(io_save_cfg(kIoConfigPath, cfg) && io_reload());
    modbus = std::make_unique<ModbusPeer>(line, kSlave);
  }

  change_welder([&](rpc_aw_welderdata_t& welder) {
    welder.comm_type = kind.link;
    welder.protocol = kind.protocol;
    welder.host = {"127.0.0.1"};
    welder.port = can ? can->port() : modbus ? modbus->port() : 0;
    welder.timeout = 10'000;
    welder.serial_port = 1;
    welder.slave = kSlave;
    welder.pins.di_arc_ok = kArcOkInput + 1;
    welder.ao_curr_map = welder.ao_volt_map = {{{0, 0}, {kind.link == Io ? 10.0F : 1000.0F, 1000}}};
  });
  aw_set_param_int(kAwWeldingEnabled, 1);
  every(0.004, [this, ordered_at = std::optional<double>()]() mutable {
    ordered_at = io_read_ext_do(kArcOutput) ? ordered_at.value_or(seconds()) : std::optional<double>();
    const bool lit = ordered_at && seconds() - *ordered_at >= ignition_delay - 1e-9;
    io_write_ext_di(kArcOkInput, arc_sticks || (lit && !arc_fails));
    bead.push_back(now());
  });
  EXPECT_TRUE(run_until([] { return aw_welder_get_state() == aw_welder_state::Ready; }, 5)) << log().dump();
}

void WeldingCell::change_welder(const std::function<void(rpc_aw_welderdata_t&)>& change) {
  const rpc_aw_welderdata_t before = aw_get_welderdata();
  rpc_aw_welderdata_t welder = before;
  change(welder);
  EXPECT_TRUE(aw_set_welderdata(aw_welder_table::Active, 0, welder));
  aw_welder_reopen(aw_same_connection(before, welder));
}

void WeldingCell::change_options(const std::function<void(rpc_aw_system_config_t&)>& change) {
  rpc_aw_system_config_t options = aw_get_system_config();
  change(options);
  EXPECT_TRUE(aw_set_system_config(options));
}

std::string WeldingCell::point(int number, double x, double y, double first_ext_axis) const {
  const auto [roll, pitch, yaw] = MATH64_Rotation3GetRPY(origin_.rot);
  return std::string(format_text("$LP[%d]=[[%f,%f,%f,%f,%f,%f],[%f,0,0,0,0,0],[0,0,0],0,0,0,0]", number,
                                 to_mm(origin_.pos.x) + x, to_mm(origin_.pos.y) + y, to_mm(origin_.pos.z),
                                 to_degrees(roll), to_degrees(pitch), to_degrees(yaw), first_ext_axis));
}

WeldingCell::Sample WeldingCell::now() const {
  const MATH64_Vector3 place = pose().pos - origin_.pos;
  const bool fails = can ? can->arc_fails.load() : arc_fails;
  const int current = can ? can->current.load() : modbus ? modbus->get(kPowerRegister) : (io_read_ext_ao(0) + 5) / 10;
  return {to_mm(place.x), to_mm(place.y), arc() && !fails, current, aw_get_info().arc_state};
}

void WeldingCell::start(const Lines& lines) {
  open_lines(*this, lines);
  bead.clear();
  start_task(*this);
}

void WeldingCell::run_to_x(double x) {
  ASSERT_TRUE(run_until([&] { return now().x >= x; }, 20)) << log().dump();
}

void WeldingCell::run_to(aw_arc_state state) {
  ASSERT_TRUE(run_until([&] { return aw_get_info().arc_state == state; }, 20)) << int(state) << '\n' << log().dump();
}

void WeldingCell::lose_arc() {
  const auto set_failing = [this](bool failing) {
    arc_fails = failing;
    if (can) can->arc_fails = failing;
  };
  // A Modbus welder cannot report its arc, only vanish. This one comes back as it was left.
  if (modbus) {
    const int port = modbus->port();
    modbus.reset();
    modbus = port != 0 ? std::make_unique<ModbusPeer>(port) : nullptr;
    if (modbus) modbus->set(kArcRegister, 1);
  }
  set_failing(true);
  EXPECT_TRUE(run_until([] { return aw_get_info().arc_state < aw_arc_state::Ignite; }, 20)) << log().dump();
  run_for(0.05);
  set_failing(false);
}

bool WeldingCell::arc() const {
  return can ? can->arc.load() : modbus ? modbus->get(kArcRegister) != 0 : io_read_ext_do(kArcOutput);
}

bool WeldingCell::gas() const {
  return can ? can->gas.load() : modbus ? modbus->get(kGasRegister) != 0 : io_read_ext_do(kGasOutput);
}

bool WeldingCell::all_off() {
  run_for(0.05);
  return !arc() && !gas() && !io_read_ext_do(kRetractOutput);
}

std::vector<WeldingCell::Stretch> WeldingCell::stretches() const {
  std::vector<Stretch> found;
  for (bool burning = false; const Sample& sample : bead) {
    if (sample.burning && !burning) found.emplace_back(sample.x, sample.x);
    if (sample.burning) found.back().second = sample.x;
    burning = sample.burning;
  }
  return found;
}

int WeldingCell::current_at(double x) const {
  int current = -1;
  for (const Sample& sample : bead) {
    if (sample.burning && std::abs(sample.x - x) < 0.2) current = sample.current;
  }
  return current;
}

}  // namespace tesmar::test
