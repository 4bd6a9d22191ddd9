// What the operator changes while the robot still follows the last jog acts at once: a jog of another axis, frame or
// kind ends the old one, and a new override reaches a running jog or move.
#include "controller/motion/interface/mot_jog.h"
#include "controller/motion/planner/frames.h"
#include "tests/controller/motion/core/helpers.h"

namespace tesmar::test {
namespace {

using enum mot_jog_type_enum;

constexpr double kDegree = MATH_DegToRad;
constexpr double kLinearLimit = 0.25;
constexpr double kRotLimit = 45 * kDegree;
const mot_frames kTorch{.tool = MATH64_Frame3Init4(0.02, 0, 0.15, 0, 0.3, 0)};
const MATH64_Frame3 kUser = MATH64_Frame3Init4(0.3, 0, 0, 0, 0, MATH_Pi / 4);

using Jog = std::function<mot_move_id()>;

/// Repeats a jog as the pendant does while its key is held.
void hold_key(MotionRig& rig, double seconds, const Jog& jog) {
  for (const double end = rig.seconds() + seconds; rig.seconds() < end; rig.run_for(0.05)) jog();
}

/// How far the robot has gone from `start`: the travel of the torch's tip, or the turn of one joint, m or rad.
struct Gauge {
  int joint = -1;  ///< None: the tool.

  double since(const MotionRig& rig, const mot_joints& start) const {
    if (joint >= 0) return std::abs(rig.joints().robot[joint] - start.robot[joint]);
    const auto tip = [&](const mot_joints& joints) { return GetSegmentTargetFrame(rig.common(), joints, kTorch).pos; };
    return distance(tip(rig.joints()), tip(start));
  }
};

/// How far the robot runs on after `pick` has been asked while it followed `old`, beside how far it runs on when the
/// key of `held` is let go at the same speed.
struct RunOn {
  double after_pick = 0;
  double after_release = 0;
};

TEST(JogChange, AnotherAxisFrameOrKindEndsTheOldJogAsAReleasedKeyWouldAndTheNewOneStartsFromRest) {
  struct Case {
    const char* name;
    Jog old;   ///< Far more than the robot runs before the pick, as from a wheel spun fast; or a held key.
    Jog held;  ///< The continuous jog at the same speed.
    Gauge gauge;
    Jog pick;
    Gauge picked;
    double picked_travel;
  };
  const Case cases[] = {
      {"J6, then J1", [] { return mot_jog_rob_joint_inc(5, {}, 15 * kDegree, 1); },
       [] { return mot_jog_rob_joint(5, {}, 1); }, Gauge{5},
       [] { return mot_jog_rob_joint_inc(0, {}, 0.1 * kDegree, 1); }, Gauge{0}, 0.1 * kDegree},
      {"tool X, then joints", [] { return mot_jog_linear_inc(ToolX, {}, kTorch.tool, 0.02, kLinearLimit, {}); },
       [] { return mot_jog_linear(ToolX, {}, kTorch.tool, kLinearLimit, {}); }, Gauge{},
       [] { return mot_jog_rob_joint_inc(1, {}, 0.1 * kDegree, 1); }, Gauge{1}, 0.1 * kDegree},
      {"user Y, then tool Y", [] { return mot_jog_linear_inc(UserY, kUser, kTorch.tool, 0.02, kLinearLimit, {}); },
       [] { return mot_jog_linear(UserY, kUser, kTorch.tool, kLinearLimit, {}); }, Gauge{},
       [] { return mot_jog_linear_inc(ToolY, kUser, kTorch.tool, 0.0001, kLinearLimit, {}); }, Gauge{}, 0.0001},
      {"another tool", [] { return mot_jog_rot_inc(ToolZ, {}, kTorch.tool, 10 * kDegree, kRotLimit, {}); },
       [] { return mot_jog_rot(ToolZ, {}, kTorch.tool, kRotLimit, {}); }, Gauge{5},
       [] { return mot_jog_rot_inc(ToolZ, {}, {}, 0.1 * kDegree, kRotLimit, {}); }, Gauge{5}, 0.1 * kDegree},
      {"J2 held, then J2 by increments", [] { return mot_jog_rob_joint(1, {}, 1); },
       [] { return mot_jog_rob_joint(1, {}, 1); }, Gauge{1}, [] { return mot_jog_rob_joint_inc(1, {}, kDegree, 1); },
       Gauge{1}, kDegree},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.name);
    RunOn run_on;
    {
      MotionRig rig({.mode = mot_op_mode::Manual});
      hold_key(rig, 0.6, each.held);
      const mot_joints released = rig.joints();
      mot_stop(mot_wait::Yes);
      run_on.after_release = each.gauge.since(rig, released);
    }
    MotionRig rig({.mode = mot_op_mode::Manual});
    hold_key(rig, 0.6, each.old);
    const mot_joints picked = rig.joints();
    EXPECT_EQ(each.pick(), kMoveBusy);
    ASSERT_TRUE(rig.await_state(MOT_STATE_READY, 2));
    ASSERT_TRUE(rig.finish(1));
    run_on.after_pick = each.gauge.since(rig, picked);
    EXPECT_GT(run_on.after_release, 0);
    EXPECT_LE(run_on.after_pick, 1.02 * run_on.after_release);

    rig.clear_trace();
    rig.run_for(0.5);
    EXPECT_EQ(rig.trace().moving_time(), 0) << "what was queued for the old jog must be dropped";
    const mot_joints rest = rig.joints();
    ASSERT_GT(each.pick(), 0);
    ASSERT_TRUE(rig.finish(2));
    EXPECT_NEAR(each.picked.since(rig, rest), each.picked_travel, 1e-3 * each.picked_travel);
    EXPECT_EQ(rig.log().errors(), "");
  }
}

TEST(JogChange, TheSameJogGoesOnAndIncrementsOfEitherSignJoinUp) {
  MotionRig rig({.mode = mot_op_mode::Manual});
  const double start = rig.joints().robot[0];
  ASSERT_GT(mot_jog_rob_joint_inc(0, {}, 5 * kDegree, 1), 0);
  rig.run_for(0.05);
  ASSERT_GT(rig.queue([] { return mot_jog_rob_joint_inc(0, {}, -2 * kDegree, 1); }), 0);
  ASSERT_TRUE(rig.finish());
  EXPECT_NEAR(rig.joints().robot[0] - start, 3 * kDegree, 1e-6);
}

/// Speeds against time: when the speed first comes within 1 % of a value, and whether it stays there.
class SpeedLog {
 public:
  SpeedLog(const MotionRig& rig, std::function<double(int)> speed) : rig_(rig), speed_(std::move(speed)) {}

