#include "tests/support/trace.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "controller/core/system_info.h"
#include "controller/motion/planner/frames.h"

namespace tesmar::test {
namespace {

/// Samples to either side of a difference.
constexpr int kReach = 2;

double span_time() { return kReach * ECAT_COM_TIME; }

}  // namespace

void Trace::reset(const mot_common& common) {
  common_ = common;
  samples_.clear();
}

mot_joints Trace::joints(int i) const { return mot_unpack(common_, (*this)[i].position); }

MATH64_Frame3 Trace::pose(int i, const mot_frames& frames) const {
  return GetSegmentTargetFrame(common_, joints(i), frames);
}

bool Trace::is_inner(int i) const { return i >= kReach && i + kReach < size(); }

double Trace::axis_speed(int i, int axis) const {
  if (!is_inner(i)) return 0;
  return (samples_[i + kReach].position[axis] - samples_[i - kReach].position[axis]) / (2 * span_time());
}

double Trace::axis_acceleration(int i, int axis) const {
  if (!is_inner(i)) return 0;
  const auto at = [&](int offset) { return samples_[i + offset].position[axis]; };
  return (at(kReach) - 2 * at(0) + at(-kReach)) / square(span_time());
}

double Trace::tool_speed(int i, const mot_frames& frames) const {
  return is_inner(i) ? distance(pose(i + kReach, frames).pos, pose(i - kReach, frames).pos) / (2 * span_time()) : 0;
}

double Trace::peak(const std::function<double(int)>& measure) const {
  double largest = -std::numeric_limits<double>::infinity();
  for (int i = 0; i < size(); ++i) largest = std::max(largest, measure(i));
  return largest;
}

double Trace::peak_of_axes(int axes, const std::function<double(int, int)>& measure) const {
  double largest = -std::numeric_limits<double>::infinity();
  for (int axis = 0; axis < axes; ++axis) largest = std::max(largest, peak([&](int i) { return measure(i, axis); }));
  return largest;
}

double Trace::peak_speed_ratio() const {
  return peak_of_axes(common_.axis_count,
                      [&](int i, int axis) { return std::abs(axis_speed(i, axis)) / common_.axis(axis).vel_max; });
}

double Trace::peak_acceleration_ratio() const {
  return peak_of_axes(common_.axis_count, [&](int i, int axis) {
    return std::abs(axis_acceleration(i, axis)) / common_.axis(axis).acc_max;
  });
}

double Trace::peak_torque_ratio() const {
  return peak_of_axes(common_.robot_dof(), [&](int i, int axis) {
    const rob_joint& motor = common_.axis(axis);
    const double beyond_rated = std::max(0.0, std::abs(axis_speed(i, axis)) * motor.gear_ratio - motor.rate_vel);
    const double available = (motor.rate_trq + motor.trq_slope * beyond_rated) * motor.trq_ratio;
    return std::abs(samples_[i].torque[axis]) * motor.rate_trq / available;
  });
}

double Trace::peak_limit_excess() const {
  return peak_of_axes(common_.axis_count, [&](int i, int axis) {
    const double position = samples_[i].position[axis];
    return std::max(position - common_.axis(axis).pos_max, common_.axis(axis).pos_min - position);
  });
}

double Trace::moving_time() const {
  const auto differ = [](const Sample& a, const Sample& b) { return a.position != b.position; };
  const auto first = std::adjacent_find(samples_.begin(), samples_.end(), differ);
  const auto last = std::adjacent_find(samples_.rbegin(), samples_.rend(), differ);
  return first == samples_.end() ? 0 : last->time - first->time;
}

double Trace::closest_approach(const MATH64_Vector3& point, const mot_frames& frames) const {
  return -peak([&](int i) { return -distance(pose(i, frames).pos, point); });
}

}  // namespace tesmar::test
