#include "controller/packages/tuning/estimates.h"

#include <algorithm>
#include <cmath>

namespace tesmar {
namespace {

double mean_error(const mot_probe_group& group) { return group.trq_err_sum / static_cast<double>(group.count); }

}  // namespace

std::optional<double> estimate_friction(const mot_joint_probe& probe) {
  const mot_probe_group& forward = probe.positive_cruise;
  const mot_probe_group& backward = probe.negative_cruise;
  if (forward.count > 0 && backward.count > 0) return std::abs(mean_error(forward) - mean_error(backward)) / 2;
  if (forward.count > 0) return std::abs(mean_error(forward));
  if (backward.count > 0) return std::abs(mean_error(backward));
  return std::nullopt;
}

double estimate_inertia(const mot_joint_probe& probe) {
  double sum = 0;
  if (const mot_probe_group& up = probe.positive_acc; up.count > 0 && up.acc_max > 0) {
    sum += std::max((up.fbk_trq_max - up.model_trq_max) / up.acc_max, 0.0);
  }
  if (const mot_probe_group& down = probe.negative_acc; down.count > 0 && down.acc_min < 0) {
    sum += std::max((down.fbk_trq_min - down.model_trq_min) / down.acc_min, 0.0);
  }
  return sum / 2;
}

std::optional<double> mean_of_positive(std::span<const double> estimates) {
  double sum = 0;
  int count = 0;
  for (const double estimate : estimates) {
    if (estimate <= 0) continue;
    sum += estimate;
    ++count;
  }
  if (count == 0) return std::nullopt;
  return sum / count;
}

}  // namespace tesmar
