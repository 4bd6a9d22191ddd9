// The real program over real TCP, driven by a client that knows only docs/rpc.md.
#include <gtest/gtest.h>

#include <numbers>

#include "tests/support/controller_process.h"
#include "tests/support/raw_rpc.h"

namespace tesmar::test {
namespace {

constexpr int kAutomatic = 1, kEnabled = 4;

TEST(RpcProcess, FromAFreshControllerToAFinishedProgramAndAJog) {
  const TempCell cell(TempCell::Content::Example);
  ControllerProcess controller(cell);
  ASSERT_TRUE(controller.await_ready());
  RawConnection rpc(5555);
  const auto status = [&] { return rpc.call(2020, Payload(8)); };
  const auto first_joint = [&] { return rpc.call(2064, Payload(16).put(4, -1).put(8, -1)).f64(0); };
  ASSERT_TRUE(eventually([&] { return status().get<bool>(60); }));

  for (const auto& [get, set] : {std::pair(1014, 1013), std::pair(2047, 2048)}) {
    const Payload cfg = rpc.call(get);
    EXPECT_EQ(rpc.call(set, cfg).i64(), 1);
    EXPECT_EQ(rpc.call(get), cfg);
  }

  EXPECT_EQ(rpc.call(1010, Payload(8).put(0, 2).put(4, 1)).i64(), 1);
  ASSERT_TRUE(eventually([&] { return status().i32(4) == kAutomatic; }));
  EXPECT_EQ(rpc.call(2043, Payload(8)).i64(), 1);
  ASSERT_TRUE(eventually([&] { return status().i32(20) == kEnabled; })) << controller.log();
  rpc.call(2024, Payload(16).put(8, 1.0));

  const char* const kLines[] = {"SET I[7] 42", "ABSJ [[10,0,0,0,0,0],[0,0,0,0,0,0],[0,0,0],0,0,1,0] VJ=50 ZJ=0",
                                "SETS S[1] \"done\""};
  ASSERT_EQ(rpc.call(3010, Payload(40).text(0, "first")).i32(), 1);
  for (int index = 0; const char* line : kLines) {
    ASSERT_EQ(rpc.call(3017, Payload(304).text(0, "first").put(40, index++).text(48, line)).i64(), 1);
  }
  ASSERT_EQ(rpc.call(3029, Payload(40).text(0, "first")).i32(), 1);
  ASSERT_EQ(rpc.call(3027).i64(), 1) << controller.log();
  ASSERT_TRUE(eventually([&] { return rpc.call(3002).i32(0) == 1; }));
  EXPECT_EQ(rpc.call(3002).i64(88), 1) << controller.log();
  EXPECT_EQ(rpc.call(3031, Payload(1)).i32(6 * 4), 42);
  EXPECT_EQ(rpc.call(3067, Payload(4)).bytes, "done");
  const double target = 10 * std::numbers::pi / 180;
  EXPECT_TRUE(eventually([&] { return std::abs(first_joint() - target) < 1e-5; }));
  EXPECT_EQ(rpc.call(3030).i32(), 1);

  const Payload and_wait = Payload(8).put(4, 1);
  ASSERT_TRUE(eventually([&] {
    rpc.call(2019, and_wait);
    rpc.call(2001, Payload(96).put(88, -1.0));
    return first_joint() < target - 0.02;
  }));
  rpc.call(2018, and_wait);
  EXPECT_EQ(status().i32(20), kEnabled);
  EXPECT_EQ(controller.stop(), 0);
}

}  // namespace
}  // namespace tesmar::test
