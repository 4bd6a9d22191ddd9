// General 3 x 3 matrices: inertia tensors and small linear systems. Plain values, for any thread.
#pragma once

#include <array>
#include <optional>

#include "controller/math/vector.h"

namespace tesmar {

struct MATH64_Matrix {
  std::array<MATH64_Vector3, 3> rows{};

  constexpr double operator()(int row, int column) const { return rows[static_cast<std::size_t>(row)][column]; }
  bool operator==(const MATH64_Matrix&) const = default;
};

/// The matrix with these columns.
constexpr MATH64_Matrix MATH64_MatrixInit1(const MATH64_Vector3& a, const MATH64_Vector3& b, const MATH64_Vector3& c) {
  return {{{{a.x, b.x, c.x}, {a.y, b.y, c.y}, {a.z, b.z, c.z}}}};
}

/// A symmetric inertia tensor, kg m2.
constexpr MATH64_Matrix MATH64_InertiaInit(double ixx, double iyy, double izz, double ixy, double iyz, double ixz) {
  return {{{{ixx, ixy, ixz}, {ixy, iyy, iyz}, {ixz, iyz, izz}}}};
}

constexpr MATH64_Vector3 MATH64_MatrixMulti3(const MATH64_Matrix& m, const MATH64_Vector3& v) {
  return {MATH64_Vector3DotProd(m.rows[0], v), MATH64_Vector3DotProd(m.rows[1], v),
          MATH64_Vector3DotProd(m.rows[2], v)};
}
constexpr MATH64_Vector3 operator*(const MATH64_Matrix& m, const MATH64_Vector3& v) {
  return MATH64_MatrixMulti3(m, v);
}

/// Nothing when the rows lie in one plane. The test is relative to the length of each row, so units do not matter.
std::optional<MATH64_Matrix> MATH64_MatrixInverse(const MATH64_Matrix& m);

inline bool is_finite(const MATH64_Matrix& m) {
  return is_finite(m.rows[0]) && is_finite(m.rows[1]) && is_finite(m.rows[2]);
}

}  // namespace tesmar
