#include "controller/core/mutex.h"

#include <cstdio>
#include <cstdlib>

namespace tesmar {

sys_mutex_t::sys_mutex_t() {
  pthread_mutexattr_t attributes;
  pthread_mutexattr_init(&attributes);
  pthread_mutexattr_settype(&attributes, PTHREAD_MUTEX_ERRORCHECK);
  pthread_mutexattr_setprotocol(&attributes, PTHREAD_PRIO_INHERIT);
  if (pthread_mutex_init(&handle_, &attributes) != 0) {
    // A kernel without priority inheritance is no real-time kernel either; a plain mutex serves there.
    pthread_mutexattr_setprotocol(&attributes, PTHREAD_PRIO_NONE);
    pthread_mutex_init(&handle_, &attributes);
  }
  pthread_mutexattr_destroy(&attributes);
}

sys_mutex_t::~sys_mutex_t() { pthread_mutex_destroy(&handle_); }

void sys_mutex_t::lock() {
  if (pthread_mutex_lock(&handle_) != 0) {
    std::fputs("deadlock: a thread took a mutex that it already holds\n", stderr);
    std::abort();
  }
}

bool sys_mutex_t::try_lock() { return pthread_mutex_trylock(&handle_) == 0; }

void sys_mutex_t::unlock() { pthread_mutex_unlock(&handle_); }

}  // namespace tesmar
