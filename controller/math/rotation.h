// Orientations as rotation matrices; every angle is right-handed. Plain values, for any thread.
#pragma once

#include <array>
#include <cmath>

#include "controller/math/vector.h"

namespace tesmar {

/// Stored by rows; the columns are the rotated axes. The default is the identity.
struct MATH64_Rotation3 {
  std::array<MATH64_Vector3, 3> rows{kUnitX, kUnitY, kUnitZ};

  constexpr double operator()(int row, int column) const { return rows[static_cast<std::size_t>(row)][column]; }
  constexpr MATH64_Vector3 x_axis() const { return {rows[0].x, rows[1].x, rows[2].x}; }
  constexpr MATH64_Vector3 y_axis() const { return {rows[0].y, rows[1].y, rows[2].y}; }
  constexpr MATH64_Vector3 z_axis() const { return {rows[0].z, rows[1].z, rows[2].z}; }
  bool operator==(const MATH64_Rotation3&) const = default;
};

/// The angles of Rz(yaw) Ry(pitch) Rx(roll).
struct RollPitchYaw {
  double roll = 0;
  double pitch = 0;
  double yaw = 0;
};

struct AxisAngle {
  MATH64_Vector3 axis = kUnitZ;  ///< Unit length.
  double angle = 0;              ///< 0 to pi.
};

constexpr MATH64_Rotation3 MATH64_Rotation3Identity() { return {}; }

/// The rotation with these axes as its columns.
constexpr MATH64_Rotation3 MATH64_Rotation3Init2(const MATH64_Vector3& x, const MATH64_Vector3& y,
                                                 const MATH64_Vector3& z) {
  return {{{{x.x, y.x, z.x}, {x.y, y.y, z.y}, {x.z, y.z, z.z}}}};
}

[[nodiscard]] constexpr MATH64_Rotation3 MATH64_Rotation3Inverse(const MATH64_Rotation3& a) {
  return {{a.x_axis(), a.y_axis(), a.z_axis()}};
}

constexpr MATH64_Vector3 MATH64_Rotation3Multi1(const MATH64_Rotation3& a, const MATH64_Vector3& v) {
  return a.x_axis() * v.x + a.y_axis() * v.y + a.z_axis() * v.z;
}
/// `v` turned by the inverse of `a`: its coordinates along the axes of `a`.
constexpr MATH64_Vector3 unrotate(const MATH64_Rotation3& a, const MATH64_Vector3& v) {
  return a.rows[0] * v.x + a.rows[1] * v.y + a.rows[2] * v.z;
}
constexpr MATH64_Rotation3 MATH64_Rotation3Multi2(const MATH64_Rotation3& a, const MATH64_Rotation3& b) {
  return {{unrotate(b, a.rows[0]), unrotate(b, a.rows[1]), unrotate(b, a.rows[2])}};
}
constexpr MATH64_Vector3 operator*(const MATH64_Rotation3& a, const MATH64_Vector3& v) {
  return MATH64_Rotation3Multi1(a, v);
}
constexpr MATH64_Rotation3 operator*(const MATH64_Rotation3& a, const MATH64_Rotation3& b) {
  return MATH64_Rotation3Multi2(a, b);
}

inline MATH64_Rotation3 MATH64_Rotation3RotX(double angle) {
  const double c = std::cos(angle), s = std::sin(angle);
  return {{{{1, 0, 0}, {0, c, -s}, {0, s, c}}}};
}
inline MATH64_Rotation3 MATH64_Rotation3RotY(double angle) {
  const double c = std::cos(angle), s = std::sin(angle);
  return {{{{c, 0, s}, {0, 1, 0}, {-s, 0, c}}}};
}
inline MATH64_Rotation3 MATH64_Rotation3RotZ(double angle) {
  const double c = std::cos(angle), s = std::sin(angle);
  return {{{{c, -s, 0}, {s, c, 0}, {0, 0, 1}}}};
}

/// The rotation by `angle` about `axis`, which may have any length; a zero axis gives the identity.
MATH64_Rotation3 MATH64_Rotation3Rot(const MATH64_Vector3& axis, double angle);

/// Rz(yaw) Ry(pitch) Rx(roll).
MATH64_Rotation3 MATH64_Rotation3RPY(double roll, double pitch, double yaw);

/// The inverse of `MATH64_Rotation3RPY`. At a pitch of +-90 degrees, where roll and yaw share an axis, yaw is 0.
RollPitchYaw MATH64_Rotation3GetRPY(const MATH64_Rotation3& rotation);

/// Accurate up to and at a half turn. No rotation gives the angle 0 about z.
AxisAngle MATH64_Rotation3GetRotAngle(const MATH64_Rotation3& rotation);

/// The rotation vector: unit axis times angle.
inline MATH64_Vector3 MATH64_Rotation3GetRot(const MATH64_Rotation3& rotation) {
  const auto [axis, angle] = MATH64_Rotation3GetRotAngle(rotation);
  return axis * angle;
}

inline bool is_finite(const MATH64_Rotation3& a) {
  return is_finite(a.rows[0]) && is_finite(a.rows[1]) && is_finite(a.rows[2]);
}

}  // namespace tesmar
