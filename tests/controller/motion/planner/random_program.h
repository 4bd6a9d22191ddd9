// Seeded random programs: moves of every shape and size with random speeds, zones, accelerations and overrides.
#pragma once

#include <array>
#include <cmath>
#include <cstdint>
#include <optional>
#include <random>

#include "controller/motion/planner/frames.h"
#include "controller/motion/planner/joint_space.h"
#include "controller/motion/planner/segment_path.h"
#include "tests/support/motion_rig.h"

namespace tesmar::test {

/// The curves from `knots[piece]` to the next knot, as one piece of the spline through all three.
inline mot_pose_spline spline_piece(const std::array<MATH64_Frame3, 3>& knots, int piece) {
  mot_pose_spline spline;
  for (int i = 0; i < 3; ++i) {
    spline.position[i] = MATH64_spline_parabolic({knots[0].pos[i], knots[1].pos[i], knots[2].pos[i]})[piece];
  }
  const std::array turns{MATH64_QuatInit3(knots[0].rot), MATH64_QuatInit3(knots[1].rot),
                         MATH64_QuatInit3(knots[2].rot)};
  spline.start = turns[piece];
  spline.end = turns[piece + 1];
  spline.start_control = MATH64_QuatGetCtlPoint(turns, piece);
  spline.end_control = MATH64_QuatGetCtlPoint(turns, piece + 1);
  return spline;
}

class RandomProgram {
 public:
  RandomProgram(MotionRig& rig, std::uint32_t seed)
      : rig_(rig), common_(rig.common()), engine_(seed), home_(rig.joints()) {
    at_ = before_ = home_;
    frames_.tool.pos = {between(-0.05, 0.05), 0, between(0, 0.1)};
    load_ = {between(0, common_.robot_dof() == 6 ? 6 : 2), {0, 0, 0.05}};
  }

  /// Queues the next move, or the two of a spline. False when the robot has stopped instead.
  bool queue_move() {
    if (chance(0.25)) mot_set_vel_scale(chance(0.5) ? 1 : between(0.2, 1));
    const mot_joints from = at_;
    const mot_joints via = next_joints();
    switch (static_cast<int>(between(0, 5))) {
      case 0: return queue([&] { return mot_move_j({via.robot, via.ext, via.base}, joint_params()); });
      case 1: return queue_circle(from, via);
      case 2: return queue_spline(from, via, next_joints());
      default: return queue([&] { return mot_move_l(target(via), frames_, path_params()); });
    }
  }

  /// Where the moves that have been queued end.
  const mot_joints& end() const { return at_; }
  const mot_frames& frames() const { return frames_; }

 private:
  double between(double low, double high) { return low + (high - low) * engine_() / (std::mt19937::max() + 1.0); }
  double by_magnitude(double low, double high) { return low * std::pow(high / low, between(0, 1)); }
  bool chance(double probability) { return between(0, 1) < probability; }

  /// A step of any size, often almost straight on or straight back, and now and then just beyond a limit.
  mot_joints next_joints() {
    const double size = chance(0.4) ? 1.6 : by_magnitude(0.002, 1);
    const double along = chance(0.7) ? 0 : chance(0.5) ? between(0.3, 1.5) : -between(0.3, 1.5);
    const double across = along == 0 ? size : longest_travel(at_ - before_) * by_magnitude(1e-3, 0.3);
    const bool robot_only = chance(0.6);

    mot_joints next = at_ + (at_ - before_) * along;
    for (int i = 0; i < (robot_only ? common_.robot_dof() : common_.axis_count); ++i) {
      const rob_joint& axis = common_.axis(i);
      const double scale = axis.is_linear() ? 0.12 : 1;
      // Joints 2 and 3 stay where the arm keeps its posture.
      const double reach = scale * (i == 1 || i == 2 ? 0.4 : 0.8);
      const double home = home_.at_slot(common_.axis_slot[i]);
      double& value = next.at_slot(common_.axis_slot[i]);
      value = std::clamp(value + scale * between(-across, across), home - reach, home + reach);
      value = chance(0.0004) ? axis.pos_max + 0.001
                             : std::clamp(value, axis.pos_min + 0.45 * scale, axis.pos_max - 0.45 * scale);
    }
    before_ = at_;
    return at_ = next;
  }

  mot_move_params params(double speed, double zone) {
    return {speed, chance(0.25) ? 0 : zone, load_, {.acc_ratio = chance(0.8) ? 1 : between(0.1, 1)}};
  }
  mot_move_params joint_params() { return params(chance(0.5) ? 1 : between(0.2, 1), by_magnitude(0.002, 1.2)); }
  mot_move_params path_params() {
    mot_move_params path = params(chance(0.4) ? 2 : between(0.2, 2), by_magnitude(0.0002, 0.3));
    if (chance(0.1)) {
      path.addin.weave = {.weave_type = static_cast<mot_weave_type>(between(1, 4)),
                          .hold_mode = chance(0.5),
                          .frequency = between(1, 5),
                          .amplitude_in_Y = between(0, 0.01),
                          .radius_in_X = between(0, 0.01),
                          .left_hold_time_in_s = between(0, 0.1)};
    }
    return path;
  }

  MATH64_Frame3 pose(const mot_joints& joints) const { return GetSegmentTargetFrame(common_, joints, frames_); }
  mot_pose_target target(const mot_joints& joints) const { return {pose(joints), kCfgNone, joints.ext, joints.base}; }
  bool queue(const std::function<mot_move_id()>& move) { return rig_.queue(move) > 0; }

  bool queue_circle(const mot_joints& from, const mot_joints& end) {
    MATH64_Frame3 via = interpolate(pose(from), pose(end), between(0.1, 0.9));
    const double bulge = distance(pose(from).pos, pose(end).pos) * by_magnitude(1e-4, 0.5);
    via.pos += MATH64_Vector3{between(-1, 1), between(-1, 1), between(-0.2, 0.2)} * bulge;
    return queue([&] { return mot_move_c(via, target(end), frames_, path_params()); });
  }

  bool queue_spline(const mot_joints& from, const mot_joints& via, const mot_joints& end) {
    for (int piece = 0; piece < 2; ++piece) {
      const auto curve = [&](int slot) {
        return MATH64_spline_parabolic({from.at_slot(slot), via.at_slot(slot), end.at_slot(slot)})[piece];
      };
      mot_spline_data curves{spline_piece({pose(from), pose(via), pose(end)}, piece)};
      curves.ext.emplace();
      curves.base.emplace();
      for (int i = 0; i < kMaxExtAxes; ++i) (*curves.ext)[i] = curve(kFirstExtSlot + i);
      for (int i = 0; i < kBaseAxes; ++i) (*curves.base)[i] = curve(kFirstBaseSlot + i);
      if (!queue([&] { return mot_move_spline(curves, kCfgNone, frames_, path_params()); })) return false;
    }
    return true;
  }

  MotionRig& rig_;
  const mot_common& common_;
  std::mt19937 engine_;
  mot_frames frames_;
  rob_load_data load_;
  mot_joints home_, at_, before_;
};

}  // namespace tesmar::test
