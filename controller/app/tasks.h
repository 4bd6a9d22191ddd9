/// The controller's recurring work, as data: what runs, how often and how urgently.
/// `threads.h` gives each task a thread; the tests run the same tasks on one thread in simulated time.
#pragma once

#include <cstdint>
#include <vector>

namespace tesmar {

inline constexpr int kOrdinaryPriority = 0;
inline constexpr int kOrdinaryCpu = 0;

struct Task {
  enum class Pace {
    Cycle,  ///< Absolute deadlines, a period apart, on the bus's time base.
    Pause,  ///< Sleeps for a period after each pass.
    Own,    ///< The pass itself waits, at most a period, for something to do.
  };

  const char* name;        ///< Of the thread: at most 15 characters.
  const char* setup_name;  ///< In the message that says the thread could not be created.
  Pace pace = Pace::Pause;
  std::int64_t period_us;
  /// One pass. A cycle gets the deadline for which it was woken.
  void (*pass)(std::int64_t wake_ns);
  void (*begin)() = nullptr;  ///< On the task's thread, before the first pass.
  void (*end)() = nullptr;    ///< Likewise, after the last.
  int priority = kOrdinaryPriority;
  int cpu = kOrdinaryCpu;
  int first_cycle = 0;   ///< How many periods after its start a cycle first runs.
  bool settles = false;  ///< The start-up pauses after it, so that it is running before the next one starts.
};

/// Those that run before the saved state is restored, in the order in which they start.
std::vector<Task> controller_tasks();
/// Those that let the outside in, once everything is in place.
std::vector<Task> service_tasks();

/// The time base of the cycles: the monotonic clock, pulled along by the bus's reference clock.
std::int64_t cycle_time_ns();
void cycle_sleep_until_ns(std::int64_t deadline_ns);

}  // namespace tesmar
