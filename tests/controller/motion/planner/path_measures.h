// Short ways to program a path on the rig, and to measure what the tool made of it.
#pragma once

#include <algorithm>
#include <limits>

#include "tests/support/motion_rig.h"

namespace tesmar::test {

inline constexpr double kMillimetre = 0.001;

/// `pose` moved in its outer frame and turned about that frame's z.
inline MATH64_Frame3 moved(const MATH64_Frame3& pose, const MATH64_Vector3& by, double turn = 0) {
  return {pose.pos + by, MATH64_Rotation3RotZ(turn) * pose.rot};
}

inline mot_move_id queue_line(MotionRig& rig, const MATH64_Frame3& target, const mot_move_params& params,
                              const mot_frames& frames = {}) {
  return rig.queue([&] { return mot_move_l({.frame = target}, frames, params); });
}

inline mot_move_id queue_joints(MotionRig& rig, const MATH64_Col& target, const mot_move_params& params) {
  return rig.queue([&] { return mot_move_j({.robot = target}, params); });
}

inline double distance_from_line(const MATH64_Vector3& point, const MATH64_Vector3& from, const MATH64_Vector3& to) {
  const MATH64_Vector3 along = to - from;
  const double squared = MATH64_Vector3DotProd(along, along);
  const double share = squared > 0 ? std::clamp(MATH64_Vector3DotProd(point - from, along) / squared, 0.0, 1.0) : 0;
  return distance(point, from + along * share);
}

struct SpeedRange {
  double slowest = std::numeric_limits<double>::infinity();
  double fastest = 0;
};

/// The tool's speeds while it is more than `margin` from where the trace begins and ends.
inline SpeedRange speeds_between_ends(const Trace& trace, double margin, const mot_frames& frames = {}) {
  const MATH64_Vector3 first = trace.pose(0, frames).pos;
  const MATH64_Vector3 last = trace.pose(trace.size() - 1, frames).pos;
  SpeedRange range;
  for (int i = 0; i < trace.size(); ++i) {
    const MATH64_Vector3 at = trace.pose(i, frames).pos;
    if (distance(at, first) <= margin || distance(at, last) <= margin) continue;
    const double speed = trace.tool_speed(i, frames);
    range = {std::min(range.slowest, speed), std::max(range.fastest, speed)};
  }
  return range;
}

inline bool is_at(const MotionRig& rig, const MATH64_Frame3& pose, const mot_frames& frames = {}) {
  return MATH64_Frame3Equal2(rig.pose(frames), pose, 1e-6);
}

/// Whether the motion module has logged the message with this code.
inline bool has_message(MotionRig& rig, int code) { return rig.log().has(107000 + code); }

}  // namespace tesmar::test
