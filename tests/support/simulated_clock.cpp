#include "tests/support/simulated_clock.h"

#include <cmath>

namespace tesmar::test {

SimulatedClock::SimulatedClock() { platform::use_clock(this); }

SimulatedClock::~SimulatedClock() { platform::use_clock(nullptr); }

void SimulatedClock::sleep_until_ns(std::int64_t deadline_ns) {
  if (deadline_ns > now_ns_) now_ns_ = deadline_ns;
}

void SimulatedClock::advance(double seconds) { sleep_until_ns(now_ns_ + std::llround(seconds * 1e9)); }

}  // namespace tesmar::test
