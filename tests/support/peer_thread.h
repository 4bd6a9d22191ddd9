// How the thread of a peer waits: in short looks, so that it sees soon when its owner wants it to end.
#pragma once

#include <poll.h>

#include <atomic>

namespace tesmar::test {

inline constexpr int kLookPeriodMs = 2;

/// True once the descriptor has something to read; false when `ending` is set first.
inline bool wait_readable(int fd, const std::atomic<bool>& ending) {
  pollfd wanted{.fd = fd, .events = POLLIN};
  while (!ending) {
    if (poll(&wanted, 1, kLookPeriodMs) > 0) return true;
  }
  return false;
}

}  // namespace tesmar::test
