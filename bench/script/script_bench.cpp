// What a program line costs, as a share of the engine's 100 microsecond pass, and what a full program directory weighs.
#include <malloc.h>

#include <algorithm>
#include <chrono>
#include <cstdio>

#include "controller/script/engine/files.h"
#include "tests/support/programs.h"

namespace tesmar::test {
namespace {

constexpr double kPassNs = 100'000;
constexpr double kLineGoal = 0.02;
constexpr double kMemoryGoalMb = 100;

/// The best of several rounds, which a busy machine disturbs least.
double pass_cost_ns() {
  constexpr int kRounds = 20;
  constexpr int kPasses = 20'000;
  double best = kPassNs;
  for (int round = 0; round < kRounds; ++round) {
    const auto start = std::chrono::steady_clock::now();
    for (int pass = 0; pass < kPasses; ++pass) {
      se_loop();
      se_back_task_loop();
    }
    const std::chrono::duration<double, std::nano> spent = std::chrono::steady_clock::now() - start;
    best = std::min(best, spent.count() / kPasses);
  }
  return best;
}

/// The whole pass counts, with its supervision and its idle background tasks.
bool line_meets_goal(SimCell& cell, const char* line) {
  const bool runs =
      run_program(cell, Lines(kMaxLines, line), kForegroundTask, 0.5).kind == ProgramEnd::Kind::StillRunning;
  const double cost = pass_cost_ns();
  std::printf("%-48s %6.0f ns  %5.2f %% of the pass (goal %.0f %%)\n", line, cost, 100 * cost / kPassNs,
              100 * kLineGoal);
  return runs && cost <= kLineGoal * kPassNs;
}

bool memory_meets_goal(SimCell& cell) {
  const auto allocated_mb = [] { return static_cast<double>(mallinfo2().uordblks + mallinfo2().hblkhd) / 1e6; };
  se_close_prog();
  se_file_del_all();
  const double before = allocated_mb();
  add_program(cell, "0", Lines(kMaxLines, "MOVL LP[1] V=1000 Z=100"));
  for (int i = 1; i < kMaxPrograms; ++i) se_file_copy(0, std::to_string(i));
  const double used = allocated_mb() - before;
  std::printf("%d programs of %d lines: %.0f MB (goal %.0f)\n", se_file_get_num(), kMaxLines, used, kMemoryGoalMb);
  return used <= kMemoryGoalMb;
}

bool meets_all_goals() {
  SimCell cell;
  se_set_run_mode(SE_RUN_CYCLE);
  bool met = true;
  for (const char* line : {"// nothing", "I[1] = I[1] + 1", "P[1.3] = (D[1] + 2.5) * I[2] - R[7] MOD 3", "ADD I[1] 1",
                           "MUL D[1] P[2.3]"}) {
    met &= line_meets_goal(cell, line);
  }
  return memory_meets_goal(cell) && met;
}

}  // namespace
}  // namespace tesmar::test

int main() { return tesmar::test::meets_all_goals() ? 0 : 1; }
