/// What keeps the cycles on time: locked memory, scheduling and the monotonic clock.
///
/// `sim` asks the workstation for no privileges. In their place it wakes the cycle threads strictly in the order of
/// their deadlines, so that after a delay they catch up in step and lateness costs nothing but time.
#pragma once

#include <cstdint>

namespace tesmar::platform {

/// Locks the process in memory and keeps the CPUs out of deep sleep. False when either is refused.
bool prepare_realtime();

/// Pins the calling thread and, for a priority above 0, gives it SCHED_FIFO. False when either is refused.
bool schedule_thread(int priority, int cpu);

/// Marks the calling thread, while the object lives, as one of those that run on the bus's time base.
class CycleThread {
 public:
  CycleThread();
  ~CycleThread();
  CycleThread(const CycleThread&) = delete;
  CycleThread& operator=(const CycleThread&) = delete;
};

std::int64_t monotonic_ns();
void sleep_until_ns(std::int64_t deadline_ns);

/// A monotonic clock that takes the place of the machine's: the seam through which tests run in simulated time.
class Clock {
 public:
  virtual ~Clock() = default;
  virtual std::int64_t now_ns() = 0;
  virtual void sleep_until_ns(std::int64_t deadline_ns) = 0;
};

/// Null returns to the machine's clock. Not to be called while other threads read the time.
void use_clock(Clock* clock);

/// The back end's part of `sleep_until_ns`: called after the sleep, before the thread goes on.
void await_turn();
/// Likewise, before the sleep.
void announce_sleep(std::int64_t deadline_ns);

}  // namespace tesmar::platform
