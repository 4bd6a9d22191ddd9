/// Turns the readings of a hardware counter into a position: extends them to 64 bits and smooths them. Pure arithmetic.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <numeric>

namespace tesmar {

class EncoderCounter {
 public:
  static constexpr int kLongestAverage = 100;

  /// Takes one cycle's reading of a counter of so many bits, which must have moved by less than half its range.
  std::int64_t update(std::uint32_t reading, int bits) {
    const std::int64_t range = std::int64_t{1} << bits;
    std::int64_t step = std::int64_t{reading} - last_reading_;
    if (step <= -range / 2) {
      step += range;
    } else if (step >= range / 2) {
      step -= range;
    }
    last_reading_ = reading;
    count_ += step;

    history_[next_] = count_;
    next_ = (next_ + 1) % length_;
    return std::accumulate(history_.begin(), history_.begin() + length_, std::int64_t{0}) / length_;
  }

  /// The average starts as if the counter had stood at `position` for all of its cycles.
  void set_average(int cycles, std::int64_t position) {
    length_ = std::clamp(cycles, 1, kLongestAverage);
    next_ = 0;
    history_.fill(position);
  }

 private:
  std::uint32_t last_reading_ = 0;
  std::int64_t count_ = 0;
  std::array<std::int64_t, kLongestAverage> history_{};
  int length_ = 1;
  int next_ = 0;
};

}  // namespace tesmar
