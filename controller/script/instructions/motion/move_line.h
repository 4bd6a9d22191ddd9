// Reading a motion line: `MOVL P[1] V=500 Z=10` and its options. For instruction handlers.
#pragma once

#include "controller/script/instructions/motion/target.h"

namespace tesmar {

enum class move_kind {
  AbsoluteJoint,  ///< ABSJ
  Joint,          ///< MOVJ
  Door,           ///< JUMPJ
  Linear,
  Circular,
  Spline,
  Increment,  ///< IMOV
};

struct MoveLine {
  rpc_se_point point;  ///< With the tool and user frame of CHANGETF and CHANGEUF.
  Target target;       ///< Its frame displaced, if the move is one to a pose.
  LineOffsets offsets;
  mot_move_addin addin;
  double speed = 0;          ///< As written: per cent or mm/s.
  double zone = 0;           ///< As written: per cent or mm.
  double door_height = 0;    ///< Position of the lift joint while a JUMPJ travels, m.
  double conveyor_pos = 0;   ///< Where the conveyor stood when the point was taught, m.
  bool final_point = false;  ///< FPT: the arc ends here.
  bool no_wait = false;
};

/// Fails the line, mostly with a message, when its target or one of its options is unusable.
/// Options are known by their first characters; an unknown one is ignored.
MoveLine GetMoveInfo(const InsCall& call, move_kind kind);

}  // namespace tesmar
