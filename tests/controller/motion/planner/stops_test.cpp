// However and whenever the robot is stopped, it stays on its path and within its limits, and can go on from there.
#include <gtest/gtest.h>

#include <vector>

#include "controller/core/system_info.h"
#include "controller/devices/io/io.h"
#include "tests/controller/motion/planner/path_measures.h"

namespace tesmar::test {
namespace {

constexpr double kPathTolerance = 0.05 * kMillimetre;

/// A fast line that blends into an arc, a stop, a short line and one straight back that blends into a joint move home.
class StoppedProgram {
 public:
  StoppedProgram() : home_(rig.pose()), home_joints_(rig.joints().robot) {
    rig.every(ECAT_SRV_LOOP_TIME, [this] { feed(); });
    start();
    EXPECT_TRUE(run_to_end());
    cycles_ = static_cast<int>(rig.trace().moving_time() / ECAT_SRV_LOOP_TIME);
    for (int i = 0; i < rig.trace().size(); ++i) path_.push_back(rig.trace().pose(i).pos);
  }

  int cycles() const { return cycles_; }

  void start() {
    rig.clear_trace();
    next_ = 0;
  }
  void set_feeding(bool on) { feeding_ = on; }

  [[nodiscard]] bool run_to_end() {
    return rig.run_until([this] { return next_ == kMoves; }, 10) && rig.finish() && is_at(rig, home_);
  }

  /// How far the trace strays from the path of the run without a stop, which it must follow in order.
  double stray() const {
    double worst = 0;
    std::size_t at = 0;
    for (int i = 0; i < rig.trace().size(); ++i) {
      const MATH64_Vector3 point = rig.trace().pose(i).pos;
      const auto off = [&](std::size_t k) { return distance_from_line(point, path_[k], path_[k + 1]); };
      while (at + 2 < path_.size() && off(at) > kPathTolerance) ++at;
      worst = std::max(worst, off(at));
    }
    return worst;
  }

  MotionRig rig;

 private:
  static constexpr int kMoves = 5;

  void feed() {
    if (feeding_ && next_ < kMoves && mot_ready_for_move_cmd() && issue(next_) > 0) ++next_;
  }

  mot_move_id issue(int move) const {
    const auto at = [this](double x, double y, double z) { return mot_pose_target{moved(home_, {x, y, z})}; };
    switch (move) {
      case 0: return mot_move_l(at(0, 0.4, 0), {}, {.speed = 1.5, .zone = 0.05});
      case 1: return mot_move_c(at(0.1, 0.35, 0).frame, at(0.15, 0.2, 0), {}, {.speed = 0.8});
      case 2: return mot_move_l(at(0.15, 0.2, -0.05), {}, {.speed = 0.5});
      case 3: return mot_move_l(at(0.15, 0.2, 0.1), {}, {.speed = 0.5, .zone = 0.03});
      default: return mot_move_j({home_joints_}, {.speed = 0.5});
    }
  }

  MATH64_Frame3 home_;
  MATH64_Col home_joints_;
  std::vector<MATH64_Vector3> path_;
  int next_ = kMoves;
  int cycles_ = 0;
  bool feeding_ = true;
};

void emergency_stop(MotionRig& rig) {
  io_write_sys_di(kSysDiExternalEstop, false);
  ASSERT_TRUE(rig.await_state(MOT_STATE_ERROR));
  io_write_sys_di(kSysDiExternalEstop, true);
  rig.run_for(0.05);
  mot_motion_recover();
  ASSERT_TRUE(rig.await_state(MOT_STATE_DISABLE));
}

void controlled_stop(MotionRig& /*rig*/) { mot_stop(mot_wait::Yes); }

class Stops : public testing::TestWithParam<void (*)(MotionRig&)> {};
INSTANTIATE_TEST_SUITE_P(Kinds, Stops, testing::Values(controlled_stop, emergency_stop),
                         [](const auto& kind) { return kind.index == 0 ? "Controlled" : "Quick"; });

TEST_P(Stops, AtAnyCycleStayOnThePathAndResumeIt) {
  StoppedProgram program;
  MotionRig& rig = program.rig;
  for (int cycle = 1; cycle < program.cycles(); ++cycle) {
    SCOPED_TRACE(testing::Message() << "cycle " << cycle);
    program.start();
    rig.run_for(cycle * ECAT_SRV_LOOP_TIME);
    program.set_feeding(false);
    GetParam()(rig);
    ASSERT_TRUE(mot_backup(mot_backup_mode::Take, mot_wait::Yes));
    ASSERT_TRUE(rig.enable());
    ASSERT_EQ(mot_restore(mot_wait::Yes), mot_restore_result::Restored);
    program.set_feeding(true);

    ASSERT_TRUE(program.run_to_end()) << rig.log().dump();
    EXPECT_LE(program.stray(), kPathTolerance);
    EXPECT_LE(rig.trace().peak_acceleration_ratio(), 1.10);
  }
}

TEST(StopTime, AStopTakesAboutTheAccelerationTimeAndAQuickStopFarLess) {
  double latency = 0;  // Of the command and the set-point queues: five motion cycles.
  const auto time_to_rest = [&](void (*stop)(MotionRig&)) {
    MotionRig rig;
    latency = 5 * ECAT_SRV_LOOP_TIME;
    queue_joints(rig, rig.joints().robot + make_col({2.5}), {.speed = 0.3});
    rig.run_for(1);
    rig.clear_trace();
    stop(rig);
    return rig.trace().moving_time();
  };
  constexpr double kAccTime = 0.4;
  const double controlled = time_to_rest(controlled_stop);
  const double emergency = time_to_rest(emergency_stop);
  EXPECT_NEAR(controlled, kAccTime + latency, 0.06);
  EXPECT_NEAR(emergency, 0.3 * kAccTime / 1.5 + latency, 0.04);
}

}  // namespace
}  // namespace tesmar::test
