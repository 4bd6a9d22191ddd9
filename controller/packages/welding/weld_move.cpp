#include "controller/packages/welding/weld_move.h"

#include <numeric>

#include "controller/motion/interface/mot_kinematics.h"

namespace tesmar {
namespace {

/// The ends of a shorter piece of an arc could swap by the error of a measured position, and make it a full turn.
constexpr double kShortestArc = 1e-4;

template <class Value>
std::optional<Value> only_if(bool present, const Value& value) {
  return present ? std::optional(value) : std::nullopt;
}

double joint_distance(const MATH64_Col& a, const MATH64_Col& b) {
  const MATH64_Col difference = a - b;
  return std::sqrt(std::inner_product(difference.begin(), difference.end(), difference.begin(), 0.0));
}

}  // namespace

WeldMove WeldMove::joint(const mot_joint_target& target, const mot_move_params& params) {
  constexpr MATH64_Col kUnknown;
  WeldMove move;
  move.params = params;
  move.kind_ = Kind::Joint;
  move.moves_robot_ = target.robot.has_value();
  move.moves_ext_ = target.ext.has_value();
  move.moves_base_ = target.base.has_value();
  move.target_.joints = {target.robot.value_or(kUnknown), target.ext.value_or(kUnknown),
                         target.base.value_or(kUnknown)};
  return move;
}

WeldMove WeldMove::line(const mot_pose_target& target, const mot_frames& frames, const mot_move_params& params) {
  WeldMove move = joint({.ext = target.ext, .base = target.base}, params);
  move.kind_ = Kind::Line;
  move.moves_robot_ = target.frame.has_value();
  move.target_.pose = target.frame.value_or(MATH64_Frame3{});
  move.joint_cfg_ = target.joint_cfg;
  move.frames_ = frames;
  return move;
}

WeldMove WeldMove::arc(const MATH64_Vector3& centre, const MATH64_Vector3& axis, const mot_pose_target& target,
                       const mot_frames& frames, const mot_move_params& params) {
  WeldMove move = line(target, frames, params);
  // Without the robot, the other axes run straight to their targets.
  if (move.moves_robot_) move.kind_ = Kind::Arc;
  move.centre_ = centre;
  move.axis_ = axis;
  return move;
}

mot_move_id WeldMove::queue() const {
  const std::optional<MATH64_Col> ext = only_if(moves_ext_, target_.joints.ext);
  const std::optional<MATH64_Col> base = only_if(moves_base_, target_.joints.base);
  if (kind_ == Kind::Joint) return mot_move_j({only_if(moves_robot_, target_.joints.robot), ext, base}, params);
  const mot_pose_target target{only_if(moves_robot_, target_.pose), joint_cfg_, ext, base};
  return kind_ == Kind::Arc ? mot_move_c2(centre_, axis_, target, frames_, params)
                            : mot_move_l(target, frames_, params);
}

void WeldMove::start_at(const mot_joints& joints) { set_start({mot_get_target_by_joint(joints, frames_), joints}); }

void WeldMove::start_after(const WeldMove& previous) {
  const Place& end = previous.target_;
  const MATH64_Frame3 flange = mot_get_tool0_by_rob_target(end.pose, end.joints, previous.frames_);
  set_start({mot_get_rob_target_by_tool0(flange, end.joints, frames_), end.joints});
}

// Also completes the target, of which the command gave one form only, and only for the axes that move.
void WeldMove::set_start(const Place& start) {
  start_ = start;
  mot_joints& joints = target_.joints;
  if (!moves_ext_) joints.ext = start.joints.ext;
  if (!moves_base_) joints.base = start.joints.base;
  if (!moves_robot_ || kind_ != Kind::Joint) joints.robot = start.joints.robot;
  if (!moves_robot_ || kind_ == Kind::Joint) {
    target_.pose = mot_get_target_by_joint(joints, frames_);
  } else {
    joints.robot = mot_get_joint_by_target(target_.pose, joints, frames_).value_or(joints.robot);
  }

  switch (kind_) {
    case Kind::Line: length_ = distance(start.pose.pos, target_.pose.pos); break;
    case Kind::Joint: length_ = joint_distance(start.joints.robot, joints.robot); break;
    case Kind::Arc:
      circle_ = aw_math_calc_circle_by_2p_and_norm(start.pose.pos, target_.pose.pos, centre_, axis_);
      length_ = circle_ ? circle_->arc_length : 0;
      break;
  }
}

bool WeldMove::goes_anywhere() const {
  return length_ > kNoLength || !MATH64_ColEqual2(start_.joints.ext, target_.joints.ext, kNoLength) ||
         !MATH64_ColEqual2(start_.joints.base, target_.joints.base, kNoLength);
}

WeldMove::Place WeldMove::place_at(double distance) const {
  if (distance >= length_) return target_;
  const auto between = [&](const MATH64_Col& a, const MATH64_Col& b) { return a + (b - a) * (distance / length_); };
  const std::optional<MATH64_Frame3> pose =
      circle_ ? RbtGeom_CalcPoseOnCircleByLen(start_.pose, target_.pose, *circle_, distance)
              : RbtGeom_CalcPoseOnLineByLen(start_.pose, target_.pose, length_, distance);
  return {pose.value_or(target_.pose),
          {start_.joints.robot, between(start_.joints.ext, target_.joints.ext),
           between(start_.joints.base, target_.joints.base)}};
}

WeldMove WeldMove::piece(double from, double to) const {
  if (!can_be_cut()) return *this;
  WeldMove part = *this;
  part.target_ = place_at(to);
  if (to < from) part.axis_ = -axis_;
  if (std::abs(to - from) < kShortestArc) {
    part.kind_ = Kind::Line;
    part.circle_.reset();
  }
  part.set_start(place_at(from));
  return part;
}

WeldMove WeldMove::line_to(double distance) const { return piece(distance, distance); }

}  // namespace tesmar
