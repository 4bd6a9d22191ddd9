// The motion interface: jogging. Any thread may call; the answers are those of a move.
//
// A jog runs at 0.45 of its speed within the limits of manual mode: a continuous jog times the override, an
// increment whatever the override is. The speed of an axis jog is a factor of the axis's manual limit. A continuous
// jog's speed has its direction: a negative one reverses. An increment has the direction, and its speed must be above
// 0; an increment of kShortestTravel or less moves nothing and is refused. The planner takes the next increment while
// one runs; one that comes before the last has been taken is busy (0). An axis jog that a soft limit cuts short ends
// on the limit and, once the axis stands there, warns once for each call, or for each continuous jog, and for the same
// limit of the same axis at most once a second. One stopped, or followed by the next increment, before the axis stands
// there says nothing.
//
// A continuous jog has to be repeated: it runs on smoothly, under the identifier of its first call,
// until `mot_stop`, and begins to stop by itself 300 ms after the last repeat. Its repeats do not start it again: the
// client may have stalled with the key held and since let it go. From the moment it begins to stop, while the robot
// still brakes and after, until the `mot_get_ready` with which a new press begins, a continuous jog is refused (-2,
// and `MotMsg::JogLapsed` once), whatever the state.
#pragma once

#include "controller/motion/mot_move_cmd.h"

namespace tesmar {

/// The share of the manual limits that a jog, continuous or by an increment, runs at. A continuous jog has it times the
/// override; an increment has it whatever the override, which the pendant holds at 0.01 in its increment modes, so that
/// a notch of the wheel arrives well before the pendant stops the robot 500 ms after the last notch. The pendant bounds
/// what the wheel asks for by it.
inline constexpr double kJogShare = 0.45;

/// The direction that a Cartesian jog moves along or turns about.
enum class mot_jog_type_enum {
  WorldX,
  WorldY,
  WorldZ,
  BaseX,
  BaseY,
  BaseZ,
  ToolX,
  ToolY,
  ToolZ,
  UserX,
  UserY,
  UserZ,
};

// An axis, counted from 0 in its group, that does not exist gives 0. With a coordinated path type
// the robot follows the external or base axis.

mot_move_id mot_jog_rob_joint(int joint, const rob_load_data& load, double speed);
mot_move_id mot_jog_ext_joint(int axis, const rob_load_data& load, mot_path_type_enum path_type, double speed);
mot_move_id mot_jog_base_joint(int axis, const rob_load_data& load, mot_path_type_enum path_type, double speed);

mot_move_id mot_jog_rob_joint_inc(int joint, const rob_load_data& load, double increment, double speed);
mot_move_id mot_jog_ext_joint_inc(int axis, const rob_load_data& load, mot_path_type_enum path_type, double increment,
                                  double speed);
mot_move_id mot_jog_base_joint_inc(int axis, const rob_load_data& load, mot_path_type_enum path_type, double increment,
                                   double speed);

// Speeds in m/s and rad/s.

mot_move_id mot_jog_linear(mot_jog_type_enum direction, const MATH64_Frame3& user, const MATH64_Frame3& tool,
                           double speed, const rob_load_data& load);
mot_move_id mot_jog_rot(mot_jog_type_enum direction, const MATH64_Frame3& user, const MATH64_Frame3& tool, double speed,
                        const rob_load_data& load);

mot_move_id mot_jog_linear_inc(mot_jog_type_enum direction, const MATH64_Frame3& user, const MATH64_Frame3& tool,
                               double increment, double speed, const rob_load_data& load);
mot_move_id mot_jog_rot_inc(mot_jog_type_enum direction, const MATH64_Frame3& user, const MATH64_Frame3& tool,
                            double increment, double speed, const rob_load_data& load);

}  // namespace tesmar
