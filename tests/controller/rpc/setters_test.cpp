// Every setter checks a value by the rule that its file's reader uses: what the next start would refuse, or read
// otherwise, is refused now, said why, and the file is left as it was; what is accepted reads back without a word.
#include <gmock/gmock.h>

#include <cmath>
#include <functional>

#include "pendant/rpc/script_programs.h"
#include "rpc/conveyor.h"
#include "rpc/fieldbus.h"
#include "rpc/io.h"
#include "rpc/pallet.h"
#include "rpc/script_variables.h"
#include "rpc/search.h"
#include "rpc/stamping.h"
#include "rpc/system.h"
#include "tests/support/rpc_cell.h"

namespace tesmar::test {
namespace {

using testing::AllOf;
using testing::HasSubstr;

constexpr int kSetRefused = 201'145;

template <class Record>
Payload bytes_of(const Record& record) {
  return Payload(sizeof record).put(0, record);
}

template <class Record>
Payload indexed(int index, const Record& record) {
  return bytes_of(rpc_indexed<Record>{.index = index, .value = record});
}

/// The result word, which a few functions answer in 32 bits.
std::int64_t result_of(const Payload& reply) { return reply.size() == 4 ? reply.i32() : reply.i64(); }

template <class Record>
Record record_of(const Payload& reply) {
  return reply.get<Record>(0);
}

/// The text travels behind the index, without its NUL.
Payload global_string(int index, std::string_view text) { return Payload(8 + text.size()).put(0, index).text(8, text); }

Payload program_line(int line, std::string_view text) { return Payload(304).text(0, "p").put(40, line).text(48, text); }

Payload named_string(std::string_view key, std::string_view value) {
  rpc_sys_named<rpc_sys_string> request{.name = {.category = rpc_param_category_enum::Pendant, .key = key}};
  std::ranges::copy(value.substr(0, request.value.bytes.size()), request.value.bytes.begin());
  return bytes_of(request);
}

class Setters : public testing::Test {
 protected:
  Setters() {
    EXPECT_TRUE(rpc_se_file_del_all(client));
    EXPECT_TRUE(rpc_se_file_new(client, "p"));
    EXPECT_TRUE(rpc_se_file_insert_ins(client, "p", 0, "// one"));
  }

