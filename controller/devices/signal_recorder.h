/// A ring of the latest samples of several signals, behind the EtherCAT recorder and the PLC's.
///
/// One thread records, and any may steer and read without a lock; a reader may see old and new samples mixed.
#pragma once

#include <algorithm>
#include <atomic>
#include <cstddef>
#include <span>
#include <string>
#include <string_view>

#include "controller/core/compression.h"
#include "controller/core/files.h"
#include "controller/devices/relaxed.h"

namespace tesmar {

/// Megabytes large: meant for static storage, where it costs nothing until it is written.
template <typename Value, int Channels, int Samples>
class SignalRecorder {
 public:
  void start() { recording_ = true; }
  void stop() { recording_ = false; }
  void rewind() { next_ = 0; }

  /// Not while the recording thread runs.
  void erase() {
    stop();
    rewind();
    for (auto& sample : std::span(samples_).first(used_)) std::ranges::fill(sample, Value{});
    used_ = 0;
  }

  /// Stores `value_of(channel)` for each channel, if recording.
  void record(const auto& value_of) {
    if (!recording_) return;
    int index = next_;
    for (int channel = 0; channel < Channels; ++channel) {
      std::atomic_ref(samples_[index][channel]).store(value_of(channel), std::memory_order_relaxed);
    }
    used_ = std::max(used_, index + 1);
    next_.compare_exchange_strong(index, (index + 1) % Samples);  // A rewind meanwhile wins.
  }

  Value at(int channel, int index) { return std::atomic_ref(samples_[index][channel]).load(std::memory_order_relaxed); }

  void copy_channel(int channel, std::span<Value> row) {
    for (int index = 0; index < Samples; ++index) row[index] = at(channel, index);
  }

 private:
  Value samples_[Samples][Channels]{};
  Relaxed<bool> recording_;
  std::atomic<int> next_ = 0;
  int used_ = 0;  ///< No sample from here on has ever been written.
};

/// Saves the bytes as one bare LZO block.
inline bool save_recording(std::string_view path, std::span<const std::byte> bytes) {
  const std::optional<std::string> block = sys_compress(bytes);
  return block && save_file(path, *block);
}

}  // namespace tesmar
