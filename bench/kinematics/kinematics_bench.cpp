// The kinematics and dynamics of a six-axis arm against Orocos KDL, on the same arm and the same samples.
//
// The two take turns and the best round of each counts, so the ratios hold on a busy machine too.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <kdl/chainfksolverpos_recursive.hpp>
#include <kdl/chainidsolver_recursive_newton_euler.hpp>
#include <kdl/chainiksolverpos_nr.hpp>
#include <kdl/chainiksolvervel_pinv.hpp>
#include <vector>

#include "controller/kinematics/dynamics.h"
#include "tests/controller/kinematics/kdl_robot.h"
#include "tests/controller/kinematics/sample_robots.h"

namespace tesmar {
namespace {

constexpr int kSamples = 200;
constexpr int kRounds = 100;

/// One state of the arm, in the types of either side.
template <typename Joints, typename Frame>
struct State {
  Joints pos;
  Joints vel;
  Joints acc;
  Joints seed;  ///< A path step away from `pos`.
  Frame pose;
};
using OurState = State<MATH64_Col, MATH64_Frame3>;
using KdlState = State<KDL::JntArray, KDL::Frame>;

template <typename States, typename Call>
double nanoseconds_per_call(const States& states, Call call) {
  const auto start = std::chrono::steady_clock::now();
  for (const auto& state : states) benchmark::DoNotOptimize(call(state));
  return std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - start).count() / states.size();
}

class Race {
 public:
  Race(const rob_model& model, const KdlRobot& kdl, Dice& dice) {
    // Clear of the singularities, where an iterative solver would be at a disadvantage.
    const MATH64_Col middle = make_col({0, 0.3, 0, 0, 1, 0});
    for (int i = 0; i < kSamples; ++i) {
      const MATH64_Col q = middle + dice.column(6, 0.6);
      const OurState& s = ours_.emplace_back(q, dice.column(6, 2), dice.column(6, 10), q + dice.column(6, 0.01),
                                             rob_fwd_kine(model, {}, q));
      theirs_.emplace_back(kdl.chain_values(s.pos), kdl.chain_values(s.vel), kdl.chain_values(s.acc),
                           kdl.chain_values(s.seed), to_kdl(s.pose));
    }
  }

  /// Prints one row; whether we are at least `goal` times as fast.
  template <typename Ours, typename Theirs>
  bool run(const char* name, double goal, Ours ours, Theirs theirs) const {
    double our_time = INFINITY;
    double their_time = INFINITY;
    for (int round = 0; round < kRounds; ++round) {
      our_time = std::min(our_time, nanoseconds_per_call(ours_, ours));
      their_time = std::min(their_time, nanoseconds_per_call(theirs_, theirs));
    }
    const double ratio = their_time / our_time;
    std::printf("%-20s %6.0f ns   KDL %6.0f ns   %5.1f times as fast (goal %.0f)%s\n", name, our_time, their_time,
                ratio, goal, ratio >= goal ? "" : "   MISSED");
    return ratio >= goal;
  }

 private:
  std::vector<OurState> ours_;
  std::vector<KdlState> theirs_;
};

bool meets_all_goals() {
  Dice dice;
  const rob_model model = dice.weighted(model_of(601));
  const rob_load_data payload = dice.body();
  const KdlRobot kdl(model, payload);
  const Race race(model, kdl, dice);

  KDL::ChainFkSolverPos_recursive forward(kdl.chain());
  KDL::ChainIkSolverVel_pinv velocity(kdl.chain());
  KDL::ChainIkSolverPos_NR inverse(kdl.chain(), forward, velocity);
  KDL::ChainIdSolver_RNE dynamics(kdl.chain(), to_kdl(kGravity));
  const KDL::Wrenches no_wrenches(kdl.chain().getNrOfSegments());
  KDL::Frame pose;
  KDL::JntArray joints(kdl.chain().getNrOfJoints());

  bool met = race.run(
      "forward kinematics", 2, [&](const OurState& s) { return rob_fwd_kine(model, {}, s.pos); },
      [&](const KdlState& s) { return forward.JntToCart(s.pos, pose); });
  met &= race.run(
      "inverse kinematics", 20,
      [&](const OurState& s) { return rob_get_joint_pos(model, {}, s.pose, s.seed, kCfgValid); },
      [&](const KdlState& s) { return inverse.CartToJnt(s.seed, s.pose, joints); });
  met &= race.run(
      "inverse dynamics", 2,
      [&](const OurState& s) {
        return rob_inverse_trq(model, s.pos, s.vel, s.acc, payload, kGravity, SpringTorque::Included);
      },
      [&](const KdlState& s) { return dynamics.CartToJnt(s.pos, s.vel, s.acc, no_wrenches, joints); });
  return met;
}

}  // namespace
}  // namespace tesmar

int main() { return tesmar::meets_all_goals() ? 0 : 1; }
