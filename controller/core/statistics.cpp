#include "controller/core/statistics.h"

#include <algorithm>

#include "controller/core/clock.h"

namespace tesmar {
namespace {

void note(sys_statis_t::Span& span, std::uint64_t value, bool first) {
  span = {value, std::max(span.longest, value), first ? value : std::min(span.shortest, value)};
}

}  // namespace

void CycleStatistics::reset() {
  const std::lock_guard lock(mutex_);
  figures_ = {};
  cycles_ = 0;
}

void CycleStatistics::update(std::uint64_t start_us) {
  const std::uint64_t run_us = sys_get_time_us() - start_us;
  const std::lock_guard lock(mutex_);
  note(figures_.run, run_us, cycles_ == 0);
  if (cycles_ > 0) note(figures_.period, start_us - previous_start_us_, cycles_ == 1);
  previous_start_us_ = start_us;
  ++cycles_;
}

sys_statis_t CycleStatistics::read() const {
  const std::lock_guard lock(mutex_);
  return figures_;
}

}  // namespace tesmar
