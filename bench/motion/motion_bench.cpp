// What one motion cycle costs, as a share of its period: blended, weaving lines and arcs with the torque check on.
//
// The controller runs in simulated time, which repeats exactly. Each millisecond of it is timed on the thread's CPU
// clock. The figures are those of one real run, each cycle at its own cost: of several runs, the one whose 99.9th
// percentile is the middle one. Beside them stands the 99.9th percentile of each cycle's lowest cost over all runs,
// which no single run reaches but which a busy machine disturbs the least. The dearest millisecond of a period holds
// the motion cycle, and the simulated bus and the interpreter's passes besides: the figures are upper bounds.
#include <algorithm>
#include <cstdio>
#include <ctime>
#include <vector>

#include "controller/core/system_info.h"
#include "tests/support/motion_rig.h"

namespace tesmar::test {
namespace {

constexpr int kRuns = 5;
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

/// Sets each of `costs` to what its cycle has taken in this run. False when the robot has stopped.
bool run_once(std::vector<double>& costs) {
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
    cost = dearest;
  }
  return mot_get_motion_info().state == MOT_STATE_MOVE;
}

/// The share of the period at a percentile of sorted costs.
double share_at(const std::vector<double>& costs, double percentile) {
  return costs[static_cast<int>(percentile / 100 * (std::ssize(costs) - 1))] / ECAT_SRV_LOOP_TIME;
}

bool meets_goal() {
  std::vector<std::vector<double>> runs(kRuns, std::vector<double>(kCycles));
  std::vector<double> lowest(kCycles, INFINITY);
  for (std::vector<double>& costs : runs) {
    if (!run_once(costs)) {
      std::puts("the robot has stopped");
      return false;
    }
    std::ranges::transform(lowest, costs, lowest.begin(), [](double a, double b) { return std::min(a, b); });
    std::ranges::sort(costs);
  }
  std::ranges::sort(lowest);
  std::ranges::sort(runs, {}, [](const std::vector<double>& costs) { return share_at(costs, 99.9); });
  const std::vector<double>& run = runs[kRuns / 2];

  const double median = share_at(run, 50), high = share_at(run, 99.9), worst = share_at(run, 100);
  const bool met = high <= kLargestShare;
  std::printf(
      "share of the motion cycle's period in one run, the middle of %d: median %.2f %%, 99.9th percentile %.2f %% "
      "(goal %.0f %%), worst %.2f %%; of each cycle's lowest cost in the %d runs: 99.9th percentile %.2f %%%s\n",
      kRuns, 100 * median, 100 * high, 100 * kLargestShare, 100 * worst, kRuns, 100 * share_at(lowest, 99.9),
      met ? "" : "   MISSED");
  return met;
}

}  // namespace
}  // namespace tesmar::test

int main() { return tesmar::test::meets_goal() ? 0 : 1; }
