#include "controller/packages/seam/st_calib.h"

#include <Eigen/Dense>
#include <numbers>

namespace tesmar {
namespace {

using Matrix4 = Eigen::Matrix4d;

constexpr double kRadiansPerDegree = std::numbers::pi / 180;
constexpr int kSamples = kStCalibPairs - 1;

/// Translation (x, y, z) and rotation Rz(rz) Ry(ry) Rx(rx).
Matrix4 get_transform_h(const rpc_st_mot_frame_t& pose) {
  const double ca = std::cos(pose.rx * kRadiansPerDegree), sa = std::sin(pose.rx * kRadiansPerDegree);
  const double cb = std::cos(pose.ry * kRadiansPerDegree), sb = std::sin(pose.ry * kRadiansPerDegree);
  const double cc = std::cos(pose.rz * kRadiansPerDegree), sc = std::sin(pose.rz * kRadiansPerDegree);
  Matrix4 t;
  t << cc * cb, cc * sb * sa - sc * ca, cc * sb * ca + sc * sa, pose.x,  //
      sc * cb, sc * sb * sa + cc * ca, sc * sb * ca - cc * sa, pose.y,   //
      -sb, cb * sa, cb * ca, pose.z,                                     //
      0, 0, 0, 1;
  return t;
}

Matrix4 to_eigen(const rpc_st_matrix& matrix) {
  return Eigen::Map<const Eigen::Matrix<double, 4, 4, Eigen::RowMajor>>(matrix.data());
}

}  // namespace

std::array<double, 3> la_get_target_sensor_in_hand(const rpc_st_mot_frame_t& pose, const std::array<double, 3>& point,
                                                   const rpc_st_matrix& matrix) {
  const Eigen::Vector4d result =
      get_transform_h(pose) * to_eigen(matrix) * Eigen::Vector4d(point[0], point[1], point[2], 1);
  return {result[0], result[1], result[2]};
}

st_calibration la_calib_sensor_in_hand(const rpc_st_calib_pairs& pairs) {
  const Eigen::Vector4d reference(pairs[0].pose.x, pairs[0].pose.y, pairs[0].pose.z, 1);
  Eigen::Matrix<double, 4 * kSamples, 16> a = Eigen::Matrix<double, 4 * kSamples, 16>::Zero();
  Eigen::Matrix<double, 4 * kSamples, 1> b = Eigen::Matrix<double, 4 * kSamples, 1>::Zero();
  for (int i = 0; i < kSamples; ++i) {
    const rpc_st_calib_pair_t& pair = pairs[static_cast<std::size_t>(i) + 1];
    const Eigen::Vector4d in_tool = get_transform_h(pair.pose).inverse() * reference;
    const Eigen::RowVector4d seen(pair.sx, pair.sy, pair.sz, 1);
    for (int r = 0; r < 3; ++r) {
      a.block<1, 4>(4 * i + r, 4 * r) = seen;
      b(4 * i + r) = in_tool[r];
    }
    a(4 * i + 3, 15) = 1;
    b(4 * i + 3) = 1;
  }
  const Eigen::Matrix<double, 16, 1> m = a.fullPivHouseholderQr().solve(b);

  st_calibration calibration;
  std::copy(m.data(), m.data() + 16, calibration.matrix.begin());
  for (int i = 1; i <= kSamples; ++i) {
    const rpc_st_calib_pair_t& pair = pairs[static_cast<std::size_t>(i)];
    const auto [x, y, z] = la_get_target_sensor_in_hand(pair.pose, {pair.sx, pair.sy, pair.sz}, calibration.matrix);
    calibration.error += (Eigen::Vector3d(x, y, z) - reference.head<3>()).norm();
  }
  calibration.error /= kSamples;
  return calibration;
}

}  // namespace tesmar
