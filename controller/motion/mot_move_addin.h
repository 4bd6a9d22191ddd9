// The options of a move. A record left as constructed asks for none.
#pragma once

#include <cstdint>
#include <optional>

#include "controller/motion/mot_weave_data.h"

namespace tesmar {

/// What a move can watch or set. The numbers are those of the wire.
enum class mot_signal_kind { DI = 0, DO = 1, GI = 2, GO = 3, AO = 5, SR = 6, R = 7, SM = 8, M = 9 };

/// A signal with the value that it is waited for to have, or is set to.
struct mot_signal {
  mot_signal_kind kind = mot_signal_kind::DI;
  int index = 0;  ///< From 0.
  int bit = 0;    ///< 1 to 16 names one bit of a register; any other value means all of it.
  int value = 0;
};

/// From where the offset of a path output counts.
enum class mot_trigger_type {
  AtEnd = 0,
  StartTime = 1,
  EndTime = 2,
  StartDistance = 3,
  EndDistance = 4,
};

/// An output that is set when the robot passes a place on the move.
struct mot_path_event {
  mot_trigger_type trigger = mot_trigger_type::AtEnd;
  double offset = 0;  ///< Seconds or metres.
  mot_signal output{};
};

enum class mot_cnv_mode {
  None = 0,
  Correct = 1,  ///< Shift the target by the conveyor's travel so far, and do not follow it.
  Track = 2,    ///< Move relative to the conveyor.
};

struct mot_cnv_option {
  mot_cnv_mode mode = mot_cnv_mode::None;
  int id = 0;
  double latch_pos = 0;  ///< The conveyor position at which the target was taught, m.
};

struct mot_move_addin {
  std::int64_t tag = 0;     ///< Reported in the status while the move executes.
  double rot_speed = 0;     ///< Limit of the orientation's speed, rad/s; 0 for none.
  double acc_ratio = 0;     ///< 0.01 to 10; any other value stands for 1.
  bool speed_lock = false;  ///< The move ignores the speed override.
  int flag = 0;             ///< The caller's own; carried along unread.
  std::optional<mot_path_event> event{};
  std::optional<mot_signal> until{};  ///< The move ends early when this input has its value.
  mot_cnv_option conveyor{};
  mot_weave_data weave{};
};

}  // namespace tesmar
