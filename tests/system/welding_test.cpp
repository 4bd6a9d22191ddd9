// The example cell's welding program in the real controller, watched at the welder's pins as the pendant sees them.
#include <gmock/gmock.h>

#include <chrono>
#include <optional>

#include "controller/devices/io/io.h"
#include "pendant/rpc/io.h"
#include "pendant/rpc/system.h"
#include "pendant/rpc/welding.h"
#include "tests/system/modbus_client.h"
#include "tests/system/running_cell.h"

namespace tesmar::test {
namespace {

using testing::HasSubstr;
using testing::Not;

// The example welder's outputs, from 0.
constexpr int kArcOutput = 100, kRetractOutput = 102, kGasOutput = 103;

struct Welder {
  bool arc = false, gas = false;
};

Welder welder_of(const RunningCell& cell) {
  Welder welder;
  EXPECT_TRUE(rpc_io_read_do(cell.client(), kArcOutput, welder.arc) &&
              rpc_io_read_do(cell.client(), kGasOutput, welder.gas));
  return welder;
}

TEST(Welding, TheExampleProgramWeldsAndAnEmergencyStopPutsTheArcOut) {
  RunningCell cell;
  ASSERT_TRUE(rpc_sys_set_int(cell.client(), rpc_param_category_enum::ArcWelding, kAwWeldingEnabled, 1));
  ASSERT_TRUE(cell.start_program("WELD")) << cell.process().log();

  int ignitions = 0;
  bool gas_flowed = false;
  ASSERT_TRUE(eventually(
      [&, burning = false]() mutable {
        const Welder now = welder_of(cell);
        ignitions += !std::exchange(burning, now.arc) && now.arc;
        gas_flowed |= now.gas;
        return cell.program().cycles == 1;
      },
      120))
      << cell.process().log();
  rpc_aw_info_t info;
  ASSERT_TRUE(rpc_aw_get_info(cell.client(), info));
  EXPECT_EQ(ignitions, 4);  // The seam, and three tacks.
  EXPECT_TRUE(gas_flowed);
  EXPECT_GE(info.arc_time, 8U);
  EXPECT_EQ(info.arc_state, aw_arc_state::Idle);
  EXPECT_THAT(cell.process().log(), Not(HasSubstr("[error]")));

  // Again, and into the seam.
  ASSERT_TRUE(rpc_se_start(cell.client()));
  ASSERT_TRUE(eventually([&] { return welder_of(cell).arc; }, 60));
  ASSERT_TRUE(rpc_io_write_sys_di(cell.client(), kSysDiExternalEstop, false));
  // How soon is measured in simulated time beside the welding package; here only that it happens.
  EXPECT_TRUE(eventually([&] { return !welder_of(cell).arc && !welder_of(cell).gas; }));
  ASSERT_TRUE(rpc_aw_get_info(cell.client(), info));
  EXPECT_FALSE(info.arc_on);
}

// The test plays a welder: its arc-ok input, on the first point that the test can force, answers the arc command as
// the test tells it to. That command lies on the EtherCAT module's first point, where a welder is usually wired, or on
// the point of the input's own number.
constexpr int kPlayedInput = 16;

enum class Arc { Follows, Fails, Sticks };

/// A straight seam at 10 mm/s, which an I/O welder with an arc-ok input welds, without restart.
void weld_played_seam(const TempCell& files, int output) {
  files.replace("config/welder.yml", "exting_check: 200, arcoff_timeout: 0", "exting_check: 120, arcoff_timeout: 300");
  files.replace("config/welder.yml", "ign: 101,", "ign: " + std::to_string(output + 1) + ",");
  files.replace("config/welder.yml",
                "ao_pin:", "di_pin: {arc_ok: " + std::to_string(kPlayedInput + 1) + "}\n  ao_pin:");
  files.replace("config/aw.yml", "restart: {enabled: 1", "restart: {enabled: 0");
  const auto point = [](int number, double x, double z) {
    return "$LP[" + std::to_string(number) + "]=[[" + std::to_string(x) + ",250.000," + std::to_string(z) +
           ",180.000,0.000,180.000],[0.000,0.000,0.000,0.000,0.000,0.000],[0.000,0.000,0.000],0,0,0,0]\r\n";
  };
  files.write("prog/SEAM.prog",
              "MOVJ LP[1] VJ=50 ZJ=0\r\nMOVL LP[2] V=300 Z=0\r\nARCON ID=1\r\n"
              "MOVL LP[3] V=10 Z=0\r\nARCOFF\r\n" +
                  point(1, 800, 700) + point(2, 800, 600) + point(3, 860, 600));
}

struct ErrorOfTheArc {
  const char* name;
  Arc arc;
  int message;
  int output;  ///< The arc command, from 0.
};

/// The outputs of the played welder.
struct Played {
  bool arc = false, gas = false, retract = false;
  bool any() const { return arc || gas || retract; }
};

/// The user outputs as the fieldbus shows them: 16 to a register, from register 381 on.
std::optional<bool> fieldbus_output(ModbusClient& fieldbus, int output) {
  const std::optional<std::uint16_t> bits = fieldbus.read(381 + output / 16);
  return bits ? std::optional(((*bits >> output % 16) & 1) != 0) : std::nullopt;
}

// The error state switches everything off on the pass that enters it, long before the pause that the error starts
// ends with the robot at rest. So any look at the outputs after one at the state that shows the error finds them off,
// and the fieldbus, which a line controller watches, shows the arc command off while the robot still brakes.
TEST(Welding, EveryErrorOfTheArcSwitchesTheWelderOffAtOnce) {
  using Clock = std::chrono::steady_clock;
  const auto ms = [](Clock::duration duration) { return std::chrono::duration<double, std::milli>(duration).count(); };
  for (const ErrorOfTheArc& each : {ErrorOfTheArc{"the arc lost", Arc::Follows, 205039, 0},
                                    ErrorOfTheArc{"the ignition failed", Arc::Fails, 205037, 16},
                                    ErrorOfTheArc{"the arc did not go out", Arc::Sticks, 205043, 16}}) {
    SCOPED_TRACE(each.name);
    RunningCell cell([&](const TempCell& files) { weld_played_seam(files, each.output); });
    ASSERT_TRUE(rpc_sys_set_int(cell.client(), rpc_param_category_enum::ArcWelding, kAwWeldingEnabled, 1));
    ASSERT_TRUE(cell.start_program("SEAM")) << cell.process().log();
    ModbusClient fieldbus;

    bool input = false;
    std::optional<Clock::time_point> welding, fell, error, off, fieldbus_off;
    std::optional<Played> at_error;
    bool off_while_braking = false;
    ASSERT_TRUE(eventually(
        [&] {
          // The state first: what is read after it is at least as recent.
          rpc_aw_info_t info;
          Played now;
          if (!rpc_aw_get_info(cell.client(), info) || !rpc_io_read_do(cell.client(), each.output, now.arc) ||
              !rpc_io_read_do(cell.client(), kGasOutput, now.gas) ||
              !rpc_io_read_do(cell.client(), kRetractOutput, now.retract)) {
            return false;
          }
          const bool braking = cell.motion().busy;
          const std::optional<bool> shown = fieldbus_output(fieldbus, each.output);
          if (!shown) return false;
          const Clock::time_point seen = Clock::now();
          if (info.arc_state == aw_arc_state::Welding && !welding) welding = seen;
          const bool lost = each.arc == Arc::Follows && welding && seen - *welding > std::chrono::seconds(1);
          if (lost && !fell) fell = seen;
          const bool burning =
              each.arc == Arc::Sticks ? input || now.arc : each.arc == Arc::Follows && !lost && now.arc;
          if (burning != input) {
            if (!rpc_io_write_di(cell.client(), kPlayedInput, burning)) return false;
            input = burning;
          }
          if (!error && (info.arc_state == aw_arc_state::Error || info.arc_state == aw_arc_state::Paused)) {
            error = seen;
            at_error = now;
          }
          if (error && !off && !now.any()) off = seen;
          if (error && !fieldbus_off && !*shown) {
            fieldbus_off = seen;
            off_while_braking = braking;
          }
          return off && fieldbus_off && !cell.motion().busy;
        },
        60))
        << cell.process().log();

    ASSERT_TRUE(cell.await_logged());
    EXPECT_TRUE(has_line(cell.process().log(), {"[error] " + std::to_string(each.message)})) << cell.process().log();
    ASSERT_TRUE(at_error);
    EXPECT_FALSE(at_error->any()) << "arc " << at_error->arc << ", gas " << at_error->gas << ", retract "
                                  << at_error->retract;
    const std::string name = std::to_string(each.message) + "_do" + std::to_string(each.output + 1);
    if (fell) {
      // The robot brakes from the seam's speed, for some 400 ms.
      EXPECT_TRUE(off_while_braking) << "the fieldbus showed the arc on until the robot stood, "
                                     << ms(*fieldbus_off - *fell) << " ms after the arc was lost";
      RecordProperty(name + "_lost_to_error_ms", static_cast<int>(ms(*error - *fell)));
      RecordProperty(name + "_lost_to_off_ms", static_cast<int>(ms(*off - *fell)));
      RecordProperty(name + "_lost_to_fieldbus_off_ms", static_cast<int>(ms(*fieldbus_off - *fell)));
    }
    RecordProperty(name + "_error_to_off_ms", static_cast<int>(ms(*off - *error)));
  }
}

}  // namespace
}  // namespace tesmar::test
