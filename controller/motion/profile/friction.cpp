#include "controller/motion/profile/friction.h"

#include <array>
#include <cmath>

#include "controller/math/scalar.h"

namespace tesmar {

double mot_fric_exe(const mot_joint_compensation& row, double speed_ratio) {
  static constexpr std::array<double, kFrictionPoints> kSpeeds{0.01, 0.05, 0.1, 0.2, 0.3, 0.4,
                                                               0.5,  0.6,  0.7, 0.8, 0.9, 1.0};
  const double speed = std::abs(speed_ratio);
  double speed_below = 0;
  double torque_below = 0;
  for (int i = 0; i < kFrictionPoints; ++i) {
    if (speed < kSpeeds[i]) {
      const double fraction = (speed - speed_below) / (kSpeeds[i] - speed_below);
      return MATH_sign(speed_ratio) * std::lerp(torque_below, row.friction[i], fraction);
    }
    speed_below = kSpeeds[i];
    torque_below = row.friction[i];
  }
  return MATH_sign(speed_ratio) * torque_below;
}

}  // namespace tesmar
