/// SIGTERM pending in the calling thread, as the controller keeps it blocked until it asks: for tests of what a load
/// does when the process is told to end. Taken back, unseen, when it ends.
#pragma once

#include <pthread.h>

#include <csignal>
#include <ctime>

namespace tesmar::test {

class PendingTerm {
 public:
  PendingTerm() {
    sigemptyset(&term_);
    sigaddset(&term_, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &term_, &earlier_);
    std::raise(SIGTERM);  // To this thread alone, where it stays pending as long as the mask blocks it.
  }
  ~PendingTerm() {
    const timespec now{};
    sigtimedwait(&term_, nullptr, &now);
    pthread_sigmask(SIG_SETMASK, &earlier_, nullptr);
  }
  PendingTerm(const PendingTerm&) = delete;
  PendingTerm& operator=(const PendingTerm&) = delete;

 private:
  sigset_t term_;
  sigset_t earlier_;
};

}  // namespace tesmar::test
