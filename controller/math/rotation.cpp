#include "controller/math/rotation.h"

#include "controller/math/quaternion.h"

namespace tesmar {

MATH64_Rotation3 MATH64_Rotation3Rot(const MATH64_Vector3& axis, double angle) {
  const double length = MATH64_Vector3Norm(axis);
  if (length == 0) return MATH64_Rotation3Identity();
  const MATH64_Vector3 v = axis / length * std::sin(angle / 2);
  return MATH64_QuatRotation({std::cos(angle / 2), v.x, v.y, v.z});
}

MATH64_Rotation3 MATH64_Rotation3RPY(double roll, double pitch, double yaw) {
  return MATH64_Rotation3RotZ(yaw) * MATH64_Rotation3RotY(pitch) * MATH64_Rotation3RotX(roll);
}

RollPitchYaw MATH64_Rotation3GetRPY(const MATH64_Rotation3& r) {
  // Below this cosine of the pitch, the entries that tell roll from yaw are mostly rounding noise.
  constexpr double kGimbalLock = 2e-8;
  const double cos_pitch = std::hypot(r(0, 0), r(1, 0));
  if (cos_pitch < kGimbalLock) {
    const double sign = r(2, 0) > 0 ? -1 : 1;
    return {sign * std::atan2(r(0, 1), r(1, 1)), sign * MATH_Pi / 2, 0};
  }
  return {std::atan2(r(2, 1), r(2, 2)), std::atan2(-r(2, 0), cos_pitch), std::atan2(r(1, 0), r(0, 0))};
}

AxisAngle MATH64_Rotation3GetRotAngle(const MATH64_Rotation3& rotation) {
  // The product of a rotation and its inverse is off by some 1e-16; the axis of that is noise.
  constexpr double kNoRotation = 1e-14;
  const MATH64_Quat q = MATH64_QuatInit3(rotation);
  const MATH64_Vector3 v{q.x, q.y, q.z};
  const double sin_half = MATH64_Vector3Norm(v);
  if (sin_half < kNoRotation) return {};
  return {v / (q.w < 0 ? -sin_half : sin_half), 2 * std::atan2(sin_half, std::abs(q.w))};
}

}  // namespace tesmar
