/// The controller's threads: one loop around each task. Owned and driven by the main thread.
#pragma once

#include <memory>
#include <vector>

#include "controller/app/tasks.h"

namespace tesmar {

/// Names and pins the calling thread and, for a priority above 0, gives it SCHED_FIFO. What the system refuses gives
/// one warning in the life of the process.
void set_thread_param(int priority, int cpu, const char* name);

class Threads {
 public:
  /// Locks the process's memory too.
  Threads();
  /// Ends the threads that still run, the newest first.
  ~Threads();

  /// A thread that cannot be created is logged, and the others start all the same.
  void start(const std::vector<Task>& tasks);

  /// Leaves the cycles running, for the others may be waiting for them, and the robot has still to be stopped.
  void stop_all_but_cycles();

 private:
  class Thread;
  std::vector<std::unique_ptr<Thread>> threads_;
};

}  // namespace tesmar
