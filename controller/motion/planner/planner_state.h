// All that the trajectory generator remembers between cycles.
//
// A plain value without pointers: a copy is a complete backup of the motion under way. It is large (near 1 MB), so it
// does not belong on a stack. Real-time thread only; nothing is locked.
#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "controller/motion/mot_move_cmd.h"
#include "controller/motion/mot_track_state.h"
#include "controller/motion/move_error.h"
#include "controller/motion/planner/segment.h"
#include "controller/motion/profile/profile_state.h"

namespace tesmar {

/// What the planner needs to know of the cycle around it, which keeps this current.
struct tp_inputs {
  bool manual = false;      ///< The operation mode.
  bool soft_limits = true;  ///< Axis limits are supervised.
  mot_track_state tracking{};
  mot_joints commanded{};  ///< Where the robot was last sent. A path starts here when nothing is queued before it.
  std::int64_t cycle = 0;  ///< Counts the motion cycles.
};

/// The stop condition of a search or of a move with UNTIL. The planner arms it and plans nothing further meanwhile.
/// The cycle watches `cmd.until_data.input` and either sets `fired` and `trigger_joints`, upon which the planner cuts
/// the move short and plans the return, or clears `armed` when the move ends without.
struct tp_until_state {
  bool armed = false;
  bool fired = false;
  mot_move_id segment = 0;
  MATH64_Col trigger_joints{};  ///< The robot's joints when the condition came true.
  mot_move_cmd cmd{};
};

/// An output that the cycle sets, and then removes from the table, when `move_id` has reached `seg_pos`.
struct tp_dout_event {
  mot_signal output{};
  mot_move_id move_id = 0;
  double seg_pos = 0;
};

/// Externally guided targets that wait to become path points.
struct tp_egm_batch {
  mot_move_id id = 0;
  std::int64_t tag = 0;
  rob_load_data load{};
  mot_egm_batch targets{};
  int mode = 0;
  int next = 0;
};

/// The latest warning that a soft limit stops a jog.
struct tp_limit_warning {
  mot_move_id press = 0;  ///< The jog, or the latest one that was not told again.
  int slot = -1;
  bool upper = false;
  std::int64_t cycle = 0;  ///< When it was told.
};

/// A jog whose target a soft limit has cut: its warning waits until the axis stands on the limit.
struct tp_limit_arrival {
  mot_move_id press = 0;
  int slot = -1;
  bool upper = false;
  bool linear = false;
  double limit = 0;  ///< m or rad
};

/// The latest rates at which the conveyor offset has advanced, m/s, oldest first.
using tp_cnv_rates = std::array<double, 9>;

struct tp_state {
  tp_inputs inputs{};

  mot_move_cmd pending{};  ///< The move to plan next. The cycle may fill it while its id is 0.
  std::optional<tp_egm_batch> egm_batch{};
  tp_slots slots{};
  double push_pos = 0;  ///< The parameter up to which the current segment has become points.
  int zone_wait = 0;    ///< Cycles for which a zone still waits for the next move.

  double cnv_trak_pos = 0;  ///< The conveyor offset at the newest point, m.
  std::optional<tp_cnv_rates> cnv_filter{};

  tp_limit_warning limit_warning{};
  std::optional<tp_limit_arrival> limit_arrival{};  ///< Dropped with the motion that was to get there.

  bool plan_error = false;  ///< No further move is planned until `clear_move_info`.
  mot_move_err move_err = mot_move_err::None;

  tp_until_state until_state{};
  std::array<std::optional<tp_dout_event>, 64> dout_events{};

  vp_state profile{};
};

}  // namespace tesmar
