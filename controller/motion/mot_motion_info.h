// What the motion cycle publishes at the end of every pass.
#pragma once

#include <array>
#include <cstdint>

#include "controller/kinematics/robot_model.h"
#include "controller/motion/mot_axes.h"
#include "controller/motion/mot_cfg.h"
#include "controller/motion/mot_track_state.h"

namespace tesmar {

/// The order counts: callers compare states. Above `MOT_STATE_DISABLE` the drives have power.
enum mot_state_enum {
  MOT_STATE_ERROR = 0,
  MOT_STATE_DISABLE = 1,
  MOT_STATE_DISABLING = 2,
  MOT_STATE_ENABLING = 3,
  MOT_STATE_ENABLE = 4,  ///< Holding position; moves are refused.
  MOT_STATE_READY = 5,   ///< Standing; moves are accepted.
  MOT_STATE_MOVE = 6,
  MOT_STATE_STOP = 7,
  MOT_STATE_EMERGSTOP = 8,
  MOT_STATE_DRAG = 9,
};

constexpr bool mot_accepts_moves(mot_state_enum state) { return state == MOT_STATE_READY || state == MOT_STATE_MOVE; }

enum class mot_op_mode { Manual = 0, Auto = 1, Remote = 2 };

/// Why the state is `MOT_STATE_ERROR`.
enum class mot_error_code {
  None = 0,
  Calculation = 1001,
  EmergencyStop = 1002,
  AutoStop = 1003,
  GuardStop = 1004,
  Collision = 1005,
  CollisionInput = 2001,
  Ethercat = 2002,
  Servo = 2003,
  TorqueLimit = 2004,
  LoadLimit = 2005,
  Internal = 3001,
  RobotJointLimit = 3002,
  ExtAxisLimit = 3003,
  BaseXLimit = 3004,
  BaseYLimit = 3005,
  BaseZLimit = 3006,
  LackOfTorque = 3007,
  OutOfReach = 3008,
  Singularity = 3009,
  OnlyRz = 3010,
  InvalidConfig = 3011,
  InverseKinematics = 3012,
  Tracking = 3013,
  Weave = 3014,
};

/// One axis. Joint values are metres or radians, motor values radians, torques shares of the rated
/// torque. A maximum is the largest magnitude since the robot last became READY.
struct mot_joint_info {
  int srv_type = 0;
  bool srv_enabled = false;
  bool srv_online = false;
  bool srv_operational = false;
  int err_code = 0;  ///< The drive's own code; 0 for none.
  int op_mode = 0;
  std::int32_t enc_value = 0;
  std::int32_t enc_lap = 0;  ///< Counts within the turn.
  std::int32_t enc_turns = 0;

  double joint_pos = 0;       ///< Measured.
  double prev_joint_pos = 0;  ///< One motion cycle earlier.
  double joint_vel = 0, joint_vel_max = 0;

  double cmd_motor_pos = 0;
  double cmd_motor_vel = 0, cmd_motor_vel_max = 0;
  double cmd_motor_trq = 0, cmd_motor_trq_max = 0;
  double fbk_motor_pos = 0;
  double fbk_motor_vel = 0, fbk_motor_vel_max = 0;
  double fbk_motor_trq = 0, fbk_motor_trq_max = 0;

  /// Feedback against the set-point that the drive had at that moment.
  double pos_err = 0, pos_err_max = 0;
  double vel_err = 0, vel_err_max = 0;
  double trq_err = 0, trq_err_max = 0;

  double resp_delay = 0;                          ///< The longest that the motor has lagged behind, s.
  std::int16_t load_rate = 0, load_rate_max = 0;  ///< Per cent, from drives that report it.
};

/// The move that executes, or the last one: the values stay when it ends or is stopped.
struct mot_move_progress {
  std::int64_t id = 0;
  std::int64_t tag = 0;
  double fraction = 0;               ///< 1 when finished. For guided motion, the progress of its samples.
  std::array<double, 3> distance{};  ///< Travelled by the robot, the external and the base axes.
  bool guided = false;               ///< `fraction` is that of guided motion.
};

/// The outcome of the latest search or UNTIL move; cleared when the next one is queued.
struct mot_search_info {
  bool triggered = false;
  mot_joints joints{};  ///< Where the axes were when the input changed.
};

struct mot_cnv_info {
  double track_pos = 0;      ///< Of the tracked target, m; 0 on the other conveyors.
  double max_error = 0;      ///< The most that the tool has lagged its target since tracking began, m.
  bool synchronous = false;  ///< The executing move follows this conveyor.
};

struct mot_track_info {
  bool active = false;
  bool error = false;
  int conveyor = 0;
  bool compensating = false;  ///< A correction is being added to the planned path.
  std::array<mot_cnv_info, kConveyors> conveyors{};
};

struct mot_motion_info {
  mot_op_mode mode = mot_op_mode::Manual;
  bool emergency_stop = false;  ///< Status word 1: an emergency-stop input is open.
  bool auto_stop = false;       ///< Status word 2: an auto-stop input is open outside manual mode.
  bool busy = false;            ///< Status word 3: from the moment a move is accepted until its end.
  bool ecat_ready = false;      ///< Status word 4.
  double vel_scale = 1;
  mot_state_enum state = MOT_STATE_DISABLE;
  mot_error_code error_code = mot_error_code::None;
  int error_seq = 0;  ///< Counts the errors raised.
  bool joint_limit_on = true;
  bool drag_go = false;

  bool has_backup = false;         ///< Status word 6: an interrupted motion can be restored.
  bool move_forbidden = false;     ///< Status word 7: inside a zone whose input forbids it.
  bool collision_input = false;    ///< Flag word 1: the collision input has tripped.
  bool collision_ignored = false;  ///< Flag word 2: that input is being ignored.

  mot_pose flange{};                            ///< Measured, in the world: the six status doubles.
  std::array<mot_joint_info, kMaxAxes> axes{};  ///< By slot.
  mot_joints joints{};                          ///< Their `joint_pos` as joint vectors.
  mot_joints prev_joints{};                     ///< Their `prev_joint_pos` likewise.

  mot_move_progress move{};
  mot_search_info search{};
  mot_track_info track{};

  std::array<bool, kZones> in_zone{};
  std::array<bool, kZones> no_entry{};  ///< The zone's input is active.
  int forbidding_zone = 0;              ///< The zone word: the first that forbids, from 1, or 0.
};

/// The extremes and sums of one robot joint's samples of one kind, on the motor's side of the gear.
struct mot_probe_group {
  std::uint64_t count = 0;
  double acc_max = 0, acc_min = 0;
  double model_trq_max = 0, model_trq_min = 0;
  double fbk_trq_max = 0, fbk_trq_min = 0;
  double trq_err_sum = 0;  ///< Of measured less model torque, N m.
};

/// A joint's samples while it moves, by what its motor was doing.
struct mot_joint_probe {
  mot_probe_group positive_acc{}, negative_acc{};
  mot_probe_group positive_cruise{}, negative_cruise{};
};

using mot_probe_info = std::array<mot_joint_probe, kMaxRobotJoints>;

/// Where an interrupted motion goes on.
struct mot_backup_info {
  bool valid = false;
  int number = 0;  ///< 0 when a move was interrupted; 1 when only the position was kept.
  mot_joints joints{};
  rob_load_data load{};
};

}  // namespace tesmar
