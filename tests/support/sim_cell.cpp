#include "tests/support/sim_cell.h"

#include <cmath>
#include <cstdlib>
#include <stdexcept>
#include <thread>

#include "controller/app/arc_main.h"
#include "controller/app/housekeeping.h"
#include "controller/app/modules.h"
#include "controller/x86/target.h"

namespace tesmar::test {
namespace {

constexpr double kLookPeriod = 0.001;

std::int64_t to_ns(double seconds) { return std::llround(seconds * 1e9); }

/// TESMAR_TARGET=x86 gives the cells of the ARM controller the x86 controller's timing, so that one build of a test
/// shows that both keep their limits.
Target chosen_target(const Target& target) {
  const char* name = std::getenv("TESMAR_TARGET");
  const bool x86 = name != nullptr && std::string_view(name) == "x86";
  return x86 && target.platform_id == kArmTarget.platform_id ? kX86Target : target;
}

}  // namespace

SimCell::SimCell(SimCellOptions options) : options_(std::move(options)), files_(options_.content) {
  options_.target = chosen_target(options_.target);
  if (options_.prepare) options_.prepare(files_);
  start();
}

SimCell::~SimCell() {
  // What the outside world refers to may be gone already.
  std::erase_if(runners_, [](const auto& runner) { return runner->outside; });
  stop();
}

void SimCell::restart() {
  stop();
  start();
}

void SimCell::start() {
  log_.rewind();
  if (!Arc_Open(options_.target)) throw std::runtime_error(log_.dump());
  add(controller_tasks());
  restore_saved_state([] { return false; });
  if (options_.serve_rpc) add(service_tasks());
  add({{.period_us = kHousekeepingPeriodMs * 1000, .pass = [](std::int64_t) { housekeeping_loop(); }}});
  if (options_.await_ready && !run_until(controller_is_ready)) {
    stop();
    throw std::runtime_error("the controller did not become ready\n" + log_.dump());
  }
}

void SimCell::stop() {
  bring_to_rest();
  for (const auto& runner : runners_) {
    if (runner->end) runner->end();
  }
  std::erase_if(runners_, [](const auto& runner) { return !runner->outside; });
  Arc_Close();
}

void SimCell::add(const std::vector<Task>& tasks) {
  for (const Task& task : tasks) {
    if (task.begin) task.begin();
    const bool cycle = task.pace == Task::Pace::Cycle;
    const std::int64_t period_ns = task.period_us * 1000;
    runners_.push_back(std::make_unique<Runner>(Runner{
        .pass = task.pass,
        .end = task.end,
        .period_ns = period_ns,
        .wake_ns = cycle ? cycle_time_ns() + task.first_cycle * period_ns : now_ns(),
        .on_bus_time = cycle,
        .preempts = cycle,
    }));
  }
}

void SimCell::every(double period_seconds, std::function<void()> action) {
  runners_.push_back(std::make_unique<Runner>(Runner{
      .pass = [action = std::move(action)](std::int64_t) { action(); },
      .period_ns = to_ns(period_seconds),
      .wake_ns = now_ns(),
      .preempts = true,
      .outside = true,
  }));
}

void SimCell::sleep_until_ns(std::int64_t deadline_ns) { run_tasks_until(deadline_ns, true); }

void SimCell::run_tasks_until(std::int64_t deadline_ns, bool only_preempting) {
  for (;;) {
    const std::int64_t bus_lead_ns = cycle_time_ns() - now_ns();
    Runner* next = nullptr;
    std::int64_t next_ns = deadline_ns + 1;
    for (const auto& runner : runners_) {
      const std::int64_t due_ns = runner->wake_ns - (runner->on_bus_time ? bus_lead_ns : 0);
      if (due_ns < next_ns && !runner->busy && (runner->preempts || !only_preempting)) {
        next = runner.get();
        next_ns = due_ns;
      }
    }
    if (!next) break;

    SimulatedClock::sleep_until_ns(next_ns);
    next->busy = true;
    next->pass(next->wake_ns);
    next->busy = false;
    next->wake_ns = (next->preempts ? next->wake_ns : now_ns()) + next->period_ns;
  }
  SimulatedClock::sleep_until_ns(deadline_ns);
}

void SimCell::run_for(double seconds) {
  const double end = this->seconds() + seconds;
  static_cast<void>(run_until([&] { return this->seconds() > end - kLookPeriod / 2; }, seconds + 1));
}

bool SimCell::run_until(const std::function<bool()>& condition, double limit_seconds) {
  const std::int64_t end_ns = now_ns() + to_ns(limit_seconds);
  while (!condition()) {
    if (now_ns() >= end_ns) return false;
    run_tasks_until(now_ns() + to_ns(kLookPeriod), false);
    log_.records();  // Before the ring forgets them.
  }
  return true;
}

bool SimCell::run_in_real_time_until(const std::function<bool()>& condition, double limit_seconds) {
  return run_until(
      [&] {
        std::this_thread::sleep_for(std::chrono::duration<double>(kLookPeriod));
        return condition();
      },
      limit_seconds);
}

}  // namespace tesmar::test
