/// What a line can wait for without blocking its task: the robot, and time. Under the engine lock.
#pragma once

#include <cstdint>

#include "controller/script/engine/instruction.h"

namespace tesmar {

/// Whether a foreground line has to hold, so that it acts where the preceding motion ends. A robot that follows a
/// conveyor never comes to rest, and is not waited for.
bool robot_is_under_way(const InsCall& call);

/// The same, unless the argument at that position is ASYNC.
bool holds_for_robot(const InsCall& call, int async_position);

/// "T=" and milliseconds, brought into 0 to 999999.
int duration_ms(const Argument& argument);

/// The same for an argument that may be left out; 0, given or not, means no time-out.
int optional_timeout_ms(const InsCall& call, int position);

/// The stopwatch of the line that a task is executing. It survives a pause, and runs on through it.
class LineTimer {
 public:
  /// Make one on every call, before anything can return: the first call of a line resets the stopwatch.
  explicit LineTimer(const InsCall& call);

  /// These start the stopwatch when it is not running yet.
  bool has_run_for(int ms);
  bool timed_out(int timeout_ms) { return has_run_for(timeout_ms) && timeout_ms > 0; }

 private:
  std::uint64_t& start_ms_;
};

}  // namespace tesmar
