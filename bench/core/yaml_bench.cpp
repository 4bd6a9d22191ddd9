// What reading a configuration file costs as it grows: per byte, a file sixteen times larger may cost little more.
//
// The two sizes take turns and the best round of each counts, so the ratio holds on a busy machine too.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>

#include "controller/core/yaml_fields.h"

namespace tesmar {
namespace {

constexpr int kRounds = 7;
constexpr std::size_t kGrowth = 16;
constexpr double kGoal = 2;  // Of the cost per byte: a cost with the square of the size would give 16.

/// Records of ordinary keys, about 50 bytes each.
std::string flat_file(std::size_t records) {
  std::string text = "---\n";
  for (std::size_t i = 0; i < records; ++i) {
    text += "key_" + std::to_string(i) + ": {a: " + std::to_string(i) + ", b: [1, 2, 3.5], c: \"text\"}\n";
  }
  return text;
}

/// The same, with every key written twice, so that each is refused.
std::string repeated_file(std::size_t records) {
  const std::string once = flat_file(records / 2);
  return once + once.substr(4);
}

/// Deep lists just within the bound, side by side.
std::string bounded_file(std::size_t lists) {
  const std::size_t depth = yaml::Document::kMaxDepth - 2;
  const std::string list = std::string(depth, '[') + "1" + std::string(depth, ']');
  std::string text = "a: [";
  for (std::size_t i = 0; i < lists; ++i) text += list + ",";
  return text + "0]\n";
}

/// One flow list nested far too deep, which is refused at the bound, however deep it goes.
std::string nested_file(std::size_t depth) { return "a: " + std::string(depth, '[') + std::string(depth, ']') + "\n"; }

double nanoseconds_per_byte(const std::string& text) {
  const auto start = std::chrono::steady_clock::now();
  const yaml::Document document = yaml::Document::parse(text);
  const std::chrono::duration<double, std::nano> spent = std::chrono::steady_clock::now() - start;
  return spent.count() / static_cast<double>(text.size());
}

bool meets_goal(const char* name, std::string (*file)(std::size_t), std::size_t size) {
  const std::string small = file(size), large = file(size * kGrowth);
  double best_small = 1e300, best_large = 1e300;
  for (int round = 0; round < kRounds; ++round) {
    best_small = std::min(best_small, nanoseconds_per_byte(small));
    best_large = std::min(best_large, nanoseconds_per_byte(large));
  }
  const double ratio = best_large / best_small;
  std::printf("%-32s %8zu kB: %6.1f ns/byte, %8zu kB: %6.1f ns/byte: %.2f times (goal: at most %.0f)%s\n", name,
              small.size() / 1000, best_small, large.size() / 1000, best_large, ratio, kGoal,
              ratio <= kGoal ? "" : "   MISSED");
  return ratio <= kGoal;
}

bool meets_all_goals() {
  bool met = meets_goal("ordinary keys", flat_file, 4'000);
  met &= meets_goal("every key written twice", repeated_file, 4'000);
  met &= meets_goal("lists nested just within bound", bounded_file, 100);
  met &= meets_goal("a list nested beyond the bound", nested_file, 20'000);
  return met;
}

}  // namespace
}  // namespace tesmar

int main() { return tesmar::meets_all_goals() ? 0 : 1; }
