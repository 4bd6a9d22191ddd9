#include <gmock/gmock.h>

#include "controller/core/gpio.h"
#include "controller/core/placed_files.h"
#include "controller/platform/sim/simulator.h"
#include "tests/controller/devices/device_rig.h"
#include "tests/support/programs.h"
#include "tests/support/sim_cell.h"

namespace tesmar::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

constexpr int kModule = 6;

TEST(SystemIo, TakesTheFirstEightPinsWithoutAConfiguration) {
  DeviceRig rig;
  rig.open();
  bus::set_input_bit(kModule, 2, true);
  bus::set_input_bit(kModule, 8, true);
  io_write_sys_do(kSysDoEnabled, true);
  io_write_ext_go(0, 0x81);
  rig.cycles(1);
  io_sys_io_loop();
  EXPECT_THAT(io_read_sys_all().inputs, ElementsAre(1, 0, 1, 1, 1, 1, 0, 1));
  EXPECT_EQ(io_read_ext_gi(0), 1);
  EXPECT_TRUE(io_read_ext_all().digital_inputs[0] && io_read_ext_all().digital_outputs[7]);
  EXPECT_EQ(bus::output(kModule, {0x7000, 1}), 0x8104U);
  EXPECT_FALSE(io_write_ext_di(0, false)) << "inputs on the bus cannot be forced";

  // Software may own the mode and the enabling switch, but never a stop input.
  io_set_fake(true, true);
  for (int input = 0; input < kIoSystemCount; ++input) io_write_sys_di(input, !io_read_sys_di(input));
  io_sys_io_loop();
  EXPECT_THAT(io_read_sys_all().inputs, ElementsAre(1, 1, 0, 1, 1, 1, 1, 1));
}

TEST(SystemIo, CanBeWiredToAnyPinOrToTheControllersOwn) {
  DeviceRig rig;
  rig.open();
  sys_gpio_open();
  rig.configure_io("sys_io: {enable: 1, cab_mode_pin: 12, di_4: 11, di_6: -2, do_2: 16, do_4: -1}");
  io_sys_io_loop();
  EXPECT_THAT(io_read_sys_all().inputs, ElementsAre(1, 0, 0, 0, 1, 0, 0, 1)) << "unwired stops are healthy";

  bus::set_input_bit(kModule, 10, true);
  bus::set_input_bit(kModule, 11, true);
  platform::sim::set_gpio_input(1, true);
  sys_gpio_loop();
  sys_gpio_loop();
  io_write_sys_di(kSysDiPendantEstop, false);
  io_write_sys_do(kSysDoAlarm, true);
  io_write_ext_do(15, true);  // The brake's pin: the refresh takes it back.
  rig.cycles(1);
  io_sys_io_loop();
  EXPECT_THAT(io_read_sys_all().inputs, ElementsAre(0, 0, 0, 1, 1, 1, 0, 1));
  EXPECT_TRUE(platform::sim::gpio_output(0));
  EXPECT_FALSE(io_read_ext_do(15));
  EXPECT_EQ(io_read_cab_mode(), true);
  sys_gpio_close();
}

