// Poses (position and orientation) and the twists that carry one into another. Plain values, for any thread.
#pragma once

#include <algorithm>

#include "controller/math/rotation.h"
#include "controller/math/vector.h"

namespace tesmar {

/// The default is the identity.
struct MATH64_Frame3 {
  MATH64_Vector3 pos{};
  MATH64_Rotation3 rot{};

  bool operator==(const MATH64_Frame3&) const = default;
};
static_assert(sizeof(MATH64_Frame3) == 96);

/// A change of pose per unit of time or of path, both halves along the axes of the outer frame.
struct MATH64_Vel {
  MATH64_Vector3 linear{};
  MATH64_Vector3 angular{};
};

constexpr MATH64_Frame3 MATH64_Frame3Identity() { return {}; }

/// The frame at x, y, z with the orientation Rz(yaw) Ry(pitch) Rx(roll).
inline MATH64_Frame3 MATH64_Frame3Init4(double x, double y, double z, double roll, double pitch, double yaw) {
  return {{x, y, z}, MATH64_Rotation3RPY(roll, pitch, yaw)};
}

[[nodiscard]] constexpr MATH64_Frame3 MATH64_Frame3Inverse(const MATH64_Frame3& a) {
  return {-unrotate(a.rot, a.pos), MATH64_Rotation3Inverse(a.rot)};
}

/// `point`, given in `a`, in the frame that `a` is given in.
constexpr MATH64_Vector3 MATH64_Frame3Multi1(const MATH64_Frame3& a, const MATH64_Vector3& point) {
  return a.pos + a.rot * point;
}
constexpr MATH64_Frame3 MATH64_Frame3Multi2(const MATH64_Frame3& a, const MATH64_Frame3& b) {
  return {MATH64_Frame3Multi1(a, b.pos), a.rot * b.rot};
}
constexpr MATH64_Vector3 operator*(const MATH64_Frame3& a, const MATH64_Vector3& point) {
  return MATH64_Frame3Multi1(a, point);
}
constexpr MATH64_Frame3 operator*(const MATH64_Frame3& a, const MATH64_Frame3& b) { return MATH64_Frame3Multi2(a, b); }

/// The twist that carries `a` into `b` over `dt` (not 0): along the straight line, by the shortest turn.
inline MATH64_Vel MATH64_Frame3Diff(const MATH64_Frame3& a, const MATH64_Frame3& b, double dt) {
  return {MATH64_Vector3Diff(a.pos, b.pos, dt),
          a.rot * MATH64_Rotation3GetRot(MATH64_Rotation3Inverse(a.rot) * b.rot) / dt};
}

/// `a` advanced by `twist` for `dt`.
inline MATH64_Frame3 MATH64_Frame3AddDelta(const MATH64_Frame3& a, const MATH64_Vel& twist, double dt) {
  return {MATH64_Vector3AddDelta(a.pos, twist.linear, dt),
          MATH64_Rotation3Rot(twist.angular, MATH64_Vector3Norm(twist.angular) * dt) * a.rot};
}

/// The pose at `fraction` of the way from `a` to `b`; it extrapolates outside 0..1.
inline MATH64_Frame3 interpolate(const MATH64_Frame3& a, const MATH64_Frame3& b, double fraction) {
  return MATH64_Frame3AddDelta(a, MATH64_Frame3Diff(a, b, 1), fraction);
}

/// Element by element.
inline bool MATH64_Frame3Equal2(const MATH64_Frame3& a, const MATH64_Frame3& b, double tolerance) {
  const auto equal = [tolerance](const auto& u, const auto& v) { return MATH64_Vector3Equal2(u, v, tolerance); };
  return equal(a.pos, b.pos) && std::equal(a.rot.rows.begin(), a.rot.rows.end(), b.rot.rows.begin(), equal);
}
inline bool MATH64_Frame3Equal(const MATH64_Frame3& a, const MATH64_Frame3& b) {
  return MATH64_Frame3Equal2(a, b, MATH_Epsilon64);
}
inline bool MATH64_VelEqual2(const MATH64_Vel& a, const MATH64_Vel& b, double tolerance) {
  return MATH64_Vector3Equal2(a.linear, b.linear, tolerance) && MATH64_Vector3Equal2(a.angular, b.angular, tolerance);
}

inline bool is_finite(const MATH64_Frame3& a) { return is_finite(a.pos) && is_finite(a.rot); }

}  // namespace tesmar
