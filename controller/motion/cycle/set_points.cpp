#include "controller/motion/cycle/set_points.h"

#include <algorithm>
#include <cmath>
#include <span>

#include "controller/core/system_info.h"
#include "controller/kinematics/dynamics.h"
#include "controller/motion/profile/filter.h"
#include "controller/motion/profile/friction.h"

namespace tesmar {
namespace {

/// The planner keeps each axis's top speed to within a per cent. This far beyond it, something is broken.
constexpr double kImplausibleSpeedRatio = 1.25;

void add_model_torques(const mot_common& common, const TorqueModel& model, const AxisValues& pos, const AxisValues& vel,
                       const AxisValues& acc, MotorSamples& motors) {
  const int dof = common.robot_dof();
  const MATH64_Col rigid_body = rob_inverse_trq(common.robot, make_col(pos, dof), make_col(vel, dof),
                                                make_col(acc, dof), model.load, common.gravity, SpringTorque::Included);
  for (int joint = 0; joint < dof; ++joint) {
    MotorSample& motor = motors[joint];
    const mot_joint_compensation& row = model.compensation[joint];
    const double torque =
        rigid_body[joint] + mot_fric_exe(row, motor.vel / common.axis(joint).m_vel_max) + row.inertia * motor.acc;
    motor.trq = std::isfinite(torque) ? torque : 0;
  }
}

}  // namespace

void SetPoints::reset(const mot_common& common, const AxisValues& positions) {
  commanded_ = pos_ = positions;
  vel_ = {};
  refused_axis_.reset();
  mot_filter_reset(std::span(positions).first(common.axis_count));
}

std::optional<int> SetPoints::find_implausible(const mot_common& common, const AxisValues& positions) const {
  for (int i = 0; i < common.axis_count; ++i) {
    const double reach = kImplausibleSpeedRatio * common.axis(i).vel_max * ECAT_COM_TIME;
    if (!MATH64_Equal2(positions[i], pos_[i], reach)) return i;
  }
  return std::nullopt;
}

MotorSamples SetPoints::next(const mot_common& common, const AxisValues& positions, const TorqueModel& model) {
  AxisValues pos = positions;
  mot_filter_exe(std::span(pos).first(common.axis_count));
  if (!refused_axis_) refused_axis_ = find_implausible(common, pos);
  if (refused_axis_) {
    pos = commanded_ = pos_;
    vel_ = {};
  } else {
    commanded_ = positions;
  }

  // Differences of the very positions that are sent, so that the feed-forward agrees with them.
  AxisValues acc{};
  for (int i = 0; i < common.axis_count; ++i) {
    const double vel = (pos[i] - pos_[i]) / ECAT_COM_TIME;
    acc[i] = (vel - vel_[i]) / ECAT_COM_TIME;
    vel_[i] = vel;
  }
  pos_ = pos;

  const AxisValues motor_pos = mot_motor_positions(common, pos_);
  const AxisValues motor_vel = mot_motor_rates(common, vel_);
  const AxisValues motor_acc = mot_motor_rates(common, acc);
  MotorSamples motors{};
  for (int i = 0; i < common.axis_count; ++i) motors[i] = {motor_pos[i], motor_vel[i], motor_acc[i]};
  add_model_torques(common, model, pos_, vel_, acc, motors);
  return motors;
}

void SetPoints::hold(const mot_common& common, const TorqueModel& model, SetPointBlock& block) {
  reset(common, commanded_);
  block.fill(next(common, commanded_, model));
}

}  // namespace tesmar
