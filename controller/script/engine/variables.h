// The variables of robot programs: one global set for the whole controller and one local set per
// call-stack frame. Program text counts them from 1, the tables here from 0.
//
// Everything in this header is for code that already holds the engine lock (instruction handlers
// and event callbacks); other threads go through data.h.
#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "controller/core/text.h"
#include "rpc/script_records.h"

namespace tesmar {

inline constexpr int kGlobalCount = 1000;  ///< B, I and D.
inline constexpr int kLocalCount = 128;    ///< LB, LI and LD.
inline constexpr int kPointCount = 1000;   ///< P and LP.
inline constexpr int kStringCount = 128;   ///< S and LS.
inline constexpr int kClockCount = 64;
inline constexpr int kFrameCount = 64;  ///< TOOL, USER and LOAD.
inline constexpr int kMaxLines = 1000;  ///< Of one program.

/// As an index of the TOOL, USER or LOAD table: none, which stands for the all-zero record.
inline constexpr int kNoFrame = -1;

inline constexpr std::size_t kMaxStringLength = 1023;
using se_string = FixedText<kMaxStringLength + 1>;

/// A CLOCK timer. While it runs, every engine pass sets `value` to `held` plus the time since the start.
struct se_clock {
  double value = 0;  ///< Seconds.
  double held = 0;   ///< The value at the last stop.
  bool running = false;
  std::uint64_t start_ms = 0;
};

struct se_global_stack {
  std::array<std::uint8_t, kGlobalCount> B{};
  std::array<std::int32_t, kGlobalCount> I{};
  std::array<double, kGlobalCount> D{};
  std::array<rpc_se_point, kPointCount> P{};
  std::array<se_string, kStringCount> S{};
  std::array<se_clock, kClockCount> CLOCK{};
  std::array<rpc_se_tool, kFrameCount> TOOL{};
  std::array<rpc_se_user, kFrameCount> USER{};
  std::array<rpc_se_load, kFrameCount> LOAD{};
  int active_tool = 0;  ///< Table index or kNoFrame, as the two below.
  int active_user = 0;
  int active_load = 0;
};

/// The moves most recently queued from a frame, by which the engine finds the line that the robot
/// is on while the program pointer runs ahead.
class MoveRing {
 public:
  void push(std::int64_t tag, int line) {
    moves_[next_] = {tag, line};
    next_ = (next_ + 1) % moves_.size();
  }

  std::optional<int> line_of(std::int64_t tag) const {
    for (const Move& move : moves_) {
      if (tag != 0 && move.tag == tag) return move.line;
    }
    return std::nullopt;
  }

 private:
  struct Move {
    std::int64_t tag = 0;
    int line = 0;
  };
  std::array<Move, 10> moves_{};
  std::size_t next_ = 0;
};

/// One call-stack frame: the local variables of a running program and its place in the text.
struct se_local_stack {
  std::array<std::uint8_t, kLocalCount> LB{};
  std::array<std::int32_t, kLocalCount> LI{};
  std::array<double, kLocalCount> LD{};
  std::array<rpc_se_point, kPointCount> LP{};
  std::array<se_string, kStringCount> LS{};

  MoveRing moves;
  int pp_file = 0;           ///< Slot of the program; a background task runs a copy of its own.
  int pp_ins = 0;            ///< Program pointer: the line to execute next, or the line count at the end.
  int rob_pp = 0;            ///< Robot pointer: the line whose move the robot executes.
  bool ins_started = false;  ///< The line at `pp_ins` has been entered.
  bool ins_stepped = false;  ///< A step has called its handler.
  bool ins_pending = false;  ///< That handler has not finished.
  std::array<std::int32_t, kMaxLines> repeat_count{};  ///< Passes made, by REPEAT line.
  std::array<bool, kMaxLines> for_started{};           ///< By FOR line.
};

/// The variables that one line of a program can see.
struct Scope {
  se_global_stack& globals;
  se_local_stack& frame;
};

/// Have a table saved. Call them after the write; Variable (operands.h) does so by itself.
void se_set_global_B_modified();
void se_set_global_I_modified();
void se_set_global_D_modified();
void se_set_global_P_modified();
void se_set_global_S_modified();
void se_set_global_clock_modified();
void se_set_TUL_modified();  ///< TOOL, USER, LOAD and the active indexes.

/// Record 0 to 63, the all-zero record for kNoFrame, nothing for any other index.
std::optional<rpc_se_tool> se_query_TOOL(int index);
std::optional<rpc_se_user> se_query_USER(int index);
std::optional<rpc_se_load> se_query_LOAD(int index);

/// The all-zero record when none is active.
rpc_se_tool se_query_active_TOOL();
rpc_se_user se_query_active_USER();
rpc_se_load se_query_active_LOAD();

}  // namespace tesmar
