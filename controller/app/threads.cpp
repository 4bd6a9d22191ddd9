#include "controller/app/threads.h"

#include <pthread.h>
#include <sys/prctl.h>

#include <atomic>

#include "controller/core/main_messages.h"
#include "controller/platform/realtime.h"

namespace tesmar {
namespace {

/// All of it is locked in memory, so the default of 8 MiB a thread would be a waste.
constexpr std::size_t kStackSize = 2 << 20;
constexpr int kSettleMs = 100;

void warn_of_missing_realtime() {
  static std::atomic_flag warned;
  if (!warned.test_and_set()) kMainMessages.warning(MainMessage::NoRealtime);
}

}  // namespace

void set_thread_param(int priority, int cpu, const char* name) {
  prctl(PR_SET_NAME, name);
  if (!platform::schedule_thread(priority, cpu)) warn_of_missing_realtime();
}

class Threads::Thread {
 public:
  explicit Thread(const Task& task) : task_(task) {
    pthread_attr_t attributes;
    pthread_attr_init(&attributes);
    pthread_attr_setstacksize(&attributes, kStackSize);
    created_ = pthread_create(&handle_, &attributes, run, this) == 0;
    pthread_attr_destroy(&attributes);
    if (!created_) kMainMessages.error(MainMessage::ThreadNotCreated, task.setup_name);
  }

  ~Thread() {
    ask_to_stop();
    if (created_) pthread_join(handle_, nullptr);
  }

  void ask_to_stop() { stopping_ = true; }
  bool is_cycle() const { return task_.pace == Task::Pace::Cycle; }

 private:
  static void* run(void* argument) {
    const Thread& self = *static_cast<Thread*>(argument);
    set_thread_param(self.task_.priority, self.task_.cpu, self.task_.name);
    if (self.task_.begin) self.task_.begin();
    self.is_cycle() ? self.run_cycles() : self.run_passes();
    if (self.task_.end) self.task_.end();
    return nullptr;
  }

  void run_cycles() const {
    const platform::CycleThread membership;
    const std::int64_t period_ns = task_.period_us * 1000;
    for (std::int64_t wake_ns = cycle_time_ns() + task_.first_cycle * period_ns; !stopping_; wake_ns += period_ns) {
      cycle_sleep_until_ns(wake_ns);
      task_.pass(wake_ns);
    }
  }

  void run_passes() const {
    while (!stopping_) {
      task_.pass(sys_get_time_ns());
      if (task_.pace == Task::Pace::Pause) sys_sleep_us(task_.period_us);
    }
  }

  const Task task_;
  pthread_t handle_{};
  bool created_ = false;
  std::atomic<bool> stopping_{false};
};

Threads::Threads() {
  if (!platform::prepare_realtime()) warn_of_missing_realtime();
}

Threads::~Threads() {
  // All at once: a bus cycle that outlived the motion cycle would run dry and fill the log with underflows.
  for (const auto& thread : threads_) {
    if (thread) thread->ask_to_stop();
  }
  while (!threads_.empty()) threads_.pop_back();
}

void Threads::start(const std::vector<Task>& tasks) {
  for (const Task& task : tasks) {
    threads_.push_back(std::make_unique<Thread>(task));
    if (task.settles) sys_sleep_ms(kSettleMs);
  }
}

void Threads::stop_all_but_cycles() {
  for (auto thread = threads_.rbegin(); thread != threads_.rend(); ++thread) {
    if (*thread && !(*thread)->is_cycle()) thread->reset();
  }
}

}  // namespace tesmar
