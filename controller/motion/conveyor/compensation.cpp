#include "controller/motion/conveyor/compensation.h"

#include <algorithm>
#include <cmath>

#include "controller/core/system_info.h"
#include "controller/motion/conveyor/conveyor.h"

namespace tesmar {
namespace {

/// The time over which a new encoder reading works into the estimate, s. It hides the encoder's steps.
constexpr double kEstimateTime = 0.05;

constexpr double kPositionGain = 25;       // 1/s
constexpr double kSpeedTime = 0.004;       // s
constexpr double kTopAcceleration = 3;     // m/s2
constexpr double kArrived = 1e-8;          // m
constexpr double kJointSpeedShare = 0.97;  // Beyond this the shift must not add to the path's speed.

MATH64_Vector3 limited(const MATH64_Vector3& vector, double length) {
  const double norm = MATH64_Vector3Norm(vector);
  return norm > length ? vector * (length / norm) : vector;
}

}  // namespace

AxisValues ConveyorCompensation::apply(const mot_common& common, const vp_step& step, Mode mode, double delay,
                                       LimitCheck limits) {
  if (mode == Mode::Brake) {
    speed_ -= limited(speed_, kTopAcceleration * ECAT_COM_TIME);
    wanted_ = shift_ += speed_ * ECAT_COM_TIME;
  } else {
    pursue(mode == Mode::Follow ? wanted_shift(step, delay) : wanted_);
  }
  const double tolerance = common.cfg.motion.com_max_error;
  if (tolerance > 0 && lag() > tolerance) failed_ = true;
  return active() ? shifted(common, step.q, limits) : step.q;
}

MATH64_Vector3 ConveyorCompensation::wanted_shift(const vp_step& step, double delay) {
  const vp_cnv_step& to = step.cnv_end;
  if (target_ ? !to.follows(*target_) : to.sync) {
    carried_ = wanted_;
    target_ = to.sync ? std::optional(to.target) : std::nullopt;
    target_pos_.reset();
    target_error_ = {};
  }
  if (to.sync && !to.frozen) {
    estimate_target(to.target, delay);
    target_error_ = step.frames.user.rot.x_axis() * (*target_pos_ - to.pos);
  } else {
    target_pos_.reset();
  }
  const bool leaving = step.cnv_start.sync && !step.cnv_start.shares_target(to);
  return target_error_ * to.ratio + carried_ * (leaving ? step.cnv_start.ratio : 0);
}

void ConveyorCompensation::estimate_target(const vp_cnv_target& target, double delay) {
  const cnv_reading belt = cnv_get(target.conveyor).value_or(cnv_reading{});
  const double predicted =
      cnv_cal_target_pos(target.conveyor, belt.count, target.offset, target.latch).value_or(0) + belt.speed * delay;
  target_pos_ = target_pos_
                    ? std::lerp(*target_pos_ + belt.speed * ECAT_COM_TIME, predicted, ECAT_COM_TIME / kEstimateTime)
                    : predicted;
}

void ConveyorCompensation::pursue(const MATH64_Vector3& wanted) {
  const MATH64_Vector3 gap = wanted_ - shift_;
  const MATH64_Vector3 wanted_speed = (wanted - wanted_) / ECAT_COM_TIME;
  wanted_ = wanted;
  if (lag() < kArrived && MATH64_Vector3Norm(speed_) < kArrived * kPositionGain) {
    shift_ = wanted;
    speed_ = {};
    return;
  }
  // No faster than half the acceleration can brake within the gap, so that it does not overshoot.
  const MATH64_Vector3 closing = limited(gap * kPositionGain, std::sqrt(kTopAcceleration * MATH64_Vector3Norm(gap)));
  const MATH64_Vector3 aim = joints_at_top_speed_ ? MATH64_Vector3{} : wanted_speed + closing;
  speed_ += limited((aim - speed_) / kSpeedTime, kTopAcceleration) * ECAT_COM_TIME;
  shift_ += speed_ * ECAT_COM_TIME;
}

AxisValues ConveyorCompensation::shifted(const mot_common& common, const AxisValues& planned, LimitCheck limits) {
  const MATH64_Col planned_joints = make_col(planned, common.robot_dof());
  MATH64_Frame3 flange = rob_fwd_kine(common.robot, {}, planned_joints);
  flange.pos += shift_;
  if (const IkResult solution = rob_get_joint_pos(common.robot, {}, flange, planned_joints, kCfgNone, limits)) {
    joint_shift_ = solution.joints - planned_joints;
  } else {
    failed_ = true;
  }

  const MATH64_Col joints = planned_joints + joint_shift_;
  joints_at_top_speed_ = false;
  for (int i = 0; i < last_joints_.count; ++i) {
    joints_at_top_speed_ |=
        std::abs(joints[i] - last_joints_[i]) > kJointSpeedShare * common.axis(i).vel_max * ECAT_COM_TIME;
  }
  last_joints_ = joints;

  AxisValues positions = planned;
  std::ranges::copy(joints, positions.begin());
  return positions;
}

}  // namespace tesmar
