// What one motion cycle costs, as a share of its period: blended, weaving lines and arcs with the torque check on.
//
// The controller runs in simulated time, which repeats exactly. Each millisecond of it is timed on the thread's CPU
// clock, and the best of several rounds counts, so the figures hold on a busy machine too. The dearest millisecond of a
// period holds the motion cycle, and the simulated bus and the interpreter's passes besides: the figures are upper
// bounds.
#include <algorithm>
#include <cstdio>
#include <ctime>
#include <vector>

#include "controller/core/system_info.h"
#include "tests/support/motion_rig.h"

namespace tesmar::test {
namespace {

constexpr int kRounds = 5;
constexpr int kCycles = 5000;

/// The board is some ten times slower than a workstation.
constexpr double kLargestShare = 0.05;

double cpu_seconds() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

/// Goes round a square whose every other side is an arc, each lap at another speed.
void queue_side(const MATH64_Frame3& home, int side) {
  const auto at = [&](double quarters) {
    const MATH64_Rotation3 turn = MATH64_Rotation3RotZ(quarters * MATH_Pi / 2);
    return MATH64_Frame3{home.pos + (turn * kUnitX - kUnitX) * 0.1, MATH64_Rotation3RotX(0.2 * turn(1, 0)) * home.rot};
  };
  constexpr double kSpeeds[] = {0.05, 0.25, 1};
  const mot_weave_data weave{
      .weave_type = mot_weave_type::Sine, .hold_mode = true, .frequency = 3, .amplitude_in_Y = 0.004};
  const mot_move_params params{kSpeeds[side / 4 % std::size(kSpeeds)], 0.01, {.mass = 5}, {.weave = weave}};
  if (side % 2 == 0) {
    mot_move_l({at(side + 1)}, {}, params);
  } else {
    mot_move_c(at(side + 0.5), {at(side + 1)}, {}, params);
  }
}

/// Lowers each of `costs` to what its cycle has taken in this round. False when the robot has stopped.
bool run_round(std::vector<double>& costs) {
  MotionRig rig;
  const MATH64_Frame3 home = rig.pose();
  int side = 0;
  for (double& cost : costs) {
    if (mot_ready_for_move_cmd()) queue_side(home, side++);
    rig.clear_trace();
    double dearest = 0;
    for (int step = 0; step < ECAT_SRV_INT_NUM; ++step) {
      const double start = cpu_seconds();
      rig.run_for(ECAT_COM_TIME);
      dearest = std::max(dearest, cpu_seconds() - start);
    }
    cost = std::min(cost, dearest);
  }
  return mot_get_motion_info().state == MOT_STATE_MOVE;
}

bool meets_goal() {
  std::vector<double> costs(kCycles, INFINITY);
  for (int round = 0; round < kRounds; ++round) {
    if (!run_round(costs)) {
      std::puts("the robot has stopped");
      return false;
    }
  }
  std::ranges::sort(costs);
  const auto share_at = [&](double percentile) {
    return costs[static_cast<int>(percentile / 100 * (kCycles - 1))] / ECAT_SRV_LOOP_TIME;
  };
  const bool met = share_at(99.9) <= kLargestShare;
  std::printf(
      "share of the motion cycle's period: median %.2f %%, 99.9th percentile %.2f %% (goal %.0f %%), worst %.2f %%%s\n",
      100 * share_at(50), 100 * share_at(99.9), 100 * kLargestShare, 100 * share_at(100), met ? "" : "   MISSED");
  return met;
}

}  // namespace
}  // namespace tesmar::test

int main() { return tesmar::test::meets_goal() ? 0 : 1; }
