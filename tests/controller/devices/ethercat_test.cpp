// The network as a whole: coming up, staying in step, and telling what goes wrong.
#include <gmock/gmock.h>

#include <thread>

#include "controller/app/threads.h"
#include "controller/core/compression.h"
#include "controller/devices/ethercat/ecat_probe.h"
#include "controller/platform/host.h"
#include "controller/platform/sim/bus_settings.h"
#include "tests/controller/devices/device_rig.h"
#include "tests/support/allocation_counter.h"
#include "tests/support/controller_process.h"
#include "tests/support/log_watcher.h"

namespace tesmar::test {
namespace {

using testing::HasSubstr;

TEST(Network, IsReadyAfterThreeSecondsOfCyclesWithEverySlaveInOp) {
  DeviceRig rig;
  rig.open().cycles(998);
  bus::set_operational(3, false);
  rig.cycles(500);
  EXPECT_FALSE(ecat_all_slaves_in_op());
  bus::set_operational(3, true);
  rig.cycles(2000);
  EXPECT_FALSE(ecat_is_init_ok());
  rig.cycles(1);
  EXPECT_TRUE(ecat_is_init_ok());
  EXPECT_EQ(rig.log.dump(), "");
  EXPECT_EQ(ecat_get_debug_info().errors.working_counter, 0U) << "only counted once ready";
}

TEST(Network, FaultsAreCountedAndLoggedOnceAndLeaveItReady) {
  DeviceRig rig;
  bus::inject_frame_error(2);  // While the bus comes up: to be forgotten.
  rig.open().await_ready();
  rig.cycles(300);
  const auto pass = [&](int cycles) {
    rig.cycles(cycles);
    ecat_loop_log_msg();
    ecat_loop_log_msg();
  };

  bus::inject_frame_error(2);
  bus::shorten_working_counter(3);
  pass(300);
  EXPECT_EQ(ecat_app_get_diagnosis().errors.working_counter, 3U);
  EXPECT_EQ(ecat_app_get_diagnosis().slaves[2].error_counters[0], 1);

  bus::set_operational(4, false);
  pass(5);
  EXPECT_EQ(rig.log.text_of(102035), "ECAT slave 5 exit OP mode");
  EXPECT_FALSE(ecat_all_slaves_in_op() || ecat_app_get_diagnosis().bus_in_op || ecat_dev_read_servo(4)->operational);
  EXPECT_EQ(ecat_app_get_network().slaves[4].al_state, 4);

  bus::set_link(false);
  pass(5);
  EXPECT_FALSE(ecat_dev_read_servo(0)->online);
  bus::set_link(true);
  bus::set_operational(4, true);
  pass(5);
  EXPECT_EQ(rig.log.count(102035), 7);
  EXPECT_EQ(rig.log.count(102036), 7);
  EXPECT_EQ(rig.log.count(102037), 1);
  EXPECT_EQ(rig.log.count(102038), 1);
  EXPECT_EQ(ecat_app_get_diagnosis().errors.link_losses, 1U);
  EXPECT_EQ(ecat_app_get_diagnosis().errors.reference_clock, 5U);
  EXPECT_TRUE(ecat_is_init_ok() && ecat_all_slaves_in_op());
}

TEST(Network, ARetriedActivationGivesTheSameAxesAndPins) {
  DeviceRig rig;
  bus::fail_activations(2);
  rig.open().await_ready();
  EXPECT_EQ(rig.files.read("temp/host.log"), "shell ethercatctl restart\nshell ethercatctl restart\n");
  EXPECT_EQ(rig.log.text_of(102075), "ECAT restart 2 times in setup procedure");
  EXPECT_EQ(ecat_dev_get_servo_num(), 6);

  io_write_ext_do(0, true);
  bus::set_input_bit(6, 9, true);
  rig.cycles(1);
  EXPECT_TRUE(bus::output_bit(6, 8));
  EXPECT_TRUE(io_read_ext_di(1));
}

TEST(Network, OpensEvenIfItNeverComesUp) {
  DeviceRig rig;
  bus::fail_activations(100);
  rig.open().await_ready();
  EXPECT_EQ(rig.log.count(102014), 6);
  EXPECT_FALSE(ecat_is_init_ok());
  EXPECT_EQ(ecat_dev_get_servo_num(), 0);
  EXPECT_EQ(ecat_app_get_network().slave_count, 7) << "the pendant still sees what was found";
}

TEST(Network, ABlankSlaveIsScannedAgainAndInTheEndAccepted) {
  DeviceRig rig({{bus::plain_io_module(), {}, bus::plain_drive()}});
  rig.open().await_ready();
  EXPECT_EQ(rig.log.count(102074), 5);
  EXPECT_EQ(rig.log.text_of(102045), "ECAT unknown slave on slot 2 vid 0x0, pcode 0x0");
  EXPECT_TRUE(rig.log.has(102072)) << "the first slave has no clock";
  EXPECT_EQ(ecat_dev_get_servo_num(), 1);
}

TEST(Network, AnOverlongBusIsCutToWhatTheTablesHold) {
  std::vector slaves(33, bus::plain_drive());
  slaves.resize(70, {.vendor_id = 0x116C7, .product_code = 0x49252});
  slaves.insert(slaves.begin(), 2, slaves.back());
  DeviceRig rig({slaves});
  rig.open().await_ready();
  EXPECT_TRUE(ecat_is_init_ok());
  EXPECT_EQ(ecat_app_get_network().slave_count, 64);
  EXPECT_EQ(ecat_app_get_diagnosis().slave_count, 64);
  EXPECT_EQ(ecat_dev_get_servo_num(), 32);
  EXPECT_EQ(rig.log.count(102028), 1);
}

TEST(Network, RefusesCycleConstantsThatOutgrowItsQueues) {
  DeviceRig rig;
  ECAT_SRV_INT_FIFO_LEN = 101;
  EXPECT_FALSE(ecat_app_init());
  EXPECT_THAT(rig.log.text_of(102079), HasSubstr("ECAT_SRV_INT_FIFO_LEN"));
}

TEST(Network, TheCyclesAllocateNothing) {
  DeviceRig rig({{{.vendor_id = 0x116C7, .product_code = 0x3E0402, .axes = 1}, kEncoderModule}});
  rig.files.write("plc/plc_prg.lst", "LD X0\nOUT Y0\n");
  plc_open();
  rig.open();
  srv_setup(0, 1, 17, false, 1, 1);
  srv_set_touch_probe(0, LatchSource::DigitalInput, 0, LatchEdge::Rising);
  ecat_probe_start();

  const AllocationCounter allocations;
  for (int cycle = 0; cycle < 250; ++cycle) {
    io_sys_io_loop();
    if (cycle < 240) srv_write(0, {}, false);  // The last ones underflow.
    srv_read(0);
    plc_loop();
    rig.cycles(16);
  }
  EXPECT_EQ(allocations.count(), 0U);
}

TEST(ClockSync, TracksADriftingReferenceAlsoThroughLateWakeUps) {
  for (const double drift_ppm : {-200.0, 0.0, 35.0}) {
    bus::Description description = bus::default_description();
    description.clock_drift_ppm = drift_ppm;
    DeviceRig rig(description);
    rig.open().cycles(2000);
    const std::int64_t start_ns = sys_get_time_ns();
    const std::int64_t start_on_bus_ns = ecat_get_time_ns();

    // The steady error is the drift of one hundred cycles.
    for (int burst = 0; burst < 100; ++burst) {
      rig.clock.advance(0.001 * (burst % 30));
      rig.cycles(100);
      ASSERT_LE(std::abs(ecat_get_debug_info().clock_difference_ns), 200 + 150 * std::abs(drift_ppm)) << drift_ppm;
    }
    const double rate = static_cast<double>(ecat_get_time_ns() - start_on_bus_ns) / (sys_get_time_ns() - start_ns);
    EXPECT_NEAR((rate - 1) * 1e6, drift_ppm, 0.5);
  }
}

TEST(ClockSync, NeverMovesTheTimeBaseByMoreThanAThousandthOfACycle) {
  DeviceRig rig({.slaves = {bus::plain_drive()}, .clock_drift_ppm = 5000});
  rig.open();
  for (int cycle = 0; cycle < 2000; ++cycle) {
    const std::int32_t before = ecat_get_debug_info().time_base_ns;
    rig.cycles(1);
    ASSERT_LE(std::abs(ecat_get_debug_info().time_base_ns - before), 1001);
  }
}

TEST(LateThreads, CostOnlyTime) {
  const TempCell files;
  sys_data_init(kArmTarget);
  ecat_app_init();
  ecat_app_open();
  LogWatcher log;

  // A ramp of one count in each cycle, from a writer that is now and then later than the queue is long.
  static std::atomic<int> written;
  written = 0;
  const auto write_ramp = [](std::int64_t) {
    if (written % 160 == 80) std::this_thread::sleep_for(std::chrono::milliseconds(100));
    ecat_servo_cmd_t points;
    for (int i = 0; i < ECAT_SRV_INT_NUM; ++i) points[i].position = ++written;
    ecat_dev_write_servo(0, points, false);
  };
  std::vector<int> arrived;
  bus::observe_set_points([&](const bus::SetPoint& point) {
    if (point.node != 1 || point.position < 2 || arrived.size() == 500) return;
    arrived.push_back(point.position);
    if (point.position == 300) std::this_thread::sleep_for(std::chrono::milliseconds(100));  // Now the bus is late.
  });
  {
    Threads threads;
    threads.start({controller_tasks().front(),
                   {.name = "ramp", .pace = Task::Pace::Cycle, .period_us = 16'000, .pass = write_ramp}});
    ASSERT_TRUE(eventually([] { return written > 600; }));
    EXPECT_EQ(log.errors(), "");
  }
  ecat_app_exit();
  bus::observe_set_points({});
  ASSERT_EQ(arrived.size(), 500U);
  for (int i = 0; i < 500; ++i) ASSERT_EQ(arrived[i], i + 2);
}

TEST(Recorder, KeepsARingOfCyclesAndSavesAllOfIt) {
  DeviceRig rig;
  rig.open().enable_drives(2);
  std::vector<EcatProbeSample> samples(kEcatProbeWindow);
  const std::span<EcatProbeSample, kEcatProbeWindow> window(samples);

  rig.command(1, {.position = 5});
  ecat_probe_start();
  rig.cycles(kEcatProbeSamples);
  rig.command(1, {.position = 7, .velocity = 8, .torque = 9});
  ecat_probe_stop();
  rig.cycles(5);
  ASSERT_TRUE(ecat_probe_get(1, 0, window));
  EXPECT_THAT(window[0], testing::FieldsAre(7, 5, 8, 0, 9, 0)) << "the answer comes a cycle later";
  EXPECT_THAT(window[2], testing::FieldsAre(7, 7, 8, 8, 9, 9));
  EXPECT_EQ(window[3].target_position, 5);

  ASSERT_TRUE(ecat_probe_get(1, 29'990, window));
  EXPECT_EQ(window[9].target_position, 5);
  EXPECT_EQ(window[10].target_position, 0);
  EXPECT_TRUE(ecat_probe_get(31, 0, window));
  EXPECT_FALSE(ecat_probe_get(32, 0, window) || ecat_probe_get(0, 30'000, window) || ecat_probe_get(-1, 0, window));

  ASSERT_TRUE(ecat_probe_save("../temp/ecat.log"));
  const std::string block = rig.files.read("temp/ecat.log");
  std::vector<std::int32_t> saved(6 * 32 * 30'000);
  ASSERT_EQ(sys_decompress(std::as_bytes(std::span(block)), std::as_writable_bytes(std::span(saved))), 23'040'000U);
  EXPECT_EQ(saved[(4 * 32 + 1) * 30'000 + 2], 9);
  EXPECT_FALSE(ecat_probe_save("../nowhere/ecat.log"));
}

TEST(SimulatedBus, IsDescribedInTheCell) {
  DeviceRig rig;
  rig.files.write("local/sim.yml",
                  "ethercat:\n  slaves:\n  - {vendor: 0x88, product: 0x20000, axes: 2, positions: [5, -6]}\n"
                  "  - {vendor: 0x444543, product: 1, modules: [1, 1], inputs: 0x100}\n");
  ASSERT_EQ(platform::open(), std::nullopt);
  rig.open();
  EXPECT_EQ(ecat_dev_read_servo_pos(1), -6);
  EXPECT_TRUE(io_read_ext_di(0));

  test::LogWatcher log;
  rig.files.write("local/sim.yml", "ethercat: {slaves: [{vendor: 0x88, axes: many}, {axes: 9}]}");
  ASSERT_EQ(platform::open(), std::nullopt);
  EXPECT_THAT(log.errors(), HasSubstr("File ../local/sim.yml: ethercat.slaves[1].axes holds \"many\""));
  EXPECT_THAT(log.errors(), HasSubstr("ethercat.slaves[2].axes holds \"9\", outside 0 to 8"));

  // A drive whose count of axes is refused keeps its one axis; an integer written with decimals is read without them,
  // and said so.
  const yaml::Document bent = yaml::Document::parse(
      "ethercat: {slaves: [{axes: 9, encoder_bits: 17.5, positions: [1000.5], inputs: 0x100}]}", "sim.yml");
  const bus::Description description = bus::read_description(bent["ethercat"]);
  ASSERT_EQ(description.slaves.size(), 1);
  EXPECT_EQ(description.slaves[0].axes, 1);
  EXPECT_EQ(description.slaves[0].encoder_bits, 17);
  EXPECT_EQ(description.slaves[0].positions, std::vector<std::int32_t>{1000});
  EXPECT_EQ(description.slaves[0].inputs, 0x100);
  EXPECT_THAT(log.dump(LogLevel::Warning), HasSubstr("ethercat.slaves[1].encoder_bits holds \"17.5\""));
  EXPECT_THAT(log.dump(LogLevel::Warning), HasSubstr("ethercat.slaves[1].positions[1] holds \"1000.5\""));

  rig.files.write("local/sim.yml", "ethercat: {slaves: " + std::string(70, '['));
  ASSERT_EQ(platform::open(), std::nullopt);
  EXPECT_THAT(log.errors(), HasSubstr("File ../local/sim.yml is damaged (line 1: it is nested deeper than 64"));
  EXPECT_TRUE(rig.files.exists("local/sim.yml.bad"));
}

}  // namespace
}  // namespace tesmar::test
