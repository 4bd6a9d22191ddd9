#include "pendant/rpc/system.h"

#include <gmock/gmock.h>

#include "controller/core/files.h"
#include "controller/core/reboot.h"
#include "controller/core/registers.h"
#include "controller/core/settings.h"
#include "pendant/rpc/memos.h"
#include "tests/support/rpc_cell.h"

namespace tesmar::test {
namespace {

using testing::HasSubstr;

TEST(RpcSystem, Commands) {
  RpcCell cell;
  cell.files().write("temp/tool", "");
  cell.files().write("root/temp/tool", "");
  const auto run = [&](std::string_view command) { return cell.call(0, Payload(256).text(0, command)).i64(); };

  // The simulated host's paths count from its root, relative ones too, and ".." stays there.
  EXPECT_EQ(run("chmod   751  ../temp/tool ignored"), 0);
  for (const char* bad : {"chmod 644", "chmodx 644 ../temp/tool", "chmod u+x ../temp/tool", "chmod 644 ../temp/none"}) {
    EXPECT_EQ(run(bad), -1) << bad;
  }
  EXPECT_EQ(sys_file_get_mode("/temp/tool"), 0751);
  EXPECT_EQ(sys_file_get_mode("../temp/tool"), 0644);
  EXPECT_EQ(run(""), 255);
  EXPECT_EQ(run("sync"), 0);

  // A command that fills its field ends there.
  cell.call(0, Payload(300, 'y').text(0, std::string(256, 'x')));
  EXPECT_THAT(cell.files().read("temp/host.log"), HasSubstr(std::string(256, 'x') + "\n"));

  EXPECT_EQ(run("reboot"), 255);
  EXPECT_FALSE(reboot_is_due());
  EXPECT_TRUE(cell.run_until(reboot_is_due, 1.1));
}

TEST(RpcSystem, SetsTheClockAndRefusesADateThatDoesNotExist) {
  RpcCell cell;
  EXPECT_TRUE(rpc_sys_set_time(cell.client(), {2031, 5, 17, 9, 30, 0}));
  EXPECT_FALSE(rpc_sys_set_time(cell.client(), {2031, 2, 30}));
  EXPECT_TRUE(cell.log().has(201072) && cell.log().has(201073));

  const Payload time = cell.call(7);
  EXPECT_EQ(time.size(), 32);
  EXPECT_EQ(std::tuple(time.i32(0), time.i32(4), time.i32(8), time.i32(12), time.i32(24)),
            std::tuple(2031, 5, 17, 9, 6));
}

TEST(RpcSystem, TheLogIsWalkedByNumberAndTakesThePendantsRecords) {
  RpcCell cell;
  cell.call(11, Payload(296).put(32, 2).put(36, 5).text(40, "100% %s done"));

  std::uint32_t number = 0;
  std::vector<int> codes;
  for (std::optional<rpc_sys_log_info> record; rpc_sys_get_log(cell.client(), number, record) && record;) {
    codes.push_back(record->code);
  }
  EXPECT_THAT(codes, testing::Contains(201002));

  const Payload last = cell.call(10, Payload(8).put(0, number - 1));
  EXPECT_EQ(std::tuple(last.size(), last.i32(0), last.i32(4), last.i32(40), last.i32(44), last.text_at(48)),
            std::tuple(304, 1, number, 2, 5, "100% %s done"));
  EXPECT_EQ(cell.call(10, Payload(8).put(0, number)), Payload(8));
}

TEST(RpcSystem, APasswordIsChangedOnlyFromItsOwnLevelOrAbove) {
  using enum rpc_sys_user_enum;
  RpcCell cell;
  const struct {
    rpc_sys_user_enum current, target;
    bool allowed;
  } kCases[] = {{Operator, Programmer, false},
                {Programmer, Administrator, false},
                {Manufacturer, Manufacturer, false},
                {Programmer, Programmer, true},
                {Manufacturer, Administrator, true}};
  for (const auto& [current, target, allowed] : kCases) {
    ASSERT_TRUE(rpc_sys_set_user_prio(cell.client(), current));
    EXPECT_EQ(cell.call(17, Payload(1)).i32(), static_cast<int>(current));
    EXPECT_EQ(rpc_sys_set_user_pwd(cell.client(), target, "97531864"), allowed);
    EXPECT_EQ(cell.call(19, Payload(4).put(0, target)).bytes == "97531864", allowed);
  }
  EXPECT_FALSE(cell.ask(19, Payload(4)));
  EXPECT_FALSE(cell.ask(20, Payload(12)));
  EXPECT_THAT(cell.log().dump(), Not(HasSubstr("97531864")));
}

TEST(RpcSystem, StoresOnlyAValidAddress) {
  RpcCell cell;
  const auto set = [&](Ipv4Address first) {
    return cell.call(30, Payload(24).put(0, first).put(16, Ipv4Address{10, 0, 0, 9})).i64();
  };
  EXPECT_EQ(set({192, 168, 1, 0}), 0);
  EXPECT_FALSE(cell.log().has(201096));
  EXPECT_EQ(set({192, 168, 1, 7}), 1);
  EXPECT_TRUE(cell.log().has(201096));
  EXPECT_EQ(main_get_sys_ip(), (InterfaceAddresses{{{192, 168, 1, 7}, {}, {10, 0, 0, 9}}}));

  cell.restart();
  EXPECT_EQ(cell.call(23), Payload(32).put(0, 1).put(8, Ipv4Address{192, 168, 1, 7}));
}

TEST(RpcSystem, DescribesTheController) {
  RpcCell cell;
  const Payload info = cell.call(31, Payload(8));
  EXPECT_EQ(std::tuple(info.size(), info.i32(0), info.text_at(40), info.text_at(104)),
            std::tuple(200, 1001, "1.5.0(23010617)", "0"));
}

TEST(RpcSystem, RegistersOfBothBanks) {
  RpcCell cell;
  for (const auto& [read, read_own] : {std::pair(36, &sys_reg_read_sys), std::pair(39, &sys_reg_read_user)}) {
    const int read_block = read + 1, write = read + 2;
    EXPECT_EQ(cell.call(write, Payload(8).put(0, 1023).put<std::int16_t>(4, -read)).i32(), 1);
    EXPECT_EQ(cell.call(write, Payload(8).put(0, 1024)).i32(), 0);
    EXPECT_EQ(read_own(1023), 0x10000 - read);
    EXPECT_EQ(cell.call(read, Payload(4).put(0, 1023)), Payload(4).put<std::int16_t>(0, -read));
    EXPECT_EQ(cell.call(read_block, Payload(4).put(0, 1022)), Payload(256).put<std::int16_t>(2, -read));
    EXPECT_EQ(cell.call(read_block, Payload(4).put(0, -1)), Payload(256));
  }
}

TEST(RpcSystem, NamedValuesGoToTheirCategory) {
  using enum rpc_param_category_enum;
  RpcCell cell;
  const auto named = [](std::size_t size, int category, std::string_view key) {
    return Payload(size).put(0, category).text(4, key);
  };
  EXPECT_TRUE(cell.ask(53, named(264, 0, "role").put(260, 2)));
  EXPECT_FALSE(cell.ask(53, named(264, 0, "role").put(260, 7)));
  EXPECT_TRUE(cell.ask(53, named(264, 2, "role").put(260, 5)));
  EXPECT_EQ(cell.call(52, named(260, 0, "role")).i32(), 2);
  EXPECT_EQ(cell.call(52, named(260, 2, "role")).i32(), 0);

  const std::string longest(4095, 't');
  EXPECT_EQ(cell.call(49, named(516, 2, "key").text(260, "string")).i32(), 1);
  EXPECT_TRUE(rpc_sys_set_text(cell.client(), Pendant, "key", longest + "cut"));
  cell.restart();
  std::string value;
  EXPECT_TRUE(rpc_sys_get_string(cell.client(), Pendant, "key", value) && value == "string");
  EXPECT_TRUE(rpc_sys_get_string(cell.client(), Settings, "key", value) && value.empty());
  EXPECT_EQ(cell.call(50, named(260, 2, "key")), Payload(4096).text(0, longest));
}

TEST(RpcMemos, EveryTableHasItsOwnIdsSizeAndFile) {
  RpcCell cell;
  const struct {
    const char* file;
    int get, set, entries;
  } kTables[] = {{"GB", 4054, 4055, 1000},  {"GI", 4010, 4011, 1000},   {"GD", 4012, 4013, 1000},
                 {"GP", 4014, 4015, 500},   {"GS", 4016, 4017, 128},    {"GTOOL", 4018, 4019, 64},
                 {"GUSER", 4020, 4021, 64}, {"GLOAD", 4022, 4023, 64},  {"DI", 4024, 4025, 256},
                 {"DO", 4026, 4027, 256},   {"AI", 4028, 4029, 64},     {"AO", 4030, 4031, 64},
                 {"ENC", 4037, 4038, 8},    {"GCLOCK", 4043, 4044, 64}, {"INTERFERENCE", 4035, 4036, 31}};
  for (const auto& [file, get, set, entries] : kTables) {
    SCOPED_TRACE(file);
    const std::string memo = std::string(file).append(48, '.').substr(0, 48);  // It fills its field.
    EXPECT_EQ(cell.call(set, Payload(56).put(0, entries - 1).text(8, memo)).i64(), 1);
    EXPECT_EQ(cell.call(set, Payload(56).put(0, 1000).text(8, memo)).i64(), 0);
    EXPECT_EQ(cell.call(get, Payload(8)).bytes.substr(48 * (entries - 1)), memo);
    EXPECT_THAT(cell.files().read("prog/" + std::string(file) + ".memo"), HasSubstr(memo));
  }

  rpc_main_memo_gp_half half;
  EXPECT_TRUE(rpc_main_memo_gp_set(cell.client(), 503, "pick"));
  EXPECT_TRUE(rpc_main_memo_gp_get_half(cell.client(), half, 1) && half[3].view() == "pick");
}

TEST(RpcMemos, AClientOfVersion14GetsFourBytesOfTheNumericTables) {
  RpcCell cell;
  for (const auto& [id, size] : {std::pair(4054, 4), {4010, 4}, {4012, 4}, {4016, 6144}}) {
    cell.raw().send(RawFrame{id, Payload(1), 0x00040101}.bytes());
    EXPECT_EQ(cell.raw().receive()->payload.size(), size);
  }
}

}  // namespace
}  // namespace tesmar::test
