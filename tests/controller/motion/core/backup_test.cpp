#include "controller/motion/interface/mot_jog.h"
#include "tests/controller/motion/core/helpers.h"

namespace tesmar::test {
namespace {

constexpr double kZone = 0.02;

/// Three sides of a square with blended corners, issued the way the interpreter does: each move once.
class Program {
 public:
  explicit Program(MotionRig& rig) : rig_(rig), start_(rig.pose()) {}

  /// Runs until the robot is idle after the last move, or the time is over.
  void run_for(double seconds) {
    static_cast<void>(rig_.run_until([this] { return step(); }, seconds));
  }
  MATH64_Frame3 corner(int i) const { return moved(start_, kCorners[i]); }

 private:
  static constexpr MATH64_Vector3 kCorners[] = {{0, 0.1, 0}, {-0.1, 0.1, 0}, {-0.1, 0, 0}};

  bool step() {
    if (issued_ == std::ssize(kCorners)) return !status().busy;
    if (!mot_ready_for_move_cmd()) return false;
    const mot_path_event event{.trigger = mot_trigger_type::EndDistance,
                               .offset = 0.03,
                               .output = {.kind = mot_signal_kind::DO, .index = kSpareDo + issued_, .value = 1}};
    const bool last = issued_ + 1 == std::ssize(kCorners);
    EXPECT_GT(mot_move_l({.frame = corner(issued_)}, {},
                         {.speed = 0.25, .zone = last ? 0 : kZone, .addin = {.tag = issued_ + 1, .event = event}}),
              0);
    ++issued_;
    return false;
  }

