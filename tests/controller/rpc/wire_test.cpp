// Functions of the system, I/O and script families that the other tests reach only through the pendant's stubs, here at
// literal offsets: each is written and read back, or read after the controller was changed directly.
#include <gtest/gtest.h>

#include "controller/script/engine/data.h"
#include "tests/support/rpc_cell.h"

namespace tesmar::test {
namespace {

Payload word(std::int32_t value) { return Payload(8).put(0, value); }
Payload program(std::string_view name) { return Payload(40).text(0, name); }

class RpcWire : public testing::Test {
 protected:
  RpcCell cell;
};

TEST_F(RpcWire, InputsOutputsAndTheEncoder) {
  EXPECT_EQ(cell.call(1004, Payload(8).put(0, 6).put<std::uint8_t>(4, 1)).i64(), 1);
  EXPECT_EQ(cell.call(1003, word(6)), word(1));
  EXPECT_EQ(cell.call(1006, Payload(8).put(0, 2).put(4, 1234)).i64(), 1);
  EXPECT_EQ(cell.call(1005, word(2)), word(1234));
  EXPECT_EQ(cell.call(1008, Payload(8).put(0, 63).put(4, 20000)).i64(), 1);
  EXPECT_EQ(cell.call(1007, word(63)), word(10000)) << "clamped";
  EXPECT_EQ(cell.call(1012, Payload(16).put<std::int64_t>(8, 5)).i64(), 0) << "only the bus sets a count";
  EXPECT_EQ(cell.call(1011, word(0)), Payload(8));
  EXPECT_EQ(cell.call(54, Payload(260).text(0, "anything")), Payload(8)) << "accepted, and answers nothing";
}

TEST_F(RpcWire, ProgramsAndRunMode) {
  EXPECT_EQ(cell.call(3081).i64(), 1);
  EXPECT_EQ(cell.call(3007), word(0));
  ASSERT_EQ(cell.call(3010, program("w")).i32(), 1);
  ASSERT_EQ(cell.call(3017, Payload(304).text(0, "w").text(48, "SET I[1] 1")).i64(), 1);
  EXPECT_EQ(cell.call(3007), word(1));
  EXPECT_EQ(cell.call(3006, word(1)).i64(), 1);
  EXPECT_EQ(cell.files().read("prog/w.prog").substr(0, 12), "SET I[1] 1\r\n");
  EXPECT_EQ(cell.call(3004).i64(), 1);

  EXPECT_EQ(cell.call(3000), word(0));
  EXPECT_EQ(cell.call(3001, word(1)).i64(), 1);
  EXPECT_EQ(cell.call(3000), word(1));

  ASSERT_EQ(cell.call(3029, program("w")).i32(), 1);
  EXPECT_EQ(cell.call(3023, word(1)).i64(), 1);
  EXPECT_EQ(cell.call(3002).i32(48), 1);
  EXPECT_EQ(cell.call(3023, word(5)).i64(), 0);
  EXPECT_EQ(cell.call(3082).i64(), 1);
  EXPECT_EQ(cell.call(3002).i32(48), 0);
  EXPECT_EQ(cell.call(3090, Payload(8)), Payload(8)) << "nothing was interrupted";
  EXPECT_EQ(cell.call(3081).i64(), 0) << "not while a program is open";
  EXPECT_EQ(cell.call(3030).i32(), 1);
  EXPECT_EQ(cell.call(3081).i64(), 1);
  EXPECT_FALSE(cell.files().exists("prog/w.prog"));
}

TEST_F(RpcWire, VariablesOfTheOpenProgramAndTheGlobalTables) {
  ASSERT_EQ(cell.call(3010, program("v")).i32(), 1);
  ASSERT_EQ(cell.call(3029, program("v")).i32(), 1);
  EXPECT_EQ(cell.call(3040, Payload(10).put(0, 127).text(8, "hi")).i64(), 1);
  EXPECT_EQ(cell.call(3040, Payload(10).put(0, 128).text(8, "no")).i64(), 0);
  EXPECT_EQ(cell.call(3068, Payload(4).put(0, 127)).bytes, "hi");
  const Payload point = Payload(136).put(16, -2.5).put(120, std::array{1, 2, 0, 5});
  EXPECT_EQ(cell.call(3055, Payload(144).put(0, 999).text(8, point.bytes)).i64(), 1);
  EXPECT_EQ(cell.call(3054, word(999)), Payload(144).put(0, 1).text(8, point.bytes));
  const Payload summary = cell.call(3085);
  EXPECT_EQ(std::tuple(summary.get<char>(999), summary.get<char>(1999), summary.get<char>(2999)), std::tuple(0, 1, 2));

  EXPECT_EQ(cell.call(3036, Payload(144).put(0, 4).text(8, point.bytes)).i64(), 1);
  EXPECT_EQ(cell.call(3035, word(4)), Payload(144).put(0, 1).text(8, point.bytes));
  EXPECT_EQ(cell.call(3035, word(1000)).i64(), 0);

  EXPECT_EQ(cell.call(3078, Payload(16).put(0, 63).put(8, 12.5)).i64(), 1);
  EXPECT_EQ(cell.call(3077, Payload(1)).f64(63 * 8), 12.5);
  EXPECT_EQ(cell.call(3078, Payload(16).put(0, 64)).i64(), 0);

  EXPECT_EQ(cell.call(3043, Payload(64).put(0, 5).put(16, 7.0).put(56, 1)).i64(), 1);
  EXPECT_EQ(cell.call(3042, word(5)), Payload(64).put(0, 1).put(16, 7.0).put(56, 1));
  EXPECT_EQ(cell.call(3046, Payload(64).put(0, 6).put(24, 8.0).put(56, 101)).i64(), 1);
  EXPECT_EQ(cell.call(3045, word(6)), Payload(64).put(0, 1).put(24, 8.0).put(56, 101));
  EXPECT_EQ(cell.call(3049, Payload(64).put(0, 7).put(8, 2.0).put(56, 0.25)).i64(), 1);
  EXPECT_EQ(cell.call(3048, word(7)), Payload(64).put(0, 1).put(8, 2.0).put(56, 0.25));

  se_data_set_I(0, 9);
  EXPECT_EQ(cell.call(3079).i64(), 1);
  EXPECT_EQ(se_data_get_all_I()[0], 0);
  EXPECT_EQ(cell.call(3080).i64(), 1);
  EXPECT_EQ(cell.call(3042, word(5)), Payload(64).put(0, 1));
}

}  // namespace
}  // namespace tesmar::test
