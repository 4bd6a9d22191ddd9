// Motion along the path at constant acceleration, and the accelerations that are admissible at a place.
//
// Internal to the velocity profile.
#pragma once

#include <algorithm>

#include "controller/motion/mot_common.h"
#include "controller/motion/profile/profile_state.h"

namespace tesmar {

inline constexpr double kTimeTolerance = 1e-6;

/// With less than this left of a run, the robot has arrived.
inline constexpr double kArrivalTolerance = 1e-8;

/// The length from `from` to the end of its run, and that end.
struct RestOfRun {
  double length = 0;
  vp_point_id last = kNoPoint;
};
RestOfRun rest_of_run(const PointRing& points, const vp_path_state& from);

/// `from` moved on by `distance`, at most to the end of its run.
vp_path_state walk(const PointRing& points, vp_path_state from, double distance);

/// The outcome of accelerating for a while. A deceleration ends at rest; it does not turn the motion round.
struct Travel {
  double distance = 0;
  double speed = 0;
};
Travel travel(double speed, double acc, double duration);

/// The state after standing for `duration` from `from` on: at the latest the start of a moving point or the path's end.
vp_path_state stand(const PointRing& points, vp_path_state from, double duration);

/// A point's own limits on the path acceleration at one place.
struct PathAccLimits {
  double ratio = 1;  ///< The share of the axis speeds that is programmed.
  double joint = 0, joint_inc = 0;
  double torque = 0, torque_inc = 0;

  /// For speeding up and for ordinary braking.
  double gentle() const { return std::min(joint * ratio, torque); }

  /// For braking that must be.
  double hard() const { return std::min(joint, torque); }

  /// From one cycle to the next.
  double change() const { return joint * ratio <= torque ? ratio * joint_inc : torque_inc / ratio; }

  /// From one cycle to the next, in braking that must be.
  double hard_change() const { return joint <= torque ? joint_inc : torque_inc; }
};
PathAccLimits path_acc_limits(const vp_point& point, double s, bool manual);

/// Empty when `lo` is above `hi`.
struct AccRange {
  double lo = -kNoAccLimit;
  double hi = kNoAccLimit;

  void intersect(const AccRange& other) {
    lo = std::max(lo, other.lo);
    hi = std::min(hi, other.hi);
  }
};

/// The path accelerations that keep every axis within its acceleration and every motor within its torque.
AccRange drive_range(const mot_common& common, const vp_point& point, double s, double v);

/// The same for a place between two cycles. The acceleration cannot change there, so the range is a little wider. The
/// filter spreads a change of direction over the places around it: `kinked` is the point that begins with one, or null.
AccRange drive_range_in_passing(const mot_common& common, const vp_point& point, double s, double v,
                                const vp_point* kinked);

}  // namespace tesmar
