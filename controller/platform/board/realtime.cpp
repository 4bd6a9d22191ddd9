#include "controller/platform/realtime.h"

#include <fcntl.h>
#include <pthread.h>
#include <sched.h>
#include <sys/mman.h>

#include "controller/platform/file_descriptor.h"

namespace tesmar::platform {

bool prepare_realtime() {
  // The kernel honours the latency request for as long as the descriptor stays open.
  static const FileDescriptor latency_request(::open("/dev/cpu_dma_latency", O_WRONLY | O_CLOEXEC));
  const std::int32_t no_latency = 0;
  const bool latency_held = write(latency_request.get(), &no_latency, sizeof no_latency) == sizeof no_latency;
  return mlockall(MCL_CURRENT | MCL_FUTURE) == 0 && latency_held;
}

bool schedule_thread(int priority, int cpu) {
  cpu_set_t cpus;
  CPU_ZERO(&cpus);
  CPU_SET(cpu, &cpus);
  const bool pinned = pthread_setaffinity_np(pthread_self(), sizeof cpus, &cpus) == 0;
  const sched_param parameters{.sched_priority = priority};
  return (priority == 0 || pthread_setschedparam(pthread_self(), SCHED_FIFO, &parameters) == 0) && pinned;
}

// On a real-time kernel the priorities put the cycles in order.
CycleThread::CycleThread() = default;
CycleThread::~CycleThread() = default;
void announce_sleep(std::int64_t /*deadline_ns*/) {}
void await_turn() {}

}  // namespace tesmar::platform
