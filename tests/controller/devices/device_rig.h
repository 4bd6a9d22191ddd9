/// The device layer alone on the simulated bus, in simulated time. The test plays the threads.
#pragma once

#include <string_view>
#include <vector>

#include "controller/core/clock.h"
#include "controller/core/files.h"
#include "controller/core/registers.h"
#include "controller/core/system_info.h"
#include "controller/devices/ethercat/ecat_app.h"
#include "controller/devices/io/io.h"
#include "controller/devices/plc/plc.h"
#include "controller/devices/servo/servo.h"
#include "controller/platform/sim/bus.h"
#include "tests/support/log_watcher.h"
#include "tests/support/simulated_clock.h"
#include "tests/support/temp_cell.h"

namespace tesmar::test {

namespace bus = platform::sim::bus;

/// 24 inputs and outputs, two analogue channels each way and two encoders.
inline const bus::SlaveDescription kEncoderModule{.vendor_id = 0x1234ABCD, .product_code = 0x00020001};
inline constexpr ethercat::Object kFirstEncoder{0x6020, 1};

class DeviceRig {
 public:
  explicit DeviceRig(const bus::Description& description = bus::default_description()) {
    sys_data_init(kArmTarget);
    sys_reg_init();
    bus::power_on(description);
    ecat_app_init();
    plc_init(kPlcFolder);
    io_init();
    srv_init();
  }

  ~DeviceRig() {
    io_close();
    ecat_app_exit();
  }

  /// Brings the bus up and runs until its inputs have arrived.
  DeviceRig& open() {
    ecat_app_open();
    io_open();
    wake_ns_ = ecat_get_time_ns();
    cycles(2);
    return *this;
  }

  void cycles(int count) {
    for (int i = 0; i < count; ++i) {
      wake_ns_ += ECAT_COM_TIME_IN_US * 1000;
      ecat_nanosleep_to_ns(wake_ns_);
      ecat_app_loop(wake_ns_);
    }
  }

  void await_ready() {
    for (int i = 0; i < 10'000 && !ecat_is_init_ok(); ++i) cycles(1);
    ecat_loop_log_msg();
  }

  /// Walks the first drives through their enable sequence.
  void enable_drives(int count) {
    for (int step = 0; step < 4; ++step) {
      for (int drive = 0; drive < count; ++drive) ecat_dev_servo_enable(drive);
      cycles(2);
    }
  }

  /// Gets one set-point to a drive and its answer back, and leaves the queue idle.
  void command(int drive, const EcatSetPoint& point) {
    ecat_servo_cmd_t points;
    points.fill(point);
    ecat_dev_write_servo(drive, points, true);
    cycles(3);
    ecat_dev_reset_servo(drive);
  }

  void configure_io(std::string_view yaml) {
    files.write("config/io.yml", yaml);
    io_reload();
  }

  SimulatedClock clock;
  TempCell files;
  LogWatcher log;

 private:
  std::int64_t wake_ns_ = 0;
};

}  // namespace tesmar::test
