#include "controller/devices/ethercat/clock_sync.h"

#include <algorithm>

namespace tesmar {
namespace {

constexpr int kWindow = 100;

constexpr int sign(std::int64_t value) { return (value > 0) - (value < 0); }

constexpr std::int64_t per_cycle(std::int64_t total) { return (total + kWindow / 2) / kWindow; }

}  // namespace

std::int32_t ClockSync::update(std::int32_t raw_difference_ns, int cycle_us, bool settled) {
  const std::int64_t cycle_ns = std::int64_t{cycle_us} * 1000;
  difference_ns_ = static_cast<std::int32_t>((raw_difference_ns + cycle_ns / 2) % cycle_ns - cycle_ns / 2);

  started_ = started_ || (settled && difference_ns_ != 0);
  if (!started_) return 0;

  sum_ns_ += difference_ns_;
  if (++samples_ == kWindow) {
    const std::int64_t average = per_cycle(sum_ns_);
    const std::int64_t limit = cycle_ns / 1000;
    correction_ns_ = static_cast<std::int32_t>(std::clamp(per_cycle(average) + sign(average), -limit, limit));
    sum_ns_ = 0;
    samples_ = 0;
  }
  return correction_ns_ + sign(difference_ns_);
}

}  // namespace tesmar
