/// The set-points that have reached the drives, one sample for each EtherCAT cycle, turned back into axis values.
#pragma once

#include <functional>
#include <vector>

#include "controller/motion/mot_common.h"
#include "controller/motion/mot_move_cmd.h"

namespace tesmar::test {

class Trace {
 public:
  struct Sample {
    double time = 0;        ///< On the cell's clock, s.
    AxisValues position{};  ///< Packed.
    AxisValues torque{};    ///< The feed-forward, as a share of the rated torque.
  };

  /// Starts anew, for this configuration.
  void reset(const mot_common& common);
  void add(const Sample& sample) { samples_.push_back(sample); }

  int size() const { return static_cast<int>(samples_.size()); }
  const Sample& operator[](int i) const { return samples_.at(i); }
  mot_joints joints(int i) const;
  MATH64_Frame3 pose(int i, const mot_frames& frames = {}) const;

  /// Central differences over a few samples, which hides the encoder's steps; 0 near the ends of the trace.
  double axis_speed(int i, int axis) const;
  double axis_acceleration(int i, int axis) const;
  double tool_speed(int i, const mot_frames& frames = {}) const;

  /// The largest value that `measure` takes on any sample.
  double peak(const std::function<double(int i)>& measure) const;

  /// The largest share of its limit that any axis has used.
  double peak_speed_ratio() const;
  double peak_acceleration_ratio() const;
  /// Of what the motor's torque-speed curve and `trq_ratio` allow.
  double peak_torque_ratio() const;
  /// How far any axis has gone beyond its position limits; negative when all have kept clear.
  double peak_limit_excess() const;

  /// From the first change of position to the last, s.
  double moving_time() const;
  /// How near the tool has come to a point, m.
  double closest_approach(const MATH64_Vector3& point, const mot_frames& frames = {}) const;

 private:
  bool is_inner(int i) const;
  double peak_of_axes(int axes, const std::function<double(int i, int axis)>& measure) const;

  mot_common common_;
  std::vector<Sample> samples_;
};

}  // namespace tesmar::test
