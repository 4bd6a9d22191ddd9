#include "controller/motion/conveyor/compensation.h"

#include <algorithm>
#include <cmath>

#include "controller/core/system_info.h"
#include "controller/motion/conveyor/conveyor.h"

namespace tesmar {
namespace {

/// The time over which a new encoder reading works into the estimate, s. It hides the encoder's steps.
constexpr double kEstimateTime = 0.05;

constexpr double kPositionGain = 25;    // 1/s
constexpr double kSpeedTime = 0.004;    // s
constexpr double kTopAcceleration = 8;  // m/s2
constexpr double kArrived = 1e-6;       // m

/// A gap is closed no faster than this deceleration can stop within it, m/s2. The joints can nearly always spare it.
constexpr double kClosingDeceleration = 1.5;

/// Beyond this share of a joint's top speed, the shift must not add to the path's.
constexpr double kJointSpeedShare = 0.97;

MATH64_Vector3 limited(const MATH64_Vector3& vector, double length) {
  const double norm = MATH64_Vector3Norm(vector);
  return norm > length ? vector * (length / norm) : vector;
}

/// What has to be added to the robot's joints to shift its flange.
std::optional<MATH64_Col> joint_shift_for(const mot_common& common, const MATH64_Col& joints,
                                          const MATH64_Vector3& shift, LimitCheck limits) {
  MATH64_Frame3 flange = rob_fwd_kine(common.robot, {}, joints);
  flange.pos += shift;
  const IkResult solution = rob_get_joint_pos(common.robot, {}, flange, joints, kCfgNone, limits);
  return solution ? std::optional(solution.joints - joints) : std::nullopt;
}

/// The share of `extra` that the joints can take on top of `present`, both accelerations.
double affordable_share(const mot_common& common, const MATH64_Col& present, const MATH64_Col& extra) {
  double share = 1;
  for (int i = 0; i < extra.count; ++i) {
    const double room = std::max(0.0, common.axis(i).acc_max - MATH_sign(extra[i]) * present[i]);
    if (std::abs(extra[i]) > room) share = std::min(share, room / std::abs(extra[i]));
  }
  return share;
}

}  // namespace

AxisValues ConveyorCompensation::apply(const mot_common& common, const vp_step& step, Mode mode, double delay,
                                       LimitCheck limits) {
  const MATH64_Vector3 last_speed = shift_speed();
  if (mode != Mode::Follow) lose_sight();
  if (mode == Mode::Brake) {
    speed_ -= limited(speed_, kTopAcceleration * ECAT_COM_TIME);
  } else {
    pursue(mode == Mode::Follow ? wanted_shift(step, delay) : wanted_);
  }
  if (!active() && at_rest()) return step.q;

  advance(common, step, last_speed, limits);
  if (mode == Mode::Brake) wanted_ = shift_;
  const double tolerance = common.cfg.motion.com_max_error;
  if (tolerance > 0 && lag() > tolerance) failed_ = true;

  AxisValues positions = step.q;
  for (int i = 0; i < joint_shift_.count; ++i) positions[i] += joint_shift_[i];
  return positions;
}

MATH64_Vector3 ConveyorCompensation::wanted_shift(const vp_step& step, double delay) {
  const vp_cnv_step& to = step.cnv_end;
  if (target_ ? !to.follows(*target_) : to.sync) {
    carried_ = wanted_;
    target_ = to.sync ? std::optional(to.target) : std::nullopt;
    target_error_ = {};
    lose_sight();
  }
  if (to.sync && !to.frozen) {
    sight_target(step, delay);
  } else {
    lose_sight();
  }
  const bool leaving = step.cnv_start.sync && !step.cnv_start.shares_target(to);
  return target_error_ * to.ratio + carried_ * (leaving ? step.cnv_start.ratio : 0);
}

void ConveyorCompensation::sight_target(const vp_step& step, double delay) {
  const vp_cnv_step& to = step.cnv_end;
  const MATH64_Vector3 direction = step.frames.user.rot.x_axis();
  const cnv_reading belt = cnv_get(to.target.conveyor).value_or(cnv_reading{});
  const double position =
      cnv_cal_target_pos(to.target.conveyor, belt.count, to.target.offset, to.target.latch).value_or(0);

  Sighting now{.actual = position + belt.speed * delay, .assumed = to.pos, .on_target = to.ratio >= 1};
  if (sighting_) {
    now.actual = std::lerp(sighting_->actual + belt.speed * ECAT_COM_TIME, now.actual, ECAT_COM_TIME / kEstimateTime);
    const MATH64_Vector3 assumed_speed = direction * (to.ratio * (now.assumed - sighting_->assumed) / ECAT_COM_TIME);
    if (!assumed_speed_) speed_ += assumed_speed;
    assumed_speed_ = assumed_speed;
  }
  sighting_ = now;
  target_error_ = direction * (now.actual - now.assumed);
}

void ConveyorCompensation::lose_sight() {
  if (assumed_speed_) speed_ -= *assumed_speed_;
  assumed_speed_.reset();
  sighting_.reset();
}

void ConveyorCompensation::pursue(const MATH64_Vector3& wanted) {
  const MATH64_Vector3 assumed_speed = assumed_speed_.value_or(MATH64_Vector3{});
  const MATH64_Vector3 gap = wanted_ - shift_;
  const MATH64_Vector3 wanted_speed = (wanted - wanted_) / ECAT_COM_TIME + assumed_speed;
  wanted_ = wanted;
  if (!sighting_ && distance(wanted_, shift_) < kArrived && MATH64_Vector3Norm(speed_) < kArrived * kPositionGain) {
    shift_ = wanted;
    speed_ = {};
    return;
  }
  const MATH64_Vector3 closing =
      limited(gap * kPositionGain, std::sqrt(2 * kClosingDeceleration * MATH64_Vector3Norm(gap)));
  const MATH64_Vector3 aim = joints_at_top_speed_ ? assumed_speed : wanted_speed + closing;
  speed_ += limited((aim - speed_) / kSpeedTime, kTopAcceleration) * ECAT_COM_TIME;
}

void ConveyorCompensation::advance(const mot_common& common, const vp_step& step, const MATH64_Vector3& last_speed,
                                   LimitCheck limits) {
  const double dt = ECAT_COM_TIME;
  const int dof = common.robot_dof();
  const MATH64_Col planned = make_col(step.q, dof);
  const MATH64_Vector3 change = shift_speed() - last_speed;
  const std::optional<MATH64_Col> coasting = joint_shift_for(common, planned, shift_ + last_speed * dt, limits);
  const std::optional<MATH64_Col> changed = joint_shift_for(common, planned, shift_ + shift_speed() * dt, limits);
  if (!coasting || !changed) {
    failed_ = true;
    speed_ = assumed_speed_.value_or(MATH64_Vector3{});
    return;
  }

  // The change of speed that the joints cannot afford is left to the follower, to be made up later.
  const MATH64_Col coasting_acc = ((*coasting - joint_shift_) / dt - joint_speed_) / dt;
  const double share =
      affordable_share(common, make_col(step.qdd, dof) + coasting_acc, (*changed - *coasting) / square(dt));
  speed_ -= change * (1 - share);
  shift_ += shift_speed() * dt;

  const MATH64_Col joint_shift = *coasting + (*changed - *coasting) * share;
  joint_speed_ = (joint_shift - joint_shift_) / dt;
  joint_shift_ = joint_shift;
  joints_at_top_speed_ = false;
  for (int i = 0; i < dof; ++i) {
    joints_at_top_speed_ |= std::abs(step.qd[i] + joint_speed_[i]) > kJointSpeedShare * common.axis(i).vel_max;
  }
}

}  // namespace tesmar
