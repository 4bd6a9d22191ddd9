/// A single word that several threads share without a lock.
#pragma once

#include <atomic>

namespace tesmar {

/// Read and written whole, but in no particular order with other memory: right for a flag, a relay or a counter that
/// says nothing about any other variable. Unlike std::atomic it can be copied, so records that hold one stay values.
template <typename T>
class Relaxed {
 public:
  constexpr Relaxed(T value = T{}) : value_(value) {}
  Relaxed(const Relaxed& other) : value_(other.get()) {}

  Relaxed& operator=(const Relaxed& other) { return *this = other.get(); }
  Relaxed& operator=(T value) {
    value_.store(value, std::memory_order_relaxed);
    return *this;
  }

  T get() const { return value_.load(std::memory_order_relaxed); }
  operator T() const { return get(); }

 private:
  std::atomic<T> value_;
};

}  // namespace tesmar
