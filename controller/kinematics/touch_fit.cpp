#include "controller/kinematics/touch_fit.h"

#include <Eigen/QR>
#include <algorithm>
#include <bit>

#include "controller/kinematics/robot.h"

namespace tesmar {
namespace {

constexpr int kPasses = 10;

/// The least that the touches must move apart, in metres, per metre or radian of any unknown. Below it, the 0.1 mm by
/// which a careful hand misses the point would put the result off by a decimetre or by six degrees.
constexpr double kLeastSensitivity = 1e-3;

constexpr int kMaxEquations = 3 * (kMaxTouches - 1);
constexpr int kMaxUnknowns = 3 + kMaxRobotJoints;
using Vector = Eigen::Matrix<double, Eigen::Dynamic, 1, 0, kMaxEquations>;
using Jacobian = Eigen::Matrix<double, Eigen::Dynamic, Eigen::Dynamic, 0, kMaxEquations, kMaxUnknowns>;

MATH64_Vector3 tip_of(const rob_model& model, const MATH64_Col& touch, const TouchFit& fit) {
  return rob_fwd_kine(model, fit.tool, touch - fit.compensation).pos;
}

/// Brings all touches onto the one that comes first in one of their cyclic orders.
class GaussNewton {
 public:
  GaussNewton(const rob_model& model, std::span<const MATH64_Col> touches, std::size_t first)
      : model_(model), touches_(touches), first_(first) {}

  std::optional<TouchFit> solve(TouchFit fit, const TouchUnknowns& unknowns) const {
    const int count = unknowns.tool_coordinates + std::popcount(unknowns.zeros);
    for (int pass = 0; pass < kPasses; ++pass) {
      const Vector misses = misses_of(fit);
      Jacobian jacobian(misses.size(), count);
      for (int i = 0; i < count; ++i) jacobian.col(i) = sensitivity(fit, unknowns, i);

      const Eigen::ColPivHouseholderQR<Jacobian> qr(jacobian);
      if (!(qr.matrixR().diagonal().cwiseAbs().minCoeff() >= kLeastSensitivity)) return std::nullopt;
      const Vector step = qr.solve(misses);
      for (int i = 0; i < count; ++i) unknown(fit, unknowns, i) -= step[i];
    }
    fit.error = touch_error(model_, touches_, fit);
    return fit;
  }

 private:
  /// The tool's coordinates come first, then the joint zeros.
  static double& unknown(TouchFit& fit, const TouchUnknowns& unknowns, int index) {
    if (index < unknowns.tool_coordinates) return fit.tool.pos[index];
    JointSet rest = unknowns.zeros;
    for (int i = unknowns.tool_coordinates; i < index; ++i) rest &= rest - 1;
    return fit.compensation[std::countr_zero(rest)];
  }

  Vector misses_of(const TouchFit& fit) const {
    const MATH64_Vector3 point = tip_of(model_, touches_[first_], fit);
    Vector misses(3 * (std::ssize(touches_) - 1));
    Eigen::Index row = 0;
    for (std::size_t i = 1; i < touches_.size(); ++i) {
      const MATH64_Vector3 miss = tip_of(model_, touches_[(first_ + i) % touches_.size()], fit) - point;
      for (const double coordinate : {miss.x, miss.y, miss.z}) misses[row++] = coordinate;
    }
    return misses;
  }

  /// The derivative of the misses by one unknown, as a central difference.
  Vector sensitivity(const TouchFit& fit, const TouchUnknowns& unknowns, int index) const {
    constexpr double kStep = 1e-5;
    TouchFit above = fit;
    TouchFit below = fit;
    unknown(above, unknowns, index) += kStep;
    unknown(below, unknowns, index) -= kStep;
    return (misses_of(above) - misses_of(below)) / (2 * kStep);
  }

  const rob_model& model_;
  std::span<const MATH64_Col> touches_;
  std::size_t first_;
};

}  // namespace

double touch_error(const rob_model& model, std::span<const MATH64_Col> touches, const TouchFit& fit) {
  double error = 0;
  for (std::size_t i = 0; i < touches.size(); ++i) {
    const MATH64_Vector3 tip = tip_of(model, touches[i], fit);
    for (const MATH64_Col& other : touches.first(i)) error = std::max(error, distance(tip, tip_of(model, other, fit)));
  }
  return error;
}

std::optional<TouchFit> fit_touches(const rob_model& model, std::span<const MATH64_Col> touches,
                                    const TouchUnknowns& unknowns) {
  std::optional<TouchFit> best;
  for (std::size_t first = 0; first < touches.size(); ++first) {
    const GaussNewton solver(model, touches, first);
    // The tool alone comes first: as long as its tip is taken to be at the wrist, the wrist's zeros do not show.
    auto fit = solver.solve({.compensation = MATH64_ColInit1(model.dof)}, {unknowns.tool_coordinates});
    if (fit && unknowns.zeros != 0) fit = solver.solve(*fit, unknowns);
    if (fit && (!best || fit->error < best->error)) best = fit;
  }
  return best;
}

}  // namespace tesmar
