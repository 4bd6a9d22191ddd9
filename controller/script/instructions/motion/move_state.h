// What motion instructions set for the moves that follow them. Guarded by the engine lock.
#pragma once

#include <optional>

#include "controller/script/instructions/motion/se_move.h"

namespace tesmar {

/// The frame in which SFTON gives its shift.
enum class ShiftFrame { Global, Robot, Tool, User };

struct Shift {
  ShiftFrame frame = ShiftFrame::User;
  bool about_tcp = false;  ///< Turns about the tool centre point, not about the frame's origin.
  MATH64_Frame3 by;
};

/// All of it lasts until se_move_reset.
struct MoveSettings {
  double acc_scale = 0;  ///< For lines without ACC=; 0 for none.
  bool moves_robot = true;
  bool moves_ext = true;
  bool moves_base = true;
  int change_tf = 0;  ///< TOOL that replaces the one of every point; 0 for none.
  int change_uf = 0;  ///< USER likewise.
  std::optional<Shift> shift;
  MATH64_Frame3 global_offset;
  int conveyor_id = 0;  ///< The tracked conveyor, from 1; 0 for none.
};

extern MoveSettings g_move;
extern se_move_proxy g_proxy;

}  // namespace tesmar
