// A move on its way from the motion interface to the planner, and the records that it is made of.
// Metres, radians and seconds throughout.
#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "controller/kinematics/robot_model.h"
#include "controller/math/frame.h"
#include "controller/math/quaternion.h"
#include "controller/math/spline.h"
#include "controller/motion/mot_axes.h"
#include "controller/motion/mot_cfg.h"
#include "controller/motion/mot_move_addin.h"

namespace tesmar {

/// Identifiers count up from 1. The calls that queue a move answer one, or a refusal below.
using mot_move_id = std::int64_t;

inline constexpr mot_move_id kMoveBusy = 0;           ///< A command is still waiting: ask again.
inline constexpr mot_move_id kMoveWrongState = -1;    ///< Neither READY nor MOVE.
inline constexpr mot_move_id kMoveInvalidInput = -2;  ///< A message has said what is wrong.
inline constexpr mot_move_id kMoveGuided = -3;        ///< External guidance has the robot.

/// A shorter travel is none, in metres or radians: the planners move nothing for it.
inline constexpr double kShortestTravel = 1e-6;

enum class mot_move_type {
  Coord = 0,
  Joint = 1,
  Point = 2,
  Linear = 3,
  Circ = 4,
  Circ2 = 5,
  Rot = 6,
  IncCoord = 7,
  IncJoint = 8,
  IncLinear = 9,
  IncRot = 10,
  Search = 11,
  SearchReturn = 12,
  Egm = 13,
  SrvTrackTcp = 14,
  DoorJoint = 15,
  DoorPoint = 16,
  Spline = 17,
};

/// What carries the user frame of a move. Values that are not named count as `World`.
enum class mot_path_type_enum {
  World = 0,
  FixedTool = 1,  ///< The tool stands still and the robot carries the work.
  Ext1 = 101,
  Ext2 = 102,
  Ext3 = 103,
  Ext4 = 104,
  Ext5 = 105,
  Ext6 = 106,
  Ext12 = 112,
  Ext34 = 134,
  Ext56 = 156,
  Base = 200,
};

/// Whether external or base axes move in coordination with the tool.
constexpr bool mot_is_coordinated(mot_path_type_enum type) {
  return type >= mot_path_type_enum::Ext1 && type <= mot_path_type_enum::Base;
}

/// The frame in which a Cartesian increment is given.
enum class mot_inc_frame { World = 0, RobotBase = 1, User = 2, Tool = 3 };

/// Targets or increments per group of axes. A group that is left out takes no part in the move.
struct mot_joint_target {
  std::optional<MATH64_Col> robot{};
  std::optional<MATH64_Col> ext{};
  std::optional<MATH64_Col> base{};
};

/// A pose of the tool in the user frame, and where the other axes go meanwhile.
struct mot_pose_target {
  std::optional<MATH64_Frame3> frame{};  ///< Left out: the robot takes no part in the move.
  int joint_cfg = 0;                     ///< Posture flags; 0 keeps those of the start.
  std::optional<MATH64_Col> ext{};
  std::optional<MATH64_Col> base{};
};

/// The frames that give a pose its meaning.
struct mot_frames {
  MATH64_Frame3 user{};
  MATH64_Frame3 tool{};
  mot_path_type_enum path_type = mot_path_type_enum::World;

  bool operator==(const mot_frames&) const = default;
};

/// How a move is driven.
struct mot_move_params {
  double speed = 0;  ///< A ratio for joint-interpolated moves, else m/s, or rad/s for a rotation.
  double zone = 0;   ///< A ratio for joint-interpolated moves, else metres; 0 or less for none.
  rob_load_data load{};
  mot_move_addin addin{};
};

struct mot_search_data {
  mot_signal input{};
  MATH64_Vector3 direction{};  ///< In the world. Not normalised: its length scales the distances.
  double length = 0;
  double speed = 0;
  bool return_enable = false;  ///< Back off to `return_length` before the place of the trigger.
  double return_length = 0;
  double return_speed = 0;
  double return_zone = 0;
};

/// One spline segment of the tool's path.
struct mot_pose_spline {
  std::array<MATH64_Spline, 3> position{};
  MATH64_Quat start{}, end{};
  MATH64_Quat start_control{}, end_control{};
};

/// The curves of a spline move. A group that is left out takes no part in it.
struct mot_spline_data {
  std::optional<mot_pose_spline> tool{};
  std::optional<std::array<MATH64_Spline, kMaxExtAxes>> ext{};
  std::optional<std::array<MATH64_Spline, kBaseAxes>> base{};
};

/// One sample of externally guided motion.
struct mot_egm_target {
  std::array<double, 6> values{};  ///< Robot joints, or x, y, z, roll, pitch, yaw of the flange.
  double time = 0;                 ///< From the previous sample, 0.001 to 0.1 s.
  double progress_start = 0;       ///< The status reports a fraction between these two.
  double progress_end = 0;
  bool is_pose = false;
};

using mot_egm_batch = std::array<mot_egm_target, 4>;

/// Each move type reads the fields that concern it; planners may rewrite them as they go.
struct mot_move_cmd {
  mot_move_id id = 0;  ///< 0 while the record holds no move.
  std::int64_t tag = 0;
  mot_move_type type = mot_move_type::Joint;

  /// A group of axes that is absent takes no part in the move, and its target means nothing.
  bool robot_absent = false, ext_absent = true, base_absent = true;
  mot_joints target{};
  MATH64_Frame3 target_frame{};
  int joint_cfg = 0;
  mot_frames frames{};

  MATH64_Frame3 via_frame{};
  MATH64_Vector3 centre{};
  MATH64_Vector3 axis{};  ///< Of a circle about `centre`, or of a rotation.
  double angle = 0;

  mot_inc_frame inc_frame = mot_inc_frame::World;
  mot_joints increment{};  ///< With the configured counts; 0 for a group that is left out.
  mot_pose pose_increment{};

  double speed = 0;
  double rot_speed = 0;
  double zone = 0;
  rob_load_data load{};
  double speed_scale = 1;  ///< The override when the move was queued; 1 under `speed_lock`.
  bool speed_lock = false;
  double acc_scale = 1;
  bool jog = false;
  mot_move_id jog_press = 0;  ///< Of each increment of a continuous jog: the jog's identifier. 0 for any other move.
  int flag = 0;

  std::optional<mot_path_event> event{};
  mot_cnv_option conveyor{};
  mot_weave_data weave{};

  bool until = false;            ///< `until_data.input` ends the move early.
  mot_search_data until_data{};  ///< Only a search move fills more than the input.
  double overshoot = 0;          ///< How far the path ran past the trigger, for the return move.

  mot_spline_data spline{};

  double door_height = 0;
  int door_stage = 0;
  bool skip_event = false;  ///< This stage of a door move does not carry the path event.

  mot_egm_batch egm_targets{};
  int egm_mode = 0;
};

}  // namespace tesmar