  RpcCell cell;
  Client* client = cell.client();
};

TEST_F(Setters, WhatTheNextStartWouldRefuseIsRefusedAndTheFileKept) {
  const double nan = std::nan(""), inf = INFINITY;
  const auto tool = [](double x) { return rpc_se_tool{.pose = {x, 0, 0, 0, 0, 0}, .stationary = 1}; };
  const auto stamping = [&](float lift_acc) {
    rpc_stamp_cfg_t cfg = record_of<rpc_stamp_cfg_t>(cell.call(kRpcStampGetCfg.id, Payload(8)));
    cfg.lift_acc = lift_acc;
    return bytes_of(cfg);
  };
  const auto registers = [&](auto change) {
    rpc_register_cfg_t cfg = record_of<rpc_register_cfg_t>(cell.call(kRpcRegisterGetCfg.id));
    change(cfg);
    return bytes_of(cfg);
  };
  const auto conveyor = [&](double vision_x) {
    rpc_cnvtrack_cfg cfg = record_of<rpc_cnvtrack_cfg>(cell.call(kRpcCnvTrackGetCfg.id, Payload(8)));
    cfg.vision_x = vision_x;
    return indexed(0, cfg);
  };
  const auto io = [&](int digital_inputs) {
    rpc_io_cfg cfg = record_of<rpc_io_cfg>(cell.call(kRpcIoGetCfg.id));
    cfg.boards[0].dic = digital_inputs;
    return bytes_of(cfg);
  };
  const std::string line_of_256(256, '/');
  const struct {
    const char* what;
    int id;
    Payload request;
    const char* file;
    const char* why;
  } rows[] = {
      {"a tool's X of NaN", 3043, indexed(1, tool(nan)), "prog/GlobalTUL.data", "TOOL[2] would not read back"},
      {"a tool's X of inf", 3043, indexed(1, tool(inf)), "prog/GlobalTUL.data", "TOOL[2] would not read back"},
      {"a user frame's C of -inf", 3046, indexed(0, rpc_se_user{.pose = {0, 0, 0, 0, 0, -inf}}), "prog/GlobalTUL.data",
       "USER[1]"},
      {"a load's mass of NaN", 3049, indexed(2, rpc_se_load{.mass = nan}), "prog/GlobalTUL.data", "LOAD[3]"},
      {"a global real of inf", 3034, indexed(4, inf), "prog/GD.data", "D[5] would not read back"},
      {"a clock of NaN", 3078, indexed(0, nan), "prog/GClock.data", "CLOCK[1]"},
      {"a point of -inf", 3036, indexed(9, rpc_se_point{.base_axes = {0, 0, -inf}}), "prog/GP.data", "P[10]"},
      {"a string with a line feed", 3038, global_string(2, "a\nS[4]=b"), "prog/GS.data", "S[3] holds a line break"},
      {"a string with a control character", 3038, global_string(2, "a\x1b"), "prog/GS.data", "S[3]"},
      {"a string with a NUL inside", 3038, global_string(2, std::string("a\0b", 3)), "prog/GS.data",
       "S[3] holds a NUL"},
      {"a string of 1024 bytes", 3038, global_string(2, std::string(1024, 's')), "prog/GS.data",
       "S[3] holds 1024 bytes"},
      {"a line of 256 bytes", 3016, program_line(0, line_of_256), "prog/p.prog", "line 1 holds 256 bytes"},
      {"a line with a line feed", 3016, program_line(0, "// a\nABORT"), "prog/p.prog", "line 1 holds a line break"},
      {"an inserted line with a CR", 3017, program_line(1, "// a\rABORT"), "prog/p.prog", "line 2 holds a line"},
      {"a memo of 48 bytes", 3021, Payload(88).text(0, "p").text(40, std::string(48, 'm')), "prog/p.prog",
       "the memo of the program holds 48 bytes"},
      {"an initial point of NaN", 3066, Payload(184).text(0, "p").put(40, 3).put(48, nan), "prog/p.prog",
       "LP[4] would not read back"},
      {"a pendant string that is not UTF-8", 49, named_string("k", "\xff\xfe"), "config/tpu.yml",
       "would not read back as it is set"},
      {"a pendant string without a key", 49, named_string("", "s"), "config/tpu.yml", "the key holds 0 bytes"},
      {"a stamping speed of NaN", 10001, stamping(std::nanf("")), "config/stamp.yml", "would not use the values"},
      {"a board of more inputs than there are", 1013, io(100'000), "config/io.yml", "would not use the values"},
      {"a Modbus port beyond 65535", 4045, registers([](rpc_register_cfg_t& cfg) { cfg.modbus.port = 70000; }),
       "config/reg.yml", "would not use the values"},
      {"an S7 host that fills its field", 4045,
       registers([](rpc_register_cfg_t& cfg) { cfg.s7.host = rpc_text<16>::whole("1234567890123456"); }),
       "config/reg.yml", "1 of its texts would be cut"},
      {"a conveyor's camera X of inf", 8001, conveyor(inf), "config/cnvtrack.yml", "would not use the values"},
      {"a search's error of NaN", 9001, indexed(0, rpc_sensor_search_cfg{.max_error = nan}), "config/search_cfg.yml",
       "would not use the values"},
      {"a pallet's plate of NaN", 7001, bytes_of(rpc_pallet_head_request{.body = {.plate = {.lenght = nan}}}),
       "config/pallet.yml", "would not use the values"},
  };
  for (const auto& [what, id, request, file, why] : rows) {
    const bool existed = cell.files().exists(file);
    const std::string before = existed ? cell.files().read(file) : "";
    cell.log().clear();
    EXPECT_EQ(result_of(cell.call(id, request)), 0) << what;
    EXPECT_THAT(cell.log().text_of(kSetRefused), AllOf(HasSubstr(file), HasSubstr(why))) << what;
    cell.run_for(1.5);  // The periodic saves find nothing to write.
    EXPECT_EQ(cell.files().exists(file), existed) << what;
    if (existed) {
      EXPECT_EQ(cell.files().read(file), before) << what;
    }
  }

  // Nor is any of it in force.
  const Payload tool_2 = cell.call(3042, Payload(8).put(0, 1));
  EXPECT_EQ(tool_2.i64(0), 1);
  EXPECT_EQ(tool_2.f64(8), 0);
  EXPECT_EQ(cell.call(3014, Payload(48).text(0, "p")), Payload(264).text(0, "// one").put(256, 1));
}

TEST_F(Setters, TheThousandAndFirstLineIsRefusedAndSaidWhy) {
  std::string text;
  for (int line = 0; line < 1000; ++line) text += "// line\r\n";
  cell.files().write("prog/p.prog", text + "@MEMO_FILE=");
  ASSERT_TRUE(rpc_se_load_all_file(client));
  cell.log().clear();
  EXPECT_EQ(cell.call(3017, program_line(1000, "// one too many")).i64(), 0);
  EXPECT_THAT(cell.log().text_of(kSetRefused), HasSubstr("p.prog is not changed: it holds 1000 lines"));
}

TEST_F(Setters, WhatIsAcceptedIsReadAtTheNextStartWithoutAWord) {
  const std::string longest_line = "//" + std::string(253, 'x');
  const std::string longest_string(1023, 's');
  const struct {
    int id;
    Payload request;
  } sets[] = {
      {3043, indexed(1, rpc_se_tool{.pose = {1e9, -1e-9, 0, 180, -180, 0.5}, .stationary = 1})},
      {3034, indexed(4, -1.5e300)},
      {3078, indexed(63, 86400.0)},
      {3038, global_string(2, longest_string)},
      {3016, program_line(0, longest_line)},
      {3021, Payload(88).text(0, "p").text(40, std::string(47, 'm'))},
      {49, named_string("k", "\t\x01 quoted \"text\" 中文")},
      {49, named_string("longest", std::string(256, 's'))},
  };
  for (const auto& [id, request] : sets) EXPECT_EQ(result_of(cell.call(id, request)), 1) << id;

  cell.log().clear();
  cell.restart();
  EXPECT_EQ(cell.log().errors(), "");
  EXPECT_EQ(cell.call(3042, Payload(8).put(0, 1)).f64(8), 1e9);
  EXPECT_EQ(cell.call(3033, Payload(1)).f64(4 * 8), -1.5e300);
  EXPECT_EQ(cell.call(3067, Payload(4).put(0, 2)), Payload(longest_string.size()).text(0, longest_string));
  EXPECT_EQ(cell.call(3014, Payload(48).text(0, "p")), Payload(264).text(0, longest_line).put(256, 1));
  EXPECT_EQ(cell.call(3020, Payload(40).text(0, "p")), Payload(56).text(0, std::string(47, 'm')).put(48, 1));
}

}  // namespace
}  // namespace tesmar::test