TEST(UserIo, PinsRunThroughTheBoardsInTableOrder) {
  DeviceRig rig;
  rig.open().configure_io(R"(
    sys_io: {enable: 1}
    boards:
    - {comm_type: 0, dic: 16}
    - {comm_type: 1, dic: 16, doc: 16}
    - {comm_type: 2, dic: -5, doc: -5}
    - {comm_type: 2, dic: 32, doc: 8, aic: 1, aoc: 4, dia: 10, doa: 20, aia: 30, aoa: 1022})");
  EXPECT_TRUE(io_read_ext_di(0));
  EXPECT_EQ(io_get_ecat_di_pin(15), 15);
  EXPECT_EQ(io_get_ecat_di_pin(16), std::nullopt);

  sys_reg_write_user(11, 0b10);
  sys_reg_write_user(20, 0x8000);
  EXPECT_TRUE(io_write_ext_gi(2, 0x35) && io_write_ext_do(17, true) && io_write_ext_ai(0, 1234));
  EXPECT_TRUE(io_write_ext_ao(0, 12'000) && io_write_ext_ao(1, -5));
  EXPECT_FALSE(io_write_ext_ao(2, 1)) << "beyond the last register";
  EXPECT_FALSE(io_write_ext_do(24, true)) << "beyond the last board";
  EXPECT_EQ(sys_reg_read_user(10), 0x35);
  EXPECT_EQ(sys_reg_read_user(20), 0x8002);
  EXPECT_EQ(sys_reg_read_user(1022), 10'000);
  EXPECT_EQ(sys_reg_read_user(1023), 0);

  const UserIo all = io_read_ext_all();
  for (int point = 0; point < kIoDigitalCount; ++point) {
    ASSERT_EQ(all.digital_inputs[point], io_read_ext_di(point)) << point;
    ASSERT_EQ(all.digital_outputs[point], point == 17) << point;
  }
  EXPECT_TRUE(all.digital_inputs[33]);
  EXPECT_EQ(all.analog_inputs[0], 1234);
  EXPECT_EQ(io_get_state().online, (std::array<bool, kIoMaxBoards>{false, true, true, true}));
}

TEST(UserIo, AbsurdBoardsReadZeroAndHarmNothing) {
  DeviceRig rig;
  rig.configure_io(R"(
    boards:
    - {comm_type: 9, dic: 9}
    - {comm_type: 2, dic: 2147483647, doc: 2147483647, aic: 64, dia: 2147483647, doa: -2147483648, aia: -3}
    - {comm_type: 2, dic: 2147483647})");
  EXPECT_FALSE(io_write_ext_di(0, true) || io_write_ext_di(255, true) || io_write_ext_do(40, true));
  EXPECT_FALSE(io_write_ext_ai(2, 1));
  EXPECT_THAT(io_read_ext_all().digital_inputs, testing::Each(false));
}

TEST(UserIo, ABadNumberIsLoggedWithItsOwnMessage) {
  DeviceRig rig;
  const struct {
    int code, limit, result;
    int (*call)(int);
  } cases[] = {
      {1, 8, 0, [](int n) -> int { return io_read_sys_di(n); }},
      {2, 8, 0, [](int n) -> int { return io_write_sys_di(n, true); }},
      {3, 8, 0, [](int n) -> int { return io_read_sys_do(n); }},
      {4, 8, 0, [](int n) -> int { return io_write_sys_do(n, true); }},
      {5, 256, 0, [](int n) -> int { return io_read_ext_di(n); }},
      {6, 256, 0, [](int n) -> int { return io_write_ext_di(n, true); }},
      {7, 256, 0, [](int n) -> int { return io_read_ext_do(n); }},
      {8, 256, 0, [](int n) -> int { return io_write_ext_do(n, true); }},
      {9, 64, -1, io_read_ext_ai},
      {10, 64, 0, [](int n) -> int { return io_write_ext_ai(n, 1); }},
      {11, 64, -1, io_read_ext_ao},
      {12, 64, 0, [](int n) -> int { return io_write_ext_ao(n, 1); }},
      {13, 8, 0, [](int n) -> int { return io_read_ext_enc(n); }},
      {14, 8, 0, [](int n) -> int { return io_write_ext_enc(n, 1); }},
      {16, 32, 0, io_read_ext_gi},
      {17, 32, 0, [](int n) -> int { return io_write_ext_gi(n, 1); }},
      {18, 32, 0, io_read_ext_go},
      {19, 32, 0, [](int n) -> int { return io_write_ext_go(n, 1); }},
      {21, 8, 0, [](int n) -> int { return io_set_ext_touch_probe(n, 0, LatchEdge::Rising); }},
      {22, 256, 0, [](int n) -> int { return io_set_ext_touch_probe(0, n, LatchEdge::Rising); }},
      {23, 8, 0, [](int n) -> int { return io_read_ext_touch_probe(n).has_value(); }},
  };
  for (const auto& each : cases) {
    rig.log.clear();
    each.call(each.limit - 1);
    EXPECT_EQ(each.call(each.limit), each.result);
    EXPECT_EQ(each.call(-1), each.result);
    EXPECT_EQ(rig.log.count(105000 + each.code), 2) << each.code;
  }
}

TEST(Encoders, CountOnAcrossTheWrapAndAreLatchedAndSmoothed) {
  DeviceRig rig({{kEncoderModule, {.vendor_id = 2, .product_code = 0x13ED3052}}});
  rig.open();
  const auto read_after = [&](std::uint32_t reading) {
    bus::set_input(0, kFirstEncoder, reading);
    rig.cycles(1);
    return io_read_ext_enc(0);
  };
  EXPECT_EQ(read_after(0x7FFFFFFF), 0x7FFFFFFF);
  EXPECT_EQ(read_after(0x80000000), 0x80000000);
  EXPECT_EQ(read_after(0xFFFFFFF0), 0xFFFFFFF0);
  EXPECT_EQ(read_after(0x10), 0x100000010);

  bus::run_counter(1, {0x6000, 2}, -100'500);  // Sixteen bits, backwards.
  rig.cycles(2001);
  EXPECT_NEAR(io_read_ext_enc(2), -201'000, 1);

  ASSERT_TRUE(io_set_ext_touch_probe(0, 3, LatchEdge::Falling));
  bus::set_input_bit(0, 11, true);
  read_after(0x20);
  EXPECT_EQ(io_read_ext_touch_probe(0), std::nullopt);
  bus::set_input_bit(0, 11, false);
  read_after(0x30);
  read_after(0);
  EXPECT_EQ(io_read_ext_touch_probe(0), 0x100000030);

  rig.configure_io("enc_flt: [4]");
  for (const int expected : {100, 200, 300, 400, 400}) EXPECT_EQ(read_after(400) - 0x100000000, expected);
  rig.configure_io("enc_flt: [101]");
  EXPECT_EQ(read_after(500) - 0x100000000, 401);
}

TEST(IoConfig, IsWrittenLineByLineAndReadsBackWhateverItsTextsHold) {
  DeviceRig rig;
  io_cfg cfg{.enc_flt = {1, 2, 3, 4, 5, 6, 7, 8}, .sys_io = {1, 9, {-1, 2}, {3, 0, 0, 0, 0, 0, 0, -2}}, .retain_do = 1};
  cfg.boards[15] = {BoardKind::ModbusTcp, 1, 2, "10.0.0.1", 502, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13};
  cfg.serial_ports[7] = {"a\", baud: 1, x: \"\\", "/dev/ttySTM2", 9600, 7, 2, 'O', 0, 3};
  ASSERT_TRUE(io_save_cfg(kIoConfigPath, cfg));
  const std::string text = rig.files.read("config/io.yml");
  EXPECT_EQ(std::ranges::count(text, '\n'), 31);
  EXPECT_THAT(text, testing::StartsWith("---\nboards:\n- {comm_type: 0, "));
  EXPECT_THAT(text, HasSubstr(R"(
- {comm_type: 3, node_id: 1, scan_rate: 2, host: "10.0.0.1", port: 502, serial_port: 4, slave: 5, dic: 6, doc: 7, aic: 8, aoc: 9, dia: 10, doa: 11, aia: 12, aoa: 13}
enc_flt: [1,2,3,4,5,6,7,8]
sys_io: {enable: 1, cab_mode_pin: 9,di_1: -1,di_2: 2,di_3: 0,di_4: 0,di_5: 0,di_6: 0,di_7: 0,di_8: 0,do_1: 3,do_2: 0,do_3: 0,do_4: 0,do_5: 0,do_6: 0,do_7: 0,do_8: -2}
retain_do: 1
serial_ports:
- {name: "", serial: "", baud: 19200, dbit: 8, sbit: 1, parity: 69, mode: 1, flow: 0}
)"));
  EXPECT_THAT(text, testing::EndsWith("parity: 79, mode: 0, flow: 3}\n...\n"));

  const io_cfg loaded = io_load_cfg(kIoConfigPath);
  EXPECT_EQ(loaded.serial_ports[7].name, cfg.serial_ports[7].name);
  ASSERT_TRUE(io_save_cfg(kIoConfigPath, loaded));
  EXPECT_EQ(rig.files.read("config/io.yml"), text);

  rig.files.block_saving("config/io.yml");
  EXPECT_FALSE(io_save_cfg(kIoConfigPath, {}));
  EXPECT_TRUE(rig.log.has(105026));
  EXPECT_EQ(rig.files.read("config/io.yml"), text);
}

TEST(IoConfig, ADamagedFileIsReportedAndGivesTheDefaults) {
  DeviceRig rig;
  rig.configure_io("boards: [{comm_type: 2");
  EXPECT_TRUE(rig.log.has(105025));
  EXPECT_FALSE(io_get_state().boards_configured);
  EXPECT_EQ(io_get_serial_port(7)->baud, 19200);
  EXPECT_FALSE(io_get_serial_port(8));
}

TEST(RetainedOutputs, ComeBackAfterARestartButForThoseOfTheSystem) {
  SimCell cell(
      {.prepare = [](const TempCell& files) { files.replace("config/io.yml", "retain_do: 0", "retain_do: 1"); }});
  for (const int point : {3, 4, 200}) io_write_ext_do(point, true);
  cell.run_for(0.25);

  cell.files().replace("config/io.yml", "do_2: 0", "do_2: 5");
  bool brake_pin_rose = false;
  cell.every(0.001, [&] { brake_pin_rose |= io_get_cfg().sys_io.outputs[1] == 5 && io_read_ext_do(4); });
  cell.restart();
  cell.run_for(0.05);
  EXPECT_TRUE(bus::output_bit(kModule, 3) && io_read_ext_do(200));
  EXPECT_FALSE(brake_pin_rose);

  cell.files().replace("config/io.yml", "retain_do: 1", "retain_do: 0");
  cell.restart();
  EXPECT_FALSE(io_read_ext_do(3));
}

TEST(RetainedOutputs, ThatCannotBeSavedAreKeptAndSavedOnceTheyCanBe) {
  SimCell cell(
      {.prepare = [](const TempCell& files) { files.replace("config/io.yml", "retain_do: 0", "retain_do: 1"); }});
  cell.run_for(0.25);
  cell.files().block_saving("config/do_retain.data");
  io_write_ext_do(3, true);
  cell.run_for(0.5);
  io_write_ext_do(4, true);
  cell.run_for(0.5);
  EXPECT_EQ(cell.log().count(201143), 1) << cell.log().dump();
  EXPECT_EQ(cell.log().count(201004), 1) << "the retries and the later changes say nothing more";

  cell.files().block_saving("config/do_retain.data", false);
  cell.run_for(1.5);
  EXPECT_TRUE(cell.log().has(201144));
  cell.restart();
  cell.run_for(0.05);
  EXPECT_TRUE(io_read_ext_do(3) && io_read_ext_do(4));
}

TEST(RetainedOutputs, SetByAProgramAreKeptBeforeTheyCount) {
  SimCell cell(
      {.prepare = [](const TempCell& files) { files.replace("config/io.yml", "retain_do: 0", "retain_do: 1"); }});
  cell.run_for(0.25);
  const std::string kept = cell.files().read("config/do_retain.data");
  cell.files().block_saving("config/do_retain.data");
  for (const char* line : {"DOUT DO[12] 1", "DOUT GO[2] 16"}) {
    EXPECT_EQ(run_program(cell, {line}), failed_at(1, {201004})) << line;
  }
  // A pulse is over before a restart could need it, and so does not wait to be kept.
  EXPECT_EQ(run_program(cell, {"PULSE DO[12] T=0.1"}), ran_to_end());
  cell.run_for(0.25);
  EXPECT_FALSE(io_read_ext_do(11));
  EXPECT_EQ(cell.files().read("config/do_retain.data"), kept);

  cell.files().block_saving("config/do_retain.data", false);
  ASSERT_EQ(run_program(cell, {"DOUT DO[12] 1"}), ran_to_end());
  EXPECT_EQ(cell.files().read("config/do_retain.data")[11], '\1');
  cell.restart();
  cell.run_for(0.05);
  EXPECT_TRUE(io_read_ext_do(11));
}

// A file that a client has removed holds none of the states in force: an output set to the state that it has, as the
// PLC or a fieldbus client sets it, is kept as any other, so that the next start makes it again.
TEST(RetainedOutputs, SetToTheStateInForceAreKeptOnceAClientHasRemovedTheFile) {
  SimCell cell(
      {.prepare = [](const TempCell& files) { files.replace("config/io.yml", "retain_do: 0", "retain_do: 1"); }});
  io_write_ext_do(3, true);
  cell.run_for(0.5);
  ASSERT_EQ(cell.files().read("config/do_retain.data").substr(3, 1), "\1");
  cell.files().remove("config/do_retain.data");
  forget_removed_file("../config/do_retain.data");
  io_write_ext_do(3, true);
  cell.run_for(0.5);
  cell.restart();
  cell.run_for(0.05);
  EXPECT_TRUE(io_read_ext_do(3));
}

TEST(RetainedOutputs, AFileCutShortIsNamedAndKeptBeforeTheStatesAreSavedOverIt) {
  const std::string cut(10, '\1');
  SimCell cell({.prepare = [&](const TempCell& files) {
    files.replace("config/io.yml", "retain_do: 0", "retain_do: 1");
    files.write("config/do_retain.data", cut);
  }});
  cell.run_for(0.25);
  EXPECT_THAT(cell.log().text_of(201003),
              HasSubstr("do_retain.data is damaged (it holds 10 states, not one for each of the 256 outputs)"));
  EXPECT_EQ(cell.files().read("config/do_retain.data.bad"), cut);
  EXPECT_FALSE(io_read_ext_do(0));
  io_write_ext_do(0, true);
  cell.run_for(0.5);
  EXPECT_EQ(cell.files().read("config/do_retain.data").size(), 256U);
}

}  // namespace
}  // namespace tesmar::test
