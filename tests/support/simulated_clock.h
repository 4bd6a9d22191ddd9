/// While one of these lives, the controller's clock stands still until somebody sleeps.
#pragma once

#include <atomic>
#include <cstdint>

#include "controller/platform/realtime.h"

namespace tesmar::test {

class SimulatedClock : public platform::Clock {
 public:
  SimulatedClock();
  ~SimulatedClock() override;

  std::int64_t now_ns() override { return now_ns_; }
  void sleep_until_ns(std::int64_t deadline_ns) override;

  void advance(double seconds);

 private:
  std::atomic<std::int64_t> now_ns_{1'000'000'000};  // Peers on other threads may look at it.
};

}  // namespace tesmar::test
