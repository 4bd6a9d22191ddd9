// The motion configuration as the operator enters it: the contents of motion.yml, motor_zero.conf
// and compensation.conf. Plain values in metres, radians, seconds and kilograms; `mot_common` holds
// what is derived from them.
#pragma once

#include <array>

#include "controller/core/text.h"
#include "controller/motion/mot_axes.h"

namespace tesmar {

inline constexpr int kHomePoints = 8;
inline constexpr int kCartZones = 16;

/// Interference zones: one per axis slot, then the boxes.
inline constexpr int kZones = kMaxAxes + kCartZones;

/// A frame as position and roll, pitch, yaw.
struct mot_pose {
  double x = 0, y = 0, z = 0, rx = 0, ry = 0, rz = 0;

  bool operator==(const mot_pose&) const = default;
};

struct mot_cfg_joint {
  double gear_ratio = 0;  ///< Motor radians per radian, or per metre of a linear axis.
  int enc_res = 0;        ///< Encoder bits per motor turn.
  bool inverse = false;   ///< The encoder counts against the motor's positive direction.
  int node_id = 0;        ///< Drive number on the bus, from 1; 0 is a virtual axis.
  int type = 0;           ///< 0 rotary, otherwise linear. Not read for base axes, which are linear.
  double pos_min = 0;
  double pos_max = 0;
  double vel_max = 0;
  double acc_time = 0;   ///< From rest to `vel_max`.
  double m_vel_max = 0;  ///< Top speed of the motor, rad/s.
  std::array<double, kHomePoints> home{};
};

/// The link that a robot joint carries, and its motor.
struct mot_cfg_dynamics {
  double mass = 0;
  double mc_x = 0, mc_y = 0, mc_z = 0;  ///< Centre of mass.
  double icx = 0, icy = 0, icz = 0;     ///< Inertia about the centre of mass.
  std::array<double, 3> reserved{};     ///< Kept for the pendant; not saved.
  double jm = 0;                        ///< Rotor inertia.
  double jm_comp = 0;                   ///< Added to the rotor inertia.
  double rate_trq = 0, rate_vel = 0;    ///< Rated point of the torque-speed curve.
  double hs_trq = 0, hs_vel = 0;        ///< Its high-speed point.
  double trq_ratio = 0;                 ///< The multiple of that curve which the planner may use.
};

/// Hand guiding of one robot joint.
struct mot_cfg_drag_go {
  double fric_ratio = 0;  ///< Share of the friction that the motor takes over.
  double vel_ratio = 0;   ///< Share of `vel_max` above which guiding stops; 0 for no limit.
};

/// Collision supervision of one robot joint. A threshold of 0 is off.
struct mot_cfg_col_sup {
  double trigger_ratio = 0;    ///< The next two hold from this share of the motor's top speed on.
  double trq_err_ratio = 0;    ///< Torque error, as a share of the rated torque.
  double vel_err_ratio = 0;    ///< Speed error, as a share of the motor's top speed.
  float trq_limit = 0;         ///< Measured torque, as a share of the rated torque.
  float load_ratio_limit = 0;  ///< Load rate that the drive reports, per cent.
};

/// A balancing spring between a point before a joint and a point behind it.
struct mot_cfg_spring {
  bool active = false;
  double fix_x = 0, fix_z = 0;
  double move_x = 0, move_z = 0;
  double spr_k = 0;                  ///< N/m.
  double spr_init_f = 0;             ///< N.
  std::array<double, 3> reserved{};  ///< Kept for the pendant; not saved.
};

struct mot_cfg_robot {
  FixedText<256> name{};
  int dof = 0;
  int type = 0;                                ///< A `rob_mech_type`; 0 while there is no robot.
  std::array<double, kRobotLengths> length{};  ///< L1 to L10.
  double vmax = 0;                             ///< Top tool speed; 0 for no limit.
  /// coupleMJ: how much of joint J's travel turns motor M as well.
  double couple32 = 0, couple34 = 0, couple54 = 0, couple64 = 0, couple65 = 0;
  mot_pose base{};  ///< The robot's base in the world.
  std::array<mot_cfg_joint, kMaxRobotJoints> joints{};
  std::array<mot_cfg_dynamics, kMaxRobotJoints> dynamics{};
  std::array<mot_cfg_drag_go, kMaxRobotJoints> drag_go{};
  std::array<mot_cfg_col_sup, kMaxRobotJoints> col_sup{};
  mot_cfg_spring spring_J2{};
  mot_cfg_spring spring_J3{};
};

struct mot_cfg_ext {
  std::array<mot_cfg_joint, kMaxExtAxes> joints{};
  std::array<mot_pose, kMaxExtAxes> coord{};  ///< Each axis moves along or about its frame's z.
  int dof = 0;
  int mount_on_robot = 0;               ///< The axis, from 1, that the flange carries; 0 for none.
  std::array<int, kMaxExtAxes> sync{};  ///< The robot joint, from 1, that an axis follows, or 0.
};

struct mot_cfg_base_axis {
  bool enable = false;
  mot_cfg_joint joint{};
};

struct mot_cfg_motion {
  double on_delay = 0;            ///< From drives enabled to brakes released.
  double off_delay = 0;           ///< From brakes applied to drives disabled.
  double jog_acc_time_max = 0.4;  ///< Only stored: a jog takes its axis's `acc_time`.
  double move_dec_time_ratio = 1.0;
  double vel_ratio_with_jerk = 3.0;
  double servo_delay = 0;  ///< How far the motors lag behind the set-points that reach the drives.
  double err_pos = 0;      ///< Following error of a motor, rad; 0 is off.
  double err_vel = 0;      ///< Rad/s; 0 is off.
  double err_trq = 0;      ///< Per cent of the rated torque; 0 is off.
  bool col_sup_jog = false;
  bool col_sup_path = false;
  double cart_vel_rot = 0, cart_vel_linear = 0;    ///< Tool speed limits of manual mode.
  double joint_vel_rot = 0, joint_vel_linear = 0;  ///< Axis speed limits of manual mode.
  double com_max_error = 0;                        ///< How far the tool may lag a tracked target; 0 is off.
  double com_joint_vel_ratio = 0.9;                ///< Share of the axis speeds that a tracked path may use.
  int filter_level = 8;
  int ext_rdy_di = 0;          ///< User input, from 1, that enabling needs; 0 for none.
  int enable_prog_run_di = 0;  ///< User input, from 1, that running a program needs; 0 for none.
  bool fake_di_mode = false;
  bool fake_di_enable = false;
  bool ref_vel = false;  ///< Send the speed to the drives as feed-forward.
  bool ref_trq = false;  ///< Send the model torque to the drives as feed-forward.
  bool check_dyn = false;
  bool auto_adjust_rot_angle = false;
  bool enable_motion_error = false;  ///< A move error also raises a system error.
};

/// What a zone has to do with the user inputs and outputs, numbered from 1; 0 for none.
struct mot_zone_signals {
  bool enable = false;
  int forbid_di = 0;
  int sync_do = 0;
};

/// The bounds of a zone may be given in either order.
struct mot_joint_zone : mot_zone_signals {
  double max = 0, min = 0;
};

struct mot_cart_zone : mot_zone_signals {
  double max_x = 0, max_y = 0, max_z = 0;
  double min_x = 0, min_y = 0, min_z = 0;
};

struct mot_cfg_zones {
  std::array<mot_joint_zone, kMaxAxes> joint{};  ///< By axis slot.
  std::array<mot_cart_zone, kCartZones> cart{};
  bool signal_mode = false;  ///< Inverts the zones' inputs and outputs.
};

struct mot_cfg {
  mot_cfg_robot robot{};
  mot_cfg_ext ext{};
  std::array<mot_cfg_base_axis, kBaseAxes> base{};
  mot_cfg_motion motion{};
  mot_cfg_zones zones{};
};

/// The motor position, in radians over all turns, at which each axis is at zero. By axis slot.
using mot_motor_zero = AxisValues;

/// Friction is known at 1, 5, 10, 20, 30 ... 100 % of the motor's top speed.
inline constexpr int kFrictionPoints = 12;

/// What the dynamic model lacks for one robot joint, on the motor's side of the gear.
struct mot_joint_compensation {
  std::array<double, kFrictionPoints> friction{};  ///< N m.
  double inertia = 0;                              ///< kg m2.
};

using mot_compensation = std::array<mot_joint_compensation, kMaxRobotJoints>;

}  // namespace tesmar
