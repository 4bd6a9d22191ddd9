#include "controller/platform/realtime.h"

#include <algorithm>
#include <condition_variable>
#include <list>
#include <mutex>
#include <optional>

namespace tesmar::platform {
namespace {

// Each cycle thread has one entry: the deadline that it sleeps towards, which it keeps while it works on that cycle.
// A thread goes on only when its entry is the earliest, so the cycles run one at a time, in the order of a perfect
// scheduler, however late the workstation wakes them.
using Deadlines = std::list<std::int64_t>;

std::mutex g_mutex;
std::condition_variable g_changed;
Deadlines g_deadlines;
thread_local std::optional<Deadlines::iterator> t_own_deadline;

}  // namespace

bool prepare_realtime() { return true; }

bool schedule_thread(int /*priority*/, int /*cpu*/) { return true; }

CycleThread::CycleThread() {
  const std::lock_guard lock(g_mutex);
  t_own_deadline = g_deadlines.insert(g_deadlines.end(), monotonic_ns());
}

CycleThread::~CycleThread() {
  const std::lock_guard lock(g_mutex);
  g_deadlines.erase(*t_own_deadline);
  t_own_deadline.reset();
  g_changed.notify_all();
}

void announce_sleep(std::int64_t deadline_ns) {
  if (!t_own_deadline) return;
  const std::lock_guard lock(g_mutex);
  **t_own_deadline = deadline_ns;
  g_changed.notify_all();
}

void await_turn() {
  if (!t_own_deadline) return;
  std::unique_lock lock(g_mutex);
  g_changed.wait(lock, [] { return std::ranges::min_element(g_deadlines) == *t_own_deadline; });
}

}  // namespace tesmar::platform
