// Conveyor compensation: keeps the tool on a moving target although the path was planned in advance.
//
// Every step of a tracked path says where the planner assumed the target to be. The profile takes its
// own time and the belt its own speed, so by the time the step reaches the motors the target is
// elsewhere. The difference, weighted as the step asks, is the shift that the tool needs; a follower
// with bounded acceleration pursues it, and inverse kinematics adds it to the robot's joints.
//
// Real-time thread only.
#pragma once

#include <optional>

#include "controller/kinematics/robot.h"
#include "controller/motion/mot_common.h"
#include "controller/motion/profile/profile_state.h"

namespace tesmar {

class ConveyorCompensation {
 public:
  enum class Mode {
    Follow,  ///< The path runs.
    Settle,  ///< It has ended: arrive at the last shift.
    Brake,   ///< It is being stopped: let the target go and come to rest.
  };

  /// The axis positions for one step, which will reach the motors `delay` seconds from now.
  AxisValues apply(const mot_common& common, const vp_step& step, Mode mode, double delay, LimitCheck limits);

  /// Whether the steps' positions are being changed at all.
  bool active() const { return shift_ != MATH64_Vector3{}; }
  bool at_rest() const { return speed_ == MATH64_Vector3{}; }

  /// How far the tool is from where it should be, m.
  double lag() const { return distance(wanted_, shift_); }

  /// The shifted pose was out of reach, or the lag beyond `com_max_error`.
  bool failed() const { return failed_; }

 private:
  MATH64_Vector3 wanted_shift(const vp_step& step, double delay);
  void estimate_target(const vp_cnv_target& target, double delay);
  void pursue(const MATH64_Vector3& wanted);
  AxisValues shifted(const mot_common& common, const AxisValues& planned, LimitCheck limits);

  std::optional<vp_cnv_target> target_;  ///< That the path goes to.
  std::optional<double> target_pos_;     ///< Where it will be when the step executes, smoothed.
  MATH64_Vector3 target_error_;          ///< From where the step assumes it.
  MATH64_Vector3 carried_;               ///< The shift with which the path left the target before.

  // In the world.
  MATH64_Vector3 wanted_;
  MATH64_Vector3 shift_;
  MATH64_Vector3 speed_;

  MATH64_Col joint_shift_;
  MATH64_Col last_joints_;
  bool joints_at_top_speed_ = false;
  bool failed_ = false;
};

}  // namespace tesmar