  /// The first time from `from` on at which the speed is within 1 % of `value`, s after `from`; infinity if never.
  double reached(double from, double value) const {
    const Trace& trace = rig_.trace();
    for (int i = 0; i < trace.size(); ++i) {
      if (trace[i].time >= from && std::abs(speed_(i) - value) <= 0.01 * value) return trace[i].time - from;
    }
    return std::numeric_limits<double>::infinity();
  }

  /// The largest departure from `value` between the two times, as a share of it.
  double ripple(double from, double to, double value) const {
    const Trace& trace = rig_.trace();
    return trace.peak(
        [&](int i) { return trace[i].time >= from && trace[i].time <= to ? std::abs(speed_(i) / value - 1) : 0; });
  }

  /// When the speed has fallen to nothing, s after `from`.
  double stopped(double from) const {
    const Trace& trace = rig_.trace();
    double last_motion = from;
    for (int i = 0; i < trace.size(); ++i) {
      if (trace[i].time >= from && speed_(i) > 1e-6) last_motion = trace[i].time;
    }
    return last_motion - from;
  }

 private:
  const MotionRig& rig_;
  std::function<double(int)> speed_;
};

TEST(JogChange, AnOverrideChangeActsOnARunningJogOrMoveWithinItsBrakingOrAccelerationTime) {
  struct Case {
    const char* name;
    mot_op_mode mode;
    std::function<mot_move_id(MotionRig&)> drive;  ///< Called every 50 ms.
    std::function<double(const Trace&, int)> speed;
  };
  const auto turn = [](const Trace& trace, int i) {
    if (i < 2 || i + 2 >= trace.size()) return 0.0;
    const MATH64_Rotation3 a = trace.pose(i - 2, kTorch).rot, b = trace.pose(i + 2, kTorch).rot;
    return MATH64_Rotation3GetRotAngle(MATH64_Rotation3Inverse(a) * b).angle / (trace[i + 2].time - trace[i - 2].time);
  };
  bool line_queued = false;
  const Case cases[] = {
      {"J2", mot_op_mode::Manual, [](MotionRig&) { return mot_jog_rob_joint(1, {}, 1); },
       [](const Trace& trace, int i) { return std::abs(trace.axis_speed(i, 1)); }},
      {"base X", mot_op_mode::Manual, [](MotionRig&) { return mot_jog_linear(BaseX, {}, {}, -kLinearLimit, {}); },
       [](const Trace& trace, int i) { return trace.tool_speed(i); }},
      {"about tool Z", mot_op_mode::Manual,
       [](MotionRig&) { return mot_jog_rot(ToolZ, {}, kTorch.tool, kRotLimit, {}); }, turn},
      {"MOVL", mot_op_mode::Auto,
       [&](MotionRig& rig) {
         if (std::exchange(line_queued, true)) return kMoveBusy;
         return mot_move_l({.frame = moved(rig.pose(), {0, 0.6, 0})}, {}, {.speed = 0.25});
       },
       [](const Trace& trace, int i) { return trace.tool_speed(i); }},
  };
  constexpr double kPhase = 0.8;  // s
  for (const Case& each : cases) {
    SCOPED_TRACE(each.name);
    line_queued = false;
    MotionRig rig({.mode = each.mode});
    const SpeedLog log(rig, [&](int i) { return each.speed(rig.trace(), i); });
    const double started = rig.seconds();
    const auto drive = [&] { return each.drive(rig); };
    hold_key(rig, kPhase, drive);
    const double full = each.speed(rig.trace(), rig.trace().size() - 10);
    ASSERT_GT(full, 0);
    const double acceleration_time = log.reached(started, full);

    const double lowered = rig.seconds();
    mot_set_vel_scale(0.1);
    hold_key(rig, kPhase, drive);
    const double raised = rig.seconds();
    mot_set_vel_scale(1);
    hold_key(rig, kPhase, drive);
    const double stopped = rig.seconds();
    mot_stop(mot_wait::Yes);
    const double braking_time = log.stopped(stopped);

    const double down = log.reached(lowered, 0.1 * full);
    const double up = log.reached(raised, full);
    EXPECT_LE(down, braking_time);
    EXPECT_LE(up, acceleration_time);
    EXPECT_LT(log.ripple(lowered + down, raised, 0.1 * full), 0.02);
    EXPECT_LT(log.ripple(raised + up, stopped, full), 0.02);
    RecordProperty(std::string(each.name) + " s: acceleration, braking, 100 to 10 %, 10 to 100 %",
                   testing::PrintToString(std::array{acceleration_time, braking_time, down, up}));
    EXPECT_EQ(rig.log().errors(), "");
  }
}

}  // namespace
}  // namespace tesmar::test
