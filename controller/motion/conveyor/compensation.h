// Conveyor compensation: keeps the tool on a moving target although the path was planned in advance.
//
// Every step of a tracked path says where the planner assumed the target to be. The profile takes its own time and the
// belt its own speed, so by the time the step reaches the motors the target is elsewhere. The difference, weighted as
// the step asks, is the shift that the tool needs. A follower with bounded acceleration pursues it, and inverse
// kinematics adds it to the robot's joints, as far as their own limits allow.
//
// The path carries the assumed belt travel along, and so brakes it to a standstill at the end of every move while the
// real belt runs on. That travel is taken back out exactly, past the follower: what the motors see of the two is only
// the real belt's motion.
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
  bool at_rest() const { return shift_speed() == MATH64_Vector3{}; }

  /// How far the tool is behind the target that it should be on, m; 0 on the way to it and away from it.
  double lag() const { return sighting_ && sighting_->on_target ? distance(wanted_, shift_) : 0; }

  /// The shifted pose was out of reach, or the lag beyond `com_max_error`.
  bool failed() const { return failed_; }

 private:
  /// The two positions of the target that is being followed, along the belt.
  struct Sighting {
    double actual = 0;  ///< When the step executes; smoothed.
    double assumed = 0;
    bool on_target = false;  ///< The compensation has its full weight.
  };

  MATH64_Vector3 wanted_shift(const vp_step& step, double delay);
  void sight_target(const vp_step& step, double delay);
  void lose_sight();
  void pursue(const MATH64_Vector3& wanted);
  void advance(const mot_common& common, const vp_step& step, const MATH64_Vector3& last_speed, LimitCheck limits);
  MATH64_Vector3 shift_speed() const { return speed_ - assumed_speed_.value_or(MATH64_Vector3{}); }

  std::optional<vp_cnv_target> target_;  ///< That the path goes to.
  std::optional<Sighting> sighting_;

  // In the world.
  MATH64_Vector3 target_error_;  ///< From where the target is assumed to where it is.
  MATH64_Vector3 carried_;       ///< The shift with which the path left the target before.
  MATH64_Vector3 wanted_;
  MATH64_Vector3 shift_;
  MATH64_Vector3 speed_;  ///< The follower's. The shift changes by this less the next.
  std::optional<MATH64_Vector3> assumed_speed_;

  MATH64_Col joint_shift_;
  MATH64_Col joint_speed_;
  bool joints_at_top_speed_ = false;
  bool failed_ = false;
};

}  // namespace tesmar
