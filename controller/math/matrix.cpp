#include "controller/math/matrix.h"

#include <Eigen/LU>

namespace tesmar {

std::optional<MATH64_Matrix> MATH64_MatrixInverse(const MATH64_Matrix& m) {
  const Eigen::Matrix3d matrix = Eigen::Matrix3d::NullaryExpr(
      [&m](Eigen::Index row, Eigen::Index column) { return m(static_cast<int>(row), static_cast<int>(column)); });
  // The product of the row lengths is the determinant that perpendicular rows would have.
  if (!(std::abs(matrix.determinant()) > MATH_Epsilon64 * matrix.rowwise().norm().prod())) return std::nullopt;

  const Eigen::Matrix3d inverse = matrix.inverse();
  const auto row = [&inverse](int i) { return MATH64_Vector3{inverse(i, 0), inverse(i, 1), inverse(i, 2)}; };
  return MATH64_Matrix{{row(0), row(1), row(2)}};
}

}  // namespace tesmar
