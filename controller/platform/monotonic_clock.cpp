#include <cerrno>
#include <ctime>

#include "controller/platform/realtime.h"

namespace tesmar::platform {
namespace {

constexpr std::int64_t kNsPerSecond = 1'000'000'000;

Clock* g_clock = nullptr;

}  // namespace

void use_clock(Clock* clock) { g_clock = clock; }

std::int64_t monotonic_ns() {
  if (g_clock) return g_clock->now_ns();
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  return now.tv_sec * kNsPerSecond + now.tv_nsec;
}

void sleep_until_ns(std::int64_t deadline_ns) {
  if (g_clock) return g_clock->sleep_until_ns(deadline_ns);
  const timespec deadline{.tv_sec = static_cast<time_t>(deadline_ns / kNsPerSecond),
                          .tv_nsec = static_cast<long>(deadline_ns % kNsPerSecond)};
  announce_sleep(deadline_ns);
  while (clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &deadline, nullptr) == EINTR) {
  }
  await_turn();
}

}  // namespace tesmar::platform
