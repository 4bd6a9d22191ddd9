// From axis positions to what the motors are sent: smoothing, gears and couplings, speed and torque
// feed-forward, and the last check before the drives. Real-time thread only; axes are packed.
#pragma once

#include <optional>

#include "controller/motion/cycle/drives.h"
#include "controller/motion/mot_common.h"

namespace tesmar {

/// What the torque model needs besides the motion.
struct TorqueModel {
  const rob_load_data& load;
  const mot_compensation& compensation;
};

class SetPoints {
 public:
  /// Continues as if the axes had stood at `positions` for long.
  void reset(const mot_common& common, const AxisValues& positions);

  /// Makes the set-point of the next EtherCAT cycle. One that is not finite, or further from the last
  /// than an axis can travel, is replaced by the last, and so are all that follow until `reset`.
  MotorSamples next(const mot_common& common, const AxisValues& positions, const TorqueModel& model);

  /// A whole motion cycle at the last positions, which the smoothed ones must have reached.
  void hold(const mot_common& common, const TorqueModel& model, SetPointBlock& block);

  /// The last positions given, which the smoothed ones arrive at.
  const AxisValues& commanded() const { return commanded_; }

  /// The axis whose set-point was replaced.
  std::optional<int> refused_axis() const { return refused_axis_; }

 private:
  std::optional<int> find_implausible(const mot_common& common, const AxisValues& positions) const;

  AxisValues commanded_{};
  AxisValues pos_{};  ///< Smoothed.
  AxisValues vel_{};
  std::optional<int> refused_axis_;
};

}  // namespace tesmar
