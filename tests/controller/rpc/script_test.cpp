#include <gmock/gmock.h>

#include <numbers>

#include "controller/script/engine/data.h"
#include "controller/script/engine/files.h"
#include "pendant/rpc/script_programs.h"
#include "pendant/rpc/script_run.h"
#include "pendant/rpc/script_variables.h"
#include "tests/support/rpc_cell.h"

namespace tesmar::test {
namespace {

using testing::ElementsAre;
using testing::UnorderedElementsAre;

Payload name(std::size_t size, std::string_view program) { return Payload(size).text(0, program); }
Payload block(int first, int count) { return Payload(8).put(0, first).put(4, count); }

class RpcScript : public testing::Test {
 protected:
  RpcScript() { EXPECT_TRUE(rpc_se_file_del_all(client)); }

  void write_program(std::string_view program, const std::vector<std::string>& lines) {
    ASSERT_TRUE(rpc_se_file_new(client, program));
    for (int i = 0; i < std::ssize(lines); ++i) ASSERT_TRUE(rpc_se_file_insert_ins(client, program, i, lines[i]));
  }

  std::vector<std::string> programs() {
    std::vector<std::string> names;
    EXPECT_TRUE(rpc_se_file_get_file_list(client, names));
    return names;
  }

  RpcCell cell;
  Client* client = cell.client();
};

TEST_F(RpcScript, ProgramsAreCreatedCopiedRenamedAndDeleted) {
  write_program("a", {"SET I[3] 1"});
  EXPECT_FALSE(rpc_se_file_new(client, "a"));
  EXPECT_EQ(cell.call(3021, name(88, "a").text(40, "first")).i64(), 1);
  EXPECT_EQ(cell.call(3011, name(80, "a").text(40, "b")).i64(), 1);
  EXPECT_EQ(cell.call(3009, name(80, "a").text(40, "c")).i64(), 1);
  EXPECT_EQ(cell.call(3083, name(44, "d").put(40, 1)).i64(), 1);
  EXPECT_THAT(programs(), UnorderedElementsAre("b", "c", "d"));
  EXPECT_EQ(cell.call(3008).i32(4000), 3);
  EXPECT_EQ(cell.call(3020, name(40, "b")), Payload(56).text(0, "first").put(48, 1));
  EXPECT_GT(cell.call(3013, name(40, "d")).i64(), 1);
  EXPECT_EQ(cell.call(3022, name(40, "b")).i32(32), cell.call(7).i32(0));

  EXPECT_TRUE(rpc_se_file_del(client, "b"));
  for (const int id : {3003, 3005, 3012, 3013, 3014, 3015, 3019, 3020, 3022, 3029, 3065}) {
    const Payload reply = cell.call(id, name(48, "b"));
    EXPECT_EQ(reply, Payload(reply.size())) << id;
  }
}

TEST_F(RpcScript, AChangeIsAnsweredAsDoneOnlyOnceItsFileHoldsIt) {
  write_program("a", {"MOVDONE"});
  const Payload insert = Payload(304).text(0, "a").put(40, 1).text(48, "WAIT T=1");
  const struct {
    int id;
    Payload request;
    const char* file;
    int retry = 0;  ///< The call that stores it then, when it is another.
  } cases[] = {
      {3032, Payload(8).put(0, 4).put(4, 77), "prog/GI.data"},
      {3034, Payload(16).put(0, 4).put(8, 2.5), "prog/GD.data"},
      {3087, Payload(8).put(0, 4).put(4, std::uint8_t{1}), "prog/GB.data"},
      {3056, Payload(8).put(0, 2), "prog/GlobalTUL.data"},
      {3017, insert, "prog/a.prog"},
      {3019, name(40, "a"), "prog/a.prog"},
      {3010, name(40, "b"), "prog/b.prog", 3005},
  };
  for (const auto& [id, request, file, retry] : cases) {
    cell.files().block_saving(file);
    cell.log().clear();
    EXPECT_EQ(cell.call(id, request).i64(), 0) << id;
    EXPECT_THAT(cell.log().text_of(108'003), testing::HasSubstr("failed")) << id;
    cell.files().block_saving(file, false);
    // The change stays in force, and the next call that finds the disk working stores it.
    EXPECT_EQ(cell.call(retry ? retry : id, request).i64(), 1) << id;
    EXPECT_TRUE(cell.files().exists(file)) << id;
  }
  EXPECT_THAT(cell.files().read("prog/GI.data"), testing::HasSubstr("I[5]=77"));
}

TEST_F(RpcScript, ANameCannotLeaveTheProgramFolder) {
  write_program("a", {});
  for (const int id : {3009, 3011}) EXPECT_EQ(cell.call(id, name(80, "a").text(40, "../out")).i64(), 0);
  for (const int id : {3010, 3083}) EXPECT_EQ(cell.call(id, name(44, "../out")).i64(), 0);
  EXPECT_THAT(programs(), ElementsAre("a"));
  EXPECT_FALSE(cell.files().exists("out.prog"));
}

TEST_F(RpcScript, LinesAreEditedAndReadInBlocks) {
  std::vector<std::string> lines;
  for (int i = 0; i < 120; ++i) lines.push_back("SET I[1] " + std::to_string(i));
  write_program("p", lines);
  EXPECT_EQ(cell.call(3016, name(304, "p").put(40, 119).text(48, "SET I[3] 1")).i64(), 1);
  EXPECT_EQ(cell.call(3018, name(48, "p").put(40, 0)).i64(), 1);
  EXPECT_EQ(cell.call(3014, name(48, "p")), Payload(264).text(0, lines[1]).put(256, 1));

  const auto read = [&](int first, int count) { return cell.call(3015, name(48, "p").put(40, first).put(44, count)); };
  EXPECT_EQ(read(117, 2), Payload(25608).text(0, lines[118]).text(256, "SET I[3] 1").put(25600, 1));
  for (const auto& [first, count] : {std::pair(117, 3), {0, 101}, {-1, 1}, {0, -1}, {INT32_MAX, 100}}) {
    EXPECT_TRUE(read(first, count) == Payload(25608)) << first << ' ' << count;
  }
}

TEST_F(RpcScript, LocalMemosAndInitialPointsBelongToTheirProgramAndTable) {
  write_program("p", {"SET I[3] 1"});
  for (int table = 0; table < 5; ++table) {
    const std::string memo = "table " + std::to_string(table);
    EXPECT_EQ(cell.call(3105 + table, Payload(96).put(4, 127).text(8, "p").text(48, memo)).i64(), 1);
    EXPECT_TRUE(cell.call(3100 + table, Payload(48).text(8, "p")) ==
                Payload(table == 3 ? 48000 : 6144).text(127 * 48, memo));
    EXPECT_EQ(se_file_local_memo_get_all(0, static_cast<LocalTable>(table))[127], memo);
  }

  EXPECT_EQ(cell.call(3066, name(184, "p").put(40, 999).put(48 + 96, 7.5).put(48 + 128, 1)).i64(), 1);
  EXPECT_EQ(cell.call(3065, name(48, "p").put(40, 999)), Payload(144).put(0, 1).put(8 + 96, 7.5).put(8 + 128, 1));
  ASSERT_TRUE(rpc_se_open_prog(client, "p"));
  EXPECT_EQ(cell.call(3054, block(999, 0)).f64(8 + 96), 7.5);
}

TEST_F(RpcScript, NumericTablesAreSeparateAndTheirBlocksBounded) {
  write_program("p", {"SET I[3] 1"});
  ASSERT_TRUE(rpc_se_open_prog(client, "p"));
  const struct {
    int set, all, multi, entries;
    std::size_t all_at;
    std::string value;
  } kTables[] = {{3087, 3086, 3091, 1000, 0, "\1"},       {3089, 3088, 3094, 128, 8, "\1"},
                 {3032, 3031, 3092, 1000, 0, "glob"},     {3051, 3050, 3095, 128, 8, "locl"},
                 {3034, 3033, 3093, 1000, 0, "a global"}, {3053, 3052, 3096, 128, 8, "a local!"}};
  for (const auto& [set, all, multi, entries, all_at, value] : kTables) {
    SCOPED_TRACE(set);
    const std::size_t width = value.size();
    EXPECT_EQ(cell.call(set, Payload(16).put(0, entries - 1).text(width == 8 ? 8 : 4, value)).i64(), 1);
    EXPECT_EQ(cell.call(set, Payload(16).put(0, entries)).i64(), 0);
    EXPECT_EQ(cell.call(all, Payload(1)).bytes.substr(all_at + (entries - 1) * width), value);
    EXPECT_EQ(cell.call(multi, block(entries - 10, 10)), Payload(8 + 64 * width).put(0, 1).text(8 + 9 * width, value));
    for (const auto& [first, count] : {std::pair(entries - 10, 11), {0, 65}, {0, -1}, {-1, 1}, {INT32_MAX, 2}}) {
      EXPECT_EQ(cell.call(multi, block(first, count)), Payload(8 + 64 * width));
    }
  }
}

TEST_F(RpcScript, PointsAndStringsInBlocks) {
  const Payload point = Payload(136).put(0, 1.5).put(120, std::array{3, -1, 1, 9});
  EXPECT_EQ(cell.call(3036, Payload(144).put(0, 999).text(8, point.bytes)).i64(), 1);
  EXPECT_EQ(cell.call(3063, block(998, 2)).bytes.substr(8 + 136, 136), point.bytes);
  const Payload summary = cell.call(3084);
  EXPECT_EQ(std::tuple(summary.get<char>(999), summary.get<char>(1999), summary.get<std::uint8_t>(2999)),
            std::tuple(1, 3, 255));
  for (const Payload& refused : {block(0, 17), block(999, 2), block(INT32_MAX, 1)}) {
    EXPECT_EQ(cell.call(3063, refused).i64() + cell.call(3069, refused).i64(), 0);
  }
  EXPECT_EQ(cell.call(3064, block(0, 1)).i64() + cell.call(3070, block(0, 1)).i64(), 0) << "no program is open";

  const std::string longest(1023, 's');
  EXPECT_EQ(cell.call(3038, Payload(8 + 1024, 's').put(0, 125)).i64(), 0);
  EXPECT_TRUE(rpc_se_data_set_gs(client, 125, longest) && rpc_se_data_set_gs(client, 127, "end"));
  EXPECT_EQ(cell.call(3067, Payload(4).put(0, 127)).bytes, "end");
  EXPECT_EQ(cell.call(3069, block(126, 2)), Payload(51).put(0, 1).put(32, 3).text(48, "end"));
  RpcStringBlock texts;
  EXPECT_TRUE(rpc_se_data_get_multi_gs(client, 125, 3, texts));
  EXPECT_THAT(texts, ElementsAre(longest, "", "end", "", ""));
}

TEST_F(RpcScript, ToolsUserFramesAndLoads) {
  EXPECT_EQ(cell.call(3043, Payload(64).put(0, 63).put(8, 1.5).put(56, 1)).i64(), 1);
  EXPECT_EQ(cell.call(3046, Payload(64).put(0, 1).put(48, 2.5).put(56, std::array{101, 7})).i64(), 1);
  EXPECT_EQ(cell.call(3046, Payload(60).put(0, 2).put(56, 102)).i64(),
            1);  // Half of the optional words counts as none.
  EXPECT_EQ(cell.call(3049, Payload(64).put(0, 1).put(8, 3.5)).i64(), 1);
  EXPECT_EQ(cell.call(3041, Payload(1)).bytes.substr(63 * 48), Payload(560).put(0, 1.5).put(48 + 63 * 4, 1).bytes);
  EXPECT_EQ(cell.call(3044, Payload(1)).bytes.substr(3072), Payload(512).put(4, 101).put(256 + 4, 7).bytes);
  EXPECT_EQ(cell.call(3047, Payload(1)).f64(56), 3.5);

  rpc_se_frames<rpc_se_user> users;
  EXPECT_TRUE(rpc_se_data_get_all_guser(client, users));
  EXPECT_EQ(std::pair(users[1].pose.rz, users[1].mounting), std::pair(2.5, 101));

  for (const int set : {3056, 3058, 3060}) {
    EXPECT_EQ(cell.call(set, block(set - 3050, 0)).i64(), 1);
    EXPECT_EQ(cell.call(set + 1, Payload(1)).i32(), set - 3050);
  }
  EXPECT_EQ((cell.call(3002).get<std::array<int, 4>>(144)), (std::array{6, 8, 10, 0}));
}

TEST_F(RpcScript, TakesTheToolAndTheUserFrameOutOfATarget) {
  constexpr double kQuarter = std::numbers::pi / 2;
  const Payload pose =
      cell.call(3097, Payload(152).doubles(8, {1, 2, 3}).put(56 + 16, 0.5).doubles(104, {1, 0, 0, 0, 0, kQuarter}));
  using Six = std::array<double, 6>;
  EXPECT_THAT(pose.get<Six>(0), testing::Pointwise(testing::DoubleNear(1e-12), Six{2, 0, 2.5, 0, 0, -kQuarter}));
}

TEST_F(RpcScript, RunControlAndTheCallStack) {
  write_program("inner", {"SET I[3] 1", "WAIT DI[100] = ON T=600000"});
  write_program("outer", {"SET I[1] 1", "SET I[2] 1", "CALL JOB:inner"});
  ASSERT_TRUE(cell.make_ready());
  EXPECT_FALSE(rpc_se_close_prog(client));
  EXPECT_EQ(cell.call(3001, block(2, 0)).i64(), 0);
  EXPECT_TRUE(rpc_se_set_run_mode(client, rpc_se_run_mode_enum::Cycle) && rpc_se_open_prog(client, "outer"));
  EXPECT_TRUE(rpc_se_set_pointer(client, 1) && rpc_se_start(client)) << cell.log().dump();
  cell.run_for(0.5);
  EXPECT_EQ(cell.call(3092, block(0, 2)).i64(8), std::int64_t{1} << 32);
  EXPECT_EQ(cell.call(3002).i32(0), 2);

  EXPECT_TRUE(rpc_se_pause(client));
  cell.run_for(0.5);
  const Payload info = cell.call(3002), stack = cell.call(3062);
  EXPECT_EQ(std::tuple(info.i32(0), info.i32(4), info.text_at(8), info.i32(48), info.i64(96)),
            std::tuple(1, 1, "inner", 1, 1));
  EXPECT_NEAR(info.i64(72), 500, 50);
  EXPECT_EQ(std::tuple(stack.text_at(0), stack.text_at(40), stack.i32(324), stack.i32(352)),
            std::tuple("outer", "inner", 1, 2));

  EXPECT_TRUE(rpc_se_pptomain(client));
  EXPECT_EQ(cell.call(3002).text_at(8), "outer");
  EXPECT_TRUE(rpc_se_close_prog(client));
}

TEST_F(RpcScript, BackgroundTasksRunTheirEntryFiles) {
  write_program("watch", {"SET I[1] 5", "WAIT DI[100] = ON T=600000"});
  EXPECT_FALSE(rpc_se_open_back_task(client, 2));
  cell.call(3073, Payload(56).put(0, 2).text(8, "watch").put(48, 1));
  cell.files().block_saving("config/main.yml");
  EXPECT_FALSE(rpc_se_set_back_task_entry_file(client, 1, "watch", 1));
  EXPECT_EQ(cell.call(3071), Payload(176).text(80, "watch").put(168, 1));
  EXPECT_EQ(cell.call(3072, block(4, 0)), Payload(48));

  const auto state = [&] {
    cell.run_for(0.1);
    return cell.call(3076).i32(2 * 160);
  };
  EXPECT_TRUE(rpc_se_open_back_task(client, 2) && rpc_se_run_back_task(client, 2)) << cell.log().dump();
  EXPECT_EQ(state(), 2);
  EXPECT_EQ(se_data_get_all_I()[0], 5);
  EXPECT_TRUE(rpc_se_pause_back_task(client, 2));
  EXPECT_EQ(state(), 1);
  EXPECT_TRUE(rpc_se_close_back_task(client, 2));
  EXPECT_EQ(state(), 0);
}

}  // namespace
}  // namespace tesmar::test
