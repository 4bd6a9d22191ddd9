/// A value that threads hand to each other by copy. Its mutex is held for that copy and nothing else.
#pragma once

#include "controller/core/mutex.h"

namespace tesmar {

template <class T>
class Guarded {
 public:
  T load() const {
    const std::lock_guard lock(mutex_);
    return value_;
  }
  void store(const T& value) {
    const std::lock_guard lock(mutex_);
    value_ = value;
  }

 private:
  mutable sys_mutex_t mutex_;
  T value_{};
};

}  // namespace tesmar