  MotionRig& rig_;
  MATH64_Frame3 start_;
  int issued_ = 0;
};

/// The places that the tool has passed, thinned out to a tenth of a millimetre.
std::vector<MATH64_Vector3> path_of(const Trace& trace) {
  std::vector<MATH64_Vector3> path{trace.pose(0).pos};
  for (int i = 0; i < trace.size(); ++i) {
    if (const MATH64_Vector3 place = trace.pose(i).pos; distance(place, path.back()) > 1e-4) path.push_back(place);
  }
  return path;
}

/// How far the trace strays from the polyline `path`, which it follows in the same direction.
double distance_from(const std::vector<MATH64_Vector3>& path, const Trace& trace) {
  const auto to_edge = [&](const MATH64_Vector3& place, std::size_t edge) {
    const MATH64_Vector3 along = path[edge + 1] - path[edge];
    return distance(place, path[edge] + along * std::clamp(MATH64_Vector3DotProd(place - path[edge], along) /
                                                               MATH64_Vector3DotProd(along, along),
                                                           0.0, 2.0));
  };
  const auto nearest = std::ranges::min_element(path.begin(), path.end() - 1, {}, [&](const MATH64_Vector3& place) {
    return distance(place, trace.pose(0).pos);
  });
  std::size_t edge = nearest - path.begin();
  return trace.peak([&](int i) {
    const MATH64_Vector3 place = trace.pose(i).pos;
    while (edge + 2 < path.size() && distance(place, path[edge + 1]) < distance(place, path[edge])) ++edge;
    return std::min(to_edge(place, edge), to_edge(place, edge > 0 ? edge - 1 : 0));
  });
}

void jog_away_and_come_back(MotionRig& rig, const mot_joints& back) {
  rig.set_mode(mot_op_mode::Manual);
  ASSERT_TRUE(rig.enable());
  ASSERT_GT(mot_jog_rob_joint_inc(1, {}, -0.03, 1), 0);
  ASSERT_TRUE(rig.finish());
  EXPECT_EQ(mot_restore(mot_wait::Yes), mot_restore_result::AwayFromBackup);
  rig.set_mode(mot_op_mode::Auto);
  ASSERT_TRUE(rig.enable());
  ASSERT_TRUE(rig.move_to({back.robot, back.ext, back.base}));
}

TEST(Backup, AStopAtAnyCycleStaysOnThePathAndTheRestoredMotionFinishesIt) {
  std::vector<MATH64_Vector3> path;
  double duration = 0;
  {
    MotionRig rig;
    Program(rig).run_for(10);
    path = path_of(rig.trace());
    duration = rig.trace().moving_time();
  }
  int round = 0;
  for (double time = 0.001; time < duration + 0.1; time += 0.016, ++round) {
    SCOPED_TRACE(time);
    MotionRig rig;
    Program program(rig);
    program.run_for(time);
    if (round % 2 == 0) {
      mot_stop(mot_wait::Yes);
    } else {
      io_write_sys_di(kSysDiCabinetEstop, false);
      ASSERT_TRUE(rig.await_state(MOT_STATE_ERROR));
    }
    EXPECT_LT(distance_from(path, rig.trace()), 5e-5);
    EXPECT_LE(rig.trace().peak_acceleration_ratio(), 1.1);
    const mot_move_progress interrupted = status().move;

    ASSERT_TRUE(mot_backup(mot_backup_mode::Take, mot_wait::Yes));
    const mot_backup_info backup = mot_get_backup_info();
    ASSERT_TRUE(backup.valid && status().has_backup);
    EXPECT_TRUE(MATH64_ColEqual2(backup.joints.robot, rig.joints().robot, 1e-7));
    EXPECT_EQ(status().move.id, interrupted.id);
    EXPECT_EQ(status().move.fraction, interrupted.fraction);

    io_write_sys_di(kSysDiCabinetEstop, true);
    mot_motion_recover();
    ASSERT_NO_FATAL_FAILURE(jog_away_and_come_back(rig, backup.joints));
    EXPECT_EQ(io_read_ext_do(kSpareDo + 2), interrupted.tag == 3 && interrupted.fraction >= 0.7);

    rig.clear_trace();
    ASSERT_EQ(mot_restore(mot_wait::No), mot_restore_result::Restored);
    EXPECT_TRUE(status().busy);
    program.run_for(10);
    EXPECT_LT(distance_from(path, rig.trace()), 5e-5);
    EXPECT_TRUE(MATH64_Frame3Equal2(rig.pose(), program.corner(2), 1e-6));
    EXPECT_TRUE(io_read_ext_do(kSpareDo) && io_read_ext_do(kSpareDo + 1) && io_read_ext_do(kSpareDo + 2));
    EXPECT_FALSE(status().has_backup);
  }
}

TEST(Backup, BridgesTheLastFractionOfADegreeWithoutAJump) {
  MotionRig rig;
  const MATH64_Frame3 start = start_long_line(rig);
  EXPECT_FALSE(mot_backup(mot_backup_mode::Take, mot_wait::Yes));
  mot_stop(mot_wait::Yes);
  ASSERT_TRUE(mot_backup(mot_backup_mode::Take, mot_wait::Yes));
  EXPECT_EQ(mot_get_backup_info().number, 0);
  EXPECT_EQ(mot_restore(mot_wait::Yes), mot_restore_result::WrongState);

  ASSERT_TRUE(rig.enable());
  ASSERT_TRUE(rig.move_to(with_joint(rig, 1, rig.joints().robot[1] + 0.015)));
  ASSERT_EQ(mot_restore(mot_wait::Yes), mot_restore_result::Restored);
  ASSERT_TRUE(rig.finish());
  EXPECT_TRUE(MATH64_Frame3Equal2(rig.pose(), moved(start, {0, 0.5, 0}), 1e-6));
  EXPECT_LE(rig.trace().peak_acceleration_ratio(), 1.1);
}

TEST(Backup, KeepsOnlyThePositionAtRestAndCanBeDiscardedWhileMoving) {
  MotionRig rig;
  EXPECT_EQ(mot_restore(mot_wait::Yes), mot_restore_result::NoBackup);
  ASSERT_TRUE(mot_backup(mot_backup_mode::Take, mot_wait::Yes));
  EXPECT_TRUE(mot_get_backup_info().valid);
  EXPECT_NE(mot_get_backup_info().number, 0);

  const MATH64_Frame3 start = start_long_line(rig);
  ASSERT_TRUE(mot_backup(mot_backup_mode::Discard, mot_wait::Yes));
  EXPECT_FALSE(mot_get_backup_info().valid);
  ASSERT_TRUE(rig.finish());
  EXPECT_NEAR(rig.pose().pos.y - start.pos.y, 0.5, 1e-6);
}

TEST(Backup, AMoveThatFailedIsNeverSkipped) {
  MotionRig rig;
  const MATH64_Frame3 start = rig.pose();
  queue_line(rig, moved(start, {0, 0.05, 0}), {.speed = 0.25});
  queue_line(rig, moved(start, {3, 0, 0}), {.speed = 0.25});
  for (const int failures : {1, 2}) {
    EXPECT_FALSE(rig.finish());
    EXPECT_EQ(rig.log().count(107139), failures) << rig.log().dump();
    ASSERT_TRUE(mot_backup(mot_backup_mode::Take, mot_wait::Yes));
    ASSERT_TRUE(rig.enable());
    ASSERT_EQ(mot_restore(mot_wait::Yes), mot_restore_result::Restored);
  }
}

TEST(StopToReady, DropsTheMotionWithoutLeavingReadyAndTheNextMoveStartsFromThere) {
  MotionRig rig;
  const mot_path_event event{.output = {.kind = mot_signal_kind::DO, .index = kSpareDo, .value = 1}};
  const MATH64_Frame3 start = start_long_line(rig, {.event = event});
  mot_state_enum lowest = MOT_STATE_MOVE;
  rig.every(0.004, [&] { lowest = std::min(lowest, status().state); });

  mot_stop_to_ready(mot_wait::No);
  EXPECT_EQ(mot_move_l({.frame = start}, {}, {.speed = 0.25}), kMoveBusy) << "the stop would drop it";
  ASSERT_TRUE(rig.finish());
  EXPECT_EQ(lowest, MOT_STATE_READY);
  EXPECT_NEAR(status().move.fraction, rig.pose().pos.y / 0.5, 1e-4);

  ASSERT_GT(queue_line(rig, start, {.speed = 0.25}), 0);
  ASSERT_TRUE(rig.finish());
  EXPECT_LT(distance_from_line(rig.trace(), start), 5e-5);
  EXPECT_FALSE(io_read_ext_do(kSpareDo));
}

}  // namespace
}  // namespace tesmar::test
