// What compiling the PLC's instruction list costs as it grows from 1 to 16 MB: per byte, the larger may cost little
// more, whether the file holds one long line or ordinary ones.
//
// The two sizes take turns and the best round of each counts, so the ratio holds on a busy machine too.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>

#include "controller/devices/plc/plc_program.h"

namespace tesmar {
namespace {

constexpr int kRounds = 5;
constexpr std::size_t kSmall = 1 << 20;
constexpr std::size_t kGrowth = 16;
constexpr double kGoal = 2;  // Of the cost per byte: a cost with the square of the size would give 16.

std::string one_line(std::size_t size) { return std::string(size, 'A'); }

/// Short lines, each read and refused to the end: a program that fits would end at the bound of its byte code.
std::string faulty_lines(std::size_t size) {
  std::string text;
  while (text.size() < size) text += "LD\tX18\r\nTMR T3 Knan\n";
  return text;
}

double nanoseconds_per_byte(const std::string& text) {
  const auto start = std::chrono::steady_clock::now();
  const PlcCompilation compiled = plc_compile(text);
  const std::chrono::duration<double, std::nano> spent = std::chrono::steady_clock::now() - start;
  return spent.count() / static_cast<double>(text.size());
}

bool meets_goal(const char* name, std::string (*file)(std::size_t)) {
  const std::string small = file(kSmall), large = file(kSmall * kGrowth);
  double best_small = 1e300, best_large = 1e300;
  for (int round = 0; round < kRounds; ++round) {
    best_small = std::min(best_small, nanoseconds_per_byte(small));
    best_large = std::min(best_large, nanoseconds_per_byte(large));
  }
  const double ratio = best_large / best_small;
  std::printf("%-32s %3zu MB: %6.2f ns/byte, %3zu MB: %6.2f ns/byte: %.2f times (goal: at most %.0f)%s\n", name,
              small.size() >> 20, best_small, large.size() >> 20, best_large, ratio, kGoal,
              ratio <= kGoal ? "" : "   MISSED");
  return ratio <= kGoal;
}

}  // namespace
}  // namespace tesmar

int main() {
  bool met = tesmar::meets_goal("plc_prg.lst of one long line", tesmar::one_line);
  met &= tesmar::meets_goal("plc_prg.lst of faulty lines", tesmar::faulty_lines);
  return met ? 0 : 1;
}
