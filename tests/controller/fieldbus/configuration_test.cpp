// reg.yml, the mappings, the retained registers, and the RPC of both configurations.
#include <gmock/gmock.h>

#include <chrono>
#include <future>

#include "controller/core/kept_values.h"
#include "controller/core/registers.h"
#include "controller/fieldbus/registers/retained_registers.h"
#include "controller/fieldbus/remote/remote_app.h"
#include "controller/script/engine/data.h"
#include "pendant/rpc/fieldbus.h"
#include "pendant/rpc/files.h"
#include "pendant/rpc/remote.h"
#include "tests/controller/fieldbus/helpers.h"
#include "tests/support/motion_rig.h"
#include "tests/support/programs.h"
#include "tests/support/rpc_cell.h"

namespace tesmar::test {
namespace {

using testing::HasSubstr;
using enum rpc_mapping_type_enum;

std::string repeated(std::string_view text, int times) {
  std::string all;
  while (times-- > 0) all += text;
  return all;
}

TEST(RegisterFile, IsWrittenInItsFixedForm) {
  const TempCell cell;
  cell.write("config/reg.yml",
             R"({mappings: {enabled: 1, text: "5,100,10,1, 1,2,3"}, progs: [{id: 9, prog: 'a"b\c'}]})");
  register_cfg_t cfg;
  ASSERT_TRUE(register_task_load_cfg(kRegisterConfigPath, cfg));
  ASSERT_TRUE(register_task_save_cfg(kRegisterConfigPath, cfg));

  std::string expected = "---\nretain_mem: 0\nversion: 0\ntimeout: 10000\nprogs:\n- {id: 1, prog: \"a\\\"b\\\\c\"}\n";
  for (int id = 2; id <= 16; ++id) expected += "- {id: " + std::to_string(id) + ", prog: \"\"}\n";
  expected += "mappings: {enabled: 1, text: \"100,5,10,3,0,0,3,0" + repeated(",0,0,0,0", 98) + "\"}\n";
  expected +=
      "comm:\n"
      "  modbus: {enabled: 0, type: 0, port: 502, start_register: 0, serial_port: 0}\n"
      "  s7: {enabled: 0, rack: 0, slot: 1, host: \"0.0.0.0\"}\n"
      "  eip: {enabled: 0}\n"
      "...\n";
  EXPECT_EQ(cell.read("config/reg.yml"), expected);
}

TEST(RegisterFile, AByteThatDoesNotFitIsRefusedWithItsRange) {
  SimCell cell({.prepare = [](const TempCell& files) {
    files.write("config/reg.yml", "retain_mem: 256\nversion: -1\nmappings: {enabled: 1}");
  }});
  register_cfg_t cfg;
  ASSERT_TRUE(register_task_load_cfg(kRegisterConfigPath, cfg));
  EXPECT_EQ(std::tuple(int{cfg.retain_mem}, static_cast<int>(cfg.version), int{cfg.mappings_enabled}),
            std::tuple(0, 0, 1));
  EXPECT_THAT(cell.log().dump(), testing::HasSubstr("retain_mem holds \"256\", outside 0 to 255"));
}

TEST(RegisterFile, TakesAMappingTextOfAnyLength) {
  const TempCell cell;
  cell.write("config/reg.yml", "mappings: {text: \"" + repeated("-2147483648,", 500) + "\"}");
  register_cfg_t cfg, again;
  ASSERT_TRUE(register_task_load_cfg(kRegisterConfigPath, cfg) && register_task_save_cfg(kRegisterConfigPath, cfg) &&
              register_task_load_cfg(kRegisterConfigPath, again));
  EXPECT_EQ(again.mappings[99].count, INT32_MIN);
}

TEST(RegisterFile, AMappingTextWithAnItemThatIsNoIntegerIsRefusedWhole) {
  for (const char* item : {"abc", "1.5", "0x1p4", "1e400"}) {
    SCOPED_TRACE(item);
    const std::string text = std::string("mappings: {enabled: 1, text: \"5,100,10,1,") + item + ",2,3,0\"}\n";
    SimCell cell({.prepare = [&](const TempCell& files) { files.write("config/reg.yml", text); }});
    EXPECT_EQ(register_task_get_cfg().mappings[0].count, register_cfg_t{}.mappings[0].count);
    EXPECT_THAT(cell.log().dump(),
                testing::HasSubstr(std::string("File ../config/reg.yml: mappings.text holds no usable "
                                               "value (its item 5, \"") +
                                   item + "\", is no integer); it is not used"));
    EXPECT_EQ(cell.files().read("config/reg.yml.bad"), text);
  }
}

TEST(RegisterFile, TheOldFileGoesOnlyOnceTheNewOneIsWritten) {
  SimCell cell({.prepare = [](const TempCell& files) {
    files.remove("config/reg.yml");
    files.write("config/mb.yml", "{enabled: 0, start_register: 100, timeout: 7, progs: [{prog: OLD}]}");
    files.block_saving("config/reg.yml");
  }});
  EXPECT_TRUE(cell.log().has(201089));
  EXPECT_TRUE(cell.files().exists("config/mb.yml"));

  cell.files().block_saving("config/reg.yml", false);
  cell.restart();
  EXPECT_FALSE(cell.files().exists("config/mb.yml"));
  cell.restart();
  const register_cfg_t cfg = register_task_get_cfg();
  EXPECT_EQ(cfg.modbus.start_register, 100);
  EXPECT_EQ(cfg.timeout, 7);
  EXPECT_EQ(cfg.progs[0], "OLD");

  cell.files().write("config/reg.yml", "timeout: [");
  cell.restart();
  EXPECT_TRUE(cell.log().has(201088));
  EXPECT_EQ(register_task_get_cfg().timeout, 10000);
}

void map(SimCell& cell, const std::vector<RegisterMapping>& mappings) {
  configure(cell, [&](register_cfg_t& cfg) {
    cfg.mappings_enabled = 1;
    cfg.mappings = {};
    std::ranges::copy(mappings, cfg.mappings.begin());
  });
}

TEST(Mappings, CopyInEveryDirection) {
  SimCell cell;
  se_data_set_B(1, true);
  se_data_set_I(998, -70000);
  se_data_set_D(4, 2.5);
  sys_reg_write_user(20, 0xFF01);
  set_reals(kUser + 30, {1.5, -3});
  map(cell, {{51, 0, 1, SrToR},
             {51, 2047, 1, SrToX3},
             {20, 1000, 1, RToSr},
             {1, 10, 2, BToR},
             {999, 12, 1, IToR},
             {4, 1020, 2, DToR},
             {20, 7, 1, RToB},
             {20, 7, 1, RToI},
             {30, 7, 2, RToD}});

  EXPECT_EQ(reg(kUser + 0), 601);
  EXPECT_EQ(sys_reg_lock().registers_x3[2047], 601);
  EXPECT_EQ(reg(1000), 0xFF01);
  EXPECT_EQ(reg(kUser + 11), 1);
  EXPECT_EQ(reg(kUser + 12), -70000 & 0xFFFF);
  EXPECT_EQ(real(kUser + 1022), 2.5);
  EXPECT_EQ(global_value("B[7]"), 1);
  EXPECT_EQ(global_value("I[7]"), -255);
  EXPECT_EQ(global_value("D[8]"), -3);
}

TEST(Mappings, ThatReachOutsideAreSkipped) {
  SimCell cell;
  configure(cell, [](register_cfg_t& cfg) { cfg.version = RegisterLayout{2}; });  // Nothing else writes a register.
  se_data_set_I(999, 5);
  se_data_set_D(0, 0.1);
  sys_reg_write_user(0, 9);
  const RegisterBank before = sys_reg_lock().registers;
  map(cell, {{1000, 1, 1, IToR},
             {0, 1, 1, IToR},
             {1, 1023, 1, DToR},
             {0, 1000, 1, RToI},
             {0, 1023, 2, RToSr},
             {-1, 1, 5, SrToR},
             {1, 1, INT32_MAX, SrToR},
             {INT32_MAX, 1, 2, RToSr},
             {1, 1, 1 << 30, RToD},
             {0, 1, 1, RFromSr},
             {0, 1, 1, MappingType{10}},
             {0, 1, -1, SrToR}});
  cell.run_for(0.6);
  EXPECT_EQ(sys_reg_lock().registers, before);
  EXPECT_EQ(global_value("I[1000]"), 5);
}

TEST(RetainedRegisters, SurviveARestartAndAFailedSave) {
  SimCell cell({.prepare = [](const TempCell& files) { files.write("config/reg.yml", "retain_mem: 1"); }});
  command(cell, kUser + 100, 5);
  EXPECT_FALSE(cell.files().exists("config/reg_retain.data"));

  cell.files().block_saving("config/reg_retain.data");
  command(cell, kUser + 99, 0x1234);
  cell.run_for(3);
  EXPECT_EQ(std::tuple(cell.log().count(201004), cell.log().count(201143)), std::tuple(1, 1)) << cell.log().dump();
  EXPECT_EQ(reg(kUser + 99), 0x1234);

  // The retry of the kept values writes it, and the register task's pass leaves it to the retry.
  cell.files().block_saving("config/reg_retain.data", false);
  retained_registers_save_changes();
  EXPECT_FALSE(cell.files().exists("config/reg_retain.data"));
  retry_kept_saves();
  EXPECT_EQ(cell.files().read("config/reg_retain.data"), std::string(198, '\0') + "\x34\x12");
  cell.run_for(2);
  EXPECT_EQ(std::tuple(cell.log().count(201004), cell.log().count(201143), cell.log().count(201144)),
            std::tuple(1, 1, 1));

  cell.restart();
  EXPECT_EQ(reg(kUser + 99), 0x1234);
  EXPECT_EQ(reg(kUser + 100), 0);
}

TEST(RetainedRegisters, WrittenByAProgramOrThePendantAreKeptBeforeTheyCount) {
  RpcCell cell({.prepare = [](const TempCell& files) { files.write("config/reg.yml", "retain_mem: 1"); }});
  cell.files().block_saving("config/reg_retain.data");
  for (const char* line : {"R[3] = 7", "R[3.2] = 1", "CONVD2R R[3] 1.5 ENDIAN=BE"}) {
    EXPECT_EQ(run_program(cell, {line}), failed_at(1, {201004})) << line;
  }
  EXPECT_EQ(cell.call(41, Payload(8).put(0, 4).put(4, std::int16_t{9})).i32(), 0);
  cell.run_for(1.1);
  EXPECT_EQ(std::pair(reg(kUser + 3), reg(kUser + 4)), std::pair(0, 0));
  // Beyond the kept ones a write goes through.
  EXPECT_EQ(run_program(cell, {"R[100] = 5"}), ran_to_end());

  cell.files().block_saving("config/reg_retain.data", false);
  EXPECT_EQ(run_program(cell, {"R[3] = 7", "R[3.5] = 1"}), ran_to_end());
  EXPECT_EQ(cell.call(41, Payload(8).put(0, 4).put(4, std::int16_t{9})).i32(), 1);
  EXPECT_EQ(cell.files().read("config/reg_retain.data").substr(6, 4), std::string("\x17\0\x09\0", 4));
  cell.restart();
  EXPECT_EQ(std::tuple(reg(kUser + 3), reg(kUser + 4), reg(kUser + 100)), std::tuple(0x17, 9, 0));
}

/// A keeper whose write first lets the register task's pass run wherever the keeping's lock allows it. Where the
/// register was written only after the lock was let go, the pass found the old value unlike the new one saved, and
/// saved the old one over it; under the lock the pass waits, and then finds nothing to save.
bool keep_with_a_pass_before_the_write(int first, std::span<const std::uint16_t> values, const RegisterWrite& write) {
  std::future<void> pass;
  const bool kept = retained_registers_keep(first, values, [&] {
    pass = std::async(std::launch::async, retained_registers_save_changes);
    pass.wait_for(std::chrono::milliseconds(200));
    return write();
  });
  if (pass.valid()) pass.wait();
  return kept;
}

TEST(RetainedRegisters, AWriteAnsweredIsNotSavedOverByThePassThatFollowsIt) {
  RpcCell cell({.prepare = [](const TempCell& files) { files.write("config/reg.yml", "retain_mem: 1"); }});
  EXPECT_EQ(cell.call(41, Payload(8).put(0, 6).put(4, std::int16_t{6227})).i32(), 1);
  sys_reg_set_keeper(keep_with_a_pass_before_the_write);
  EXPECT_EQ(cell.call(41, Payload(8).put(0, 6).put(4, std::int16_t{6228})).i32(), 1);
  EXPECT_EQ(cell.files().read("config/reg_retain.data").substr(12, 2), "\x54\x18");
  EXPECT_EQ(run_program(cell, {"R[6.1] = 1"}), ran_to_end());
  EXPECT_EQ(cell.files().read("config/reg_retain.data").substr(12, 2), "\x55\x18");
  cell.restart();
  EXPECT_EQ(reg(kUser + 6), 6229);
}

// A file that a client has removed holds none of the values in force: a write of the value that a register holds
// already, as a Modbus client makes it, is kept as any other, so that the next start reads what was answered.
TEST(RetainedRegisters, AWriteOfTheValueInForceIsKeptOnceAClientHasRemovedTheFile) {
  RpcCell cell({.prepare = [](const TempCell& files) { files.write("config/reg.yml", "retain_mem: 1"); }});
  command(cell, kUser + 7, 0x55);
  ASSERT_EQ(cell.files().read("config/reg_retain.data").substr(14, 2), std::string("\x55\0", 2));
  ASSERT_TRUE(rpc_sys_remove_file(cell.client(), rpc_sys_folder_enum::Config, "reg_retain.data"));
  command(cell, kUser + 7, 0x55);
  cell.restart();
  EXPECT_EQ(reg(kUser + 7), 0x55);
}

Payload register_record() {
  Payload record(3096);
  record.text(0, "\1\1\1").put(4, 2500).text(16 + 88 * 15, "LAST").text(3072, "127.0.0.1");
  for (const int offset : {3000, 3004, 3008, 3020, 3028, 3032, 3060, 3064}) record.put(offset, offset);
  return record.put(3012, 9).put(3016, 1).put(3056, 1).put(3088, 1);
}

Payload remote_record() {
  Payload record(3024);
  record.put(0, 2).put(4, 2).put(40, 0.25).text(48, "MAIN").put(3016, 0.3F);
  for (int offset = 8; offset < 40; offset += 4) record.put(offset, offset);
  record.put(3008, 7).put(3012, 9).put(128 + 60, 1).text(192 + 1200, "JOB").text(1728 + 1200, "CLEAN");
  return record.put(1472 + 60, 50).put(1536 + 60, 51).put(1600 + 60, 1).put(1664 + 60, 3);
}

TEST(FieldbusRpc, BothConfigurationsTravelWholeAndSurviveARestart) {
  RpcCell cell;
  EXPECT_EQ(cell.call(4045, register_record()).i64(), 1);
  EXPECT_EQ(cell.call(4032, remote_record()).i64(), 1);
  EXPECT_TRUE(cell.log().has(201090));
  EXPECT_THAT(cell.files().read("config/reg.yml"),
              HasSubstr("3000,3004,3008,9\"}\ncomm:\n"
                        "  modbus: {enabled: 1, type: 0, port: 3028, start_register: 3020, serial_port: 3032}\n"
                        "  s7: {enabled: 1, rack: 3060, slot: 3064, host: \"127.0.0.1\"}\n  eip: {enabled: 1}"));
  const std::string remote = cell.files().read("config/remote.yml");
  EXPECT_THAT(remote, HasSubstr("di: {clear: 12, enable: 8, start: 16, pause: 20, close: 7, pptomain: 9}\n"
                                "do: {error: 24, enabled: 28, loaded: 32, running: 36}\n"));
  EXPECT_THAT(remote, HasSubstr(R"({id: 16, enable: 1, program: "JOB", di: 50, do: 51, ext_enable: 1, ext_cnt: 3, )"
                                R"(ext_prog: "CLEAN"})"));

  cell.restart();
  EXPECT_EQ(cell.call(4046), register_record());
  EXPECT_EQ(cell.call(4033, Payload(1)), remote_record());
}

TEST(FieldbusRpc, ARefusedOrUnsavedConfigurationChangesNothing) {
  RpcCell cell;
  const Payload registers = cell.call(4046), remote = cell.call(4033, Payload(1));
  const auto expect_refusals = [&] {
    EXPECT_EQ(cell.call(4045, register_record()).i64(), 0);
    EXPECT_EQ(cell.call(4032, remote_record()).i64(), 0);
    EXPECT_EQ(cell.call(4046), registers);
    EXPECT_EQ(cell.call(4033, Payload(1)), remote);
  };
  for (const char* file : {"config/reg.yml", "config/remote.yml"}) cell.files().block_saving(file);
  expect_refusals();
  EXPECT_TRUE(cell.log().has(201091) && cell.log().has(201046));
  EXPECT_TRUE(rpc_register_comm_restart(cell.client(), 0));

  for (const char* file : {"config/reg.yml", "config/remote.yml"}) cell.files().block_saving(file, false);
  ASSERT_TRUE(switch_drives_on(cell));
  expect_refusals();
  EXPECT_FALSE(rpc_register_comm_restart(cell.client(), 0));
  EXPECT_EQ(cell.log().count(201015), 3);
}

TEST(FieldbusRpc, ReportsClientsAndCounts) {
  RpcCell cell;
  EXPECT_EQ(cell.call(4048), Payload(200));
  configure(cell, [](register_cfg_t& cfg) { cfg.s7.enabled = cfg.eip.enabled = 1; });
  const Peer modbus(cell, 1502), s7(cell, 102, Peer::Kind::Tcp, "127.0.0.9", 0x1234);
  ASSERT_TRUE(cell.run_in_real_time_until([&] { return cell.log().has(201076) && cell.log().has(110009); }));
  EXPECT_EQ(cell.call(4048).i64(), 1);
  EXPECT_EQ(cell.call(4048).text_at(16), "127.0.0.1");
  EXPECT_EQ(cell.call(4049), Payload(144).put(0, 1).put(4, 1).put(8, 10).put(16, 0x34120002).put(20, 0x0900007F));
  EXPECT_EQ(cell.call(4058), Payload(144).put(0, 1).put(8, 10));

  for (const auto& [task, count] : {std::pair{15, 4}, {16, 5}, {-1, 5}, {15, -1}}) {
    EXPECT_TRUE(rpc_remote_set_task_exe_count(cell.client(), task, count));
  }
  EXPECT_EQ(cell.call(4034, Payload(1)), Payload(256).put(60, 4));
  EXPECT_TRUE(rpc_remote_reset_task_exe_count(cell.client()));
  EXPECT_EQ(cell.call(4034, Payload(1)), Payload(256));
}

}  // namespace
}  // namespace tesmar::test
