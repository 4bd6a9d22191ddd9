/// The whole controller on the test's own thread, in simulated time: a minute of robot motion takes a moment, gives the
/// same numbers on every run, and does not care how busy the machine is.
///
/// It schedules as one CPU with priorities would. `run_for` and `run_until` run every task. While anybody else sleeps
/// (a task, or the test inside a call such as `mot_stop`) only the cycles run, since the sleeper may hold a mutex that
/// an ordinary task wants.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "controller/app/tasks.h"
#include "controller/target.h"
#include "tests/support/log_watcher.h"
#include "tests/support/simulated_clock.h"
#include "tests/support/temp_cell.h"

namespace tesmar::test {

struct SimCellOptions {
  TempCell::Content content = TempCell::Content::Example;
  /// Changes the cell's files before the first start.
  std::function<void(const TempCell&)> prepare;
  Target target = kArmTarget;
  /// Also runs the RPC server, which costs real time on every pass.
  bool serve_rpc = false;
  /// Runs until the bus is up and the controller has said that it is ready.
  bool await_ready = true;
};

class SimCell : private SimulatedClock {
 public:
  /// Starts the controller; throws, with its log, when that fails.
  explicit SimCell(SimCellOptions options = {});
  ~SimCell() override;

  void run_for(double seconds);
  /// Looks at the condition every simulated millisecond. False when the time runs out first.
  [[nodiscard]] bool run_until(const std::function<bool()>& condition, double limit_seconds = 60);
  /// As `run_until`, for a condition that waits for a peer on a real socket: simulated time goes no faster than real.
  [[nodiscard]] bool run_in_real_time_until(const std::function<bool()>& condition, double limit_seconds = 30);

  /// Adds a piece of the outside world (a press, a probe, a recorder) that runs with the cycles, sleepers or not.
  void every(double period_seconds, std::function<void()> action);

  /// Shuts the controller down and starts it again on the same files.
  void restart();

  double seconds() { return static_cast<double>(now_ns()) * 1e-9; }
  const TempCell& files() const { return files_; }
  LogWatcher& log() { return log_; }

 private:
  struct Runner {
    std::function<void(std::int64_t)> pass;
    void (*end)() = nullptr;
    std::int64_t period_ns;
    std::int64_t wake_ns;  ///< For a cycle on the bus's time base.
    bool on_bus_time = false;
    bool preempts = false;
    bool outside = false;
    bool busy = false;
  };

  void sleep_until_ns(std::int64_t deadline_ns) override;
  void run_tasks_until(std::int64_t deadline_ns, bool only_preempting);
  void add(const std::vector<Task>& tasks);
  void start();
  void stop();

  SimCellOptions options_;
  TempCell files_;
  LogWatcher log_;
  std::vector<std::unique_ptr<Runner>> runners_;
};

}  // namespace tesmar::test
