// How a cost grows with the size of what is read: per byte, a text sixteen times larger may cost little more.
//
// The two sizes take turns and the best round of each counts, so the ratio holds on a busy machine too.
#pragma once

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>

namespace tesmar::bench {

inline constexpr std::size_t kGrowth = 16;
inline constexpr double kGoal = 2;  // Of the cost per byte: a cost with the square of the size would give 16.

/// Prints the costs per byte of `read` for `make(size)` and `make(16 * size)`, and whether the goal is met.
template <class Read>
bool grows_with_size(const char* name, std::string (*make)(std::size_t), std::size_t size, int rounds, Read read) {
  const auto nanoseconds_per_byte = [&](const std::string& text) {
    const auto start = std::chrono::steady_clock::now();
    read(text);
    const std::chrono::duration<double, std::nano> spent = std::chrono::steady_clock::now() - start;
    return spent.count() / static_cast<double>(text.size());
  };
  const std::string small = make(size), large = make(size * kGrowth);
  double best_small = 1e300, best_large = 1e300;
  for (int round = 0; round < rounds; ++round) {
    best_small = std::min(best_small, nanoseconds_per_byte(small));
    best_large = std::min(best_large, nanoseconds_per_byte(large));
  }
  const double ratio = best_large / best_small;
  std::printf("%-32s %8zu kB: %6.2f ns/byte, %8zu kB: %6.2f ns/byte: %.2f times (goal: at most %.0f)%s\n", name,
              small.size() / 1000, best_small, large.size() / 1000, best_large, ratio, kGoal,
              ratio <= kGoal ? "" : "   MISSED");
  return ratio <= kGoal;
}

}  // namespace tesmar::bench
