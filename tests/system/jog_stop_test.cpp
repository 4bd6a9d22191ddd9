// Jogging the real controller program over the wire as a client that does not wait for the robot: a key let go sends
// id 2018 at once, and the repeat that was on its way comes right after the answer, over the same connection or from
// another client. The motion cycle runs on its own thread meanwhile. Bytes at the offsets that docs/rpc.md gives.
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <string>
#include <thread>

#include "controller/devices/io/io.h"
#include "pendant/rpc/io.h"
#include "tests/support/raw_rpc.h"
#include "tests/system/running_cell.h"

namespace tesmar::test {
namespace {

using namespace std::chrono_literals;

constexpr std::int64_t kWrongState = -1;
/// "The jog was stopped because its repeats ceased", as the production log has it.
constexpr char kLapsed[] = " 107279 ";
/// The pendant's repeat period while a key is held.
constexpr auto kRepeat = 50ms;
/// Less than a new press of ten repeats moves J1, far more than the encoders' noise.
constexpr double kMovedDegrees = 1;

Payload j1_jog(double direction) { return Payload(96).put(4, 0).put(88, direction); }
Payload wait_flag(bool wait) { return Payload(8).put(4, wait ? 1 : 0); }

class JogStop : public testing::Test {
 protected:
  void SetUp() override {
    // Manual mode, as the controller starts, and the drives on by the enabling switch.
    ASSERT_TRUE(eventually([&] { return cell.motion().ecat_ready; }));
    ASSERT_TRUE(rpc_io_write_sys_di(cell.client(), kSysDiEnablingSwitch, true));
    ASSERT_TRUE(eventually([&] { return cell.motion().state == rpc_mot_state_enum::Enable; })) << cell.process().log();
    ASSERT_TRUE(jogger.connected() && other.connected());
    jogger.call(2024, Payload(16).put(8, 1.0));  // Full override, whatever the cell had kept.
  }

  double j1() { return cell.motion().axis_info[0].joint_pos * 180 / std::numbers::pi; }
  bool stands() {
    return eventually([&] {
      const rpc_mot_motion_info now = cell.motion();
      return !now.busy && now.state == rpc_mot_state_enum::Enable;
    });
  }
  /// A new press: the get-ready that waits, then the jog and its repeats. Every answer, which must all be one.
  std::int64_t press(double direction, int repeats) {
    EXPECT_EQ(jogger.call(2019, wait_flag(true)).i64(), 1);
    const std::int64_t id = jogger.call(2001, j1_jog(direction)).i64();
    for (int repeat = 1; repeat < repeats; ++repeat) {
      std::this_thread::sleep_for(kRepeat);
      EXPECT_EQ(jogger.call(2001, j1_jog(direction)).i64(), id) << "repeat " << repeat;
    }
    return id;
  }

  RunningCell cell;
  RawConnection jogger{kRpcPort};
  RawConnection other{kRpcPort};  ///< Another client, which sends some of the repeats.
};

// The answer of id 2018 ends the jog for every later call: its repeats are answered -1 while the robot brakes and once
// it stands, on either connection, and none of them is told that the jog lapsed. A new press jogs, also one that comes
// while the robot still brakes.
TEST_F(JogStop, EveryRepeatAfterTheAnswerOfTheStopIsInTheWrongStateAndANewPressJogs) {
  constexpr int kTries = 10;
  for (const bool wait : {false, true}) {
    for (int attempt = 0; attempt < kTries; ++attempt) {
      SCOPED_TRACE(testing::Message() << "2018 " << (wait ? "with" : "without") << " its wait, try " << attempt);
      const double direction = attempt % 2 == 0 ? 1 : -1;  // Back and forth, far from the limits.
      // Every other time the client that does not wait presses again at once, while the robot still brakes.
      const bool at_once = !wait && attempt % 2 == 1;
      ASSERT_GT(press(direction, 5), 0);
      jogger.call(2018, wait_flag(wait));
      // The repeat that was on its way, as soon as the stop is answered, then those of a key that the client still
      // thinks held.
      for (int repeat = 0; repeat < (at_once ? 2 : 6); ++repeat) {
        RawConnection& via = repeat % 2 == 0 ? other : jogger;
        EXPECT_EQ(via.call(2001, j1_jog(direction)).i64(), kWrongState) << "repeat " << repeat;
        std::this_thread::sleep_for(kRepeat);
      }
      if (!at_once) {
        ASSERT_TRUE(stands());
      }

      const double from = j1();
      EXPECT_GT(press(direction, 10), 0) << "a new press";
      jogger.call(2018, wait_flag(true));
      EXPECT_GT(std::abs(j1() - from), kMovedDegrees) << "a new press moves J1";
    }
  }
  ASSERT_TRUE(cell.await_logged());
  EXPECT_EQ(cell.process().log().find(kLapsed), std::string::npos) << cell.process().log();
}

}  // namespace
}  // namespace tesmar::test
