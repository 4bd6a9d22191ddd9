// What the tests of the motion core share.
#pragma once

#include <gtest/gtest.h>

#include "controller/devices/io/io.h"
#include "controller/motion/mot_messages.h"
#include "controller/platform/sim/bus.h"
#include "tests/support/motion_rig.h"

namespace tesmar::test {

namespace bus = platform::sim::bus;

/// A user input of the example cell that can be forced, and an output beside it.
inline constexpr int kForcedDi = 20;
inline constexpr int kSpareDo = 20;

inline mot_motion_info status() { return mot_get_motion_info(); }

constexpr int number_of(MotMsg message) {
  return static_cast<int>(LogModule::Motion) * 1000 + static_cast<int>(message);
}

inline MATH64_Frame3 moved(MATH64_Frame3 frame, const MATH64_Vector3& by) {
  frame.pos += by;
  return frame;
}

inline mot_joint_target with_joint(const MotionRig& rig, int joint, double value) {
  MATH64_Col joints = rig.joints().robot;
  joints[joint] = value;
  return {.robot = joints};
}

inline mot_move_id queue_line(MotionRig& rig, const MATH64_Frame3& target, const mot_move_params& params) {
  return rig.queue([&] { return mot_move_l({.frame = target}, {}, params); });
}

/// Starts a line of 0.5 m along y at 0.25 m/s and runs into its cruise. Answers where it began.
inline MATH64_Frame3 start_long_line(MotionRig& rig, const mot_move_addin& addin = {}) {
  const MATH64_Frame3 start = rig.pose();
  EXPECT_GT(queue_line(rig, moved(start, {0, 0.5, 0}), {.speed = 0.25, .addin = addin}), 0);
  rig.run_for(0.9);
  return start;
}

/// How far the trace has strayed from the line along y through `start`, m.
inline double distance_from_line(const Trace& trace, const MATH64_Frame3& start) {
  return trace.peak([&](int i) {
    const MATH64_Vector3 off = trace.pose(i).pos - start.pos;
    return std::hypot(off.x, off.z);
  });
}

}  // namespace tesmar::test
