/// The mutex of every controller module. Take it with `std::lock_guard`.
///
/// Real-time and ordinary threads share most locks, so a holder inherits the priority of whoever waits for it. It is
/// not recursive: taking it twice in one thread would hang the robot with its drives on, and ends the process instead.
#pragma once

#include <pthread.h>

#include <mutex>

namespace tesmar {

class sys_mutex_t {
 public:
  sys_mutex_t();
  ~sys_mutex_t();
  sys_mutex_t(const sys_mutex_t&) = delete;
  sys_mutex_t& operator=(const sys_mutex_t&) = delete;

  void lock();
  bool try_lock();
  void unlock();

 private:
  pthread_mutex_t handle_;
};

}  // namespace tesmar
