// The motion cycle's end of the servo layer: one read and one write for each axis in every pass.
//
// Real-time thread only. Axes are packed, and values are those of the motors: radians, seconds and
// newton-metres.
#pragma once

#include <array>
#include <optional>
#include <span>

#include "controller/devices/servo/servo.h"
#include "controller/motion/mot_common.h"

namespace tesmar {

/// What one motor is to do in one EtherCAT cycle.
struct MotorSample {
  double pos = 0;
  double vel = 0;
  double acc = 0;
  double trq = 0;  ///< By the model; 0 for external and base axes.
};

using MotorSamples = std::array<MotorSample, kMaxAxes>;

/// A motion cycle's worth of them; the first ECAT_SRV_INT_NUM count.
using SetPointBlock = std::array<MotorSamples, kMaxPointsPerCycle>;

/// A set-point less the feedback that answers it.
struct FollowingError {
  double pos = 0;
  double vel = 0;
  double trq = 0;  ///< As a share of the rated torque; 0 for an axis without a model.
  double commanded_vel = 0;
};

class Drives {
 public:
  /// Binds the axes of a configuration to their drives, which it leaves disabled.
  void setup(const mot_common& common);

  /// Takes the feedback, and logs each drive error when it appears.
  void read(const mot_common& common);

  const srv_feedback_t& feedback(int axis) const { return axes_[axis].feedback; }
  int servo_type(int axis) const { return static_cast<int>(axes_[axis].type); }

  /// The set-point that the feedback answers, had the motor lagged by `lag` seconds.
  const MotorSample& answered_set_point(int axis, double lag) const;

  /// With the lag that `servo_delay` allows for.
  FollowingError following_error(const mot_common& common, int axis) const;

  /// How long the first set-point of the next write will wait for its turn, s.
  double queue_delay() const;

  /// Where the motors stand while they have no power. The last set-point stays as long as the
  /// encoder agrees with it, so that a robot that has not been moved keeps its exact position.
  AxisValues resting_positions(const mot_common& common) const;

  /// Whether every drive's queue can take another block.
  bool have_room() const;

  /// Queues a block. In `DriveMode::CyclicTorque` the robot's motors follow its torques.
  void write(const mot_common& common, const SetPointBlock& block, DriveMode robot_mode);

  /// Makes the next write replace what still waits in the drives' queues.
  void restart() { restart_ = true; }

  /// The first axis whose drive is not enabled.
  std::optional<int> first_disabled() const;

  /// One step of the enable sequence.
  void enable();
  void disable();
  void clear_alarms();

 private:
  /// Enough for the queue and a long `servo_delay` at the shortest EtherCAT cycle.
  static constexpr int kHistory = 256;

  struct Axis {
    bool is_virtual = false;
    ServoType type{};
    srv_feedback_t feedback{};
    std::array<MotorSample, kHistory> history{};
  };

  int count_ = 0;
  std::array<Axis, kMaxAxes> axes_{};
  int newest_ = 0;  ///< In every history.
  bool restart_ = true;
};

/// The torque that counts as 100 % for a packed axis, N m.
double rated_torque(const mot_common& common, int axis);

/// Motor radians per encoder count of a configured axis.
double radians_per_count(const mot_cfg_joint& axis);

}  // namespace tesmar
