// The share of their periods that the EtherCAT cycle and the PLC scan take, in the example cell. The EtherCAT figure
// includes the simulated bus. The best round counts, so that a busy machine does not spoil the result.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>

#include "controller/core/files.h"
#include "controller/core/format.h"
#include "controller/core/system_info.h"
#include "controller/devices/ethercat/ecat_app.h"
#include "controller/devices/ethercat/ecat_probe.h"
#include "controller/devices/ethercat/ecat_servo.h"
#include "controller/devices/io/io.h"
#include "controller/devices/plc/plc.h"
#include "tests/support/temp_cell.h"

namespace tesmar {
namespace {

constexpr int kRounds = 1000;

/// Each round is `prepare`, untimed, and a motion cycle's worth of passes.
bool within_share(const char* name, double period_us, double limit_percent, auto prepare, auto pass) {
  double best_us = period_us;
  for (int round = 0; round < kRounds; ++round) {
    prepare();
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < ECAT_SRV_INT_NUM; ++i) pass();
    const std::chrono::duration<double, std::micro> taken = std::chrono::steady_clock::now() - start;
    best_us = std::min(best_us, taken.count() / ECAT_SRV_INT_NUM);
  }
  const double percent = 100 * best_us / period_us;
  std::printf("%-40s %6.2f us, %.3f %% of its period (at most %g %%)\n", name, best_us, percent, limit_percent);
  return percent <= limit_percent;
}

bool ethercat_cycle_is_cheap() {
  ecat_probe_start();
  std::int64_t wake_ns = ecat_get_time_ns();
  const auto feed_drives = [] {
    for (int drive = 0; drive < ecat_dev_get_servo_num(); ++drive) {
      ecat_dev_servo_enable(drive);
      ecat_dev_write_servo(drive, {}, false);
    }
  };
  return within_share("EtherCAT cycle, 6 drives and 1 module", ECAT_COM_TIME_IN_US, 2, feed_drives,
                      [&] { ecat_app_loop(wake_ns += ECAT_COM_TIME_IN_US * 1000); }) &&
         ecat_dev_read_servo(5).value().enabled;
}

bool plc_scan_is_cheap(const test::TempCell& cell) {
  std::string program;
  for (int rung = 0; rung < 125; ++rung) {
    program += format_text("LD X%o\nORP M%d\nANI SM%d\nMPS\nOUT Y%o\nMPP\nTMR T%d K5\nOUT M%d\n", rung, rung, rung,
                           2 * rung, rung % 60, 300 + rung);
  }
  cell.write("plc/plc_prg.lst", program);
  return plc_reopen() && within_share(
                             "PLC scan, 1000 instructions", PLC_LOOP_CYCLE_IN_MS * 1000, 1, [] {}, plc_loop);
}

}  // namespace
}  // namespace tesmar

int main() {  // NOLINT(bugprone-exception-escape): a cell that cannot be laid out ends the run.
  using namespace tesmar;
  const test::TempCell cell(test::TempCell::Content::Example);
  if (!(ecat_app_init() && plc_init(kPlcFolder) && io_init() && ecat_app_open() && io_open())) return 1;
  const bool ethercat = ethercat_cycle_is_cheap();
  const bool plc = plc_scan_is_cheap(cell);
  return ethercat && plc ? 0 : 1;
}
