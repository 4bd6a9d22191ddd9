/// Motion family: the configuration and the motor zeros. Fields bear the names of their keys in motion.yml.
#pragma once

#include "rpc/motion_records.h"

using rpc_mot_homes = std::array<double, 8>;

/// A robot joint or an external axis.
struct rpc_mot_cfg_joint {
  double gear_ratio{}, pos_min{}, pos_max{}, vel_max{}, acc_time{};
  rpc_mot_homes home{};
  double m_vel_max{};
  std::int32_t enc_res{};  ///< Bits per motor turn.
  std::int32_t inverse{}, node_id{};
  std::int32_t type{};  ///< 0 rotary, 1 linear.
};
static_assert(sizeof(rpc_mot_cfg_joint) == 128 && offsetof(rpc_mot_cfg_joint, m_vel_max) == 104);

struct rpc_mot_cfg_dynamics {
  double mass{}, mc_x{}, mc_y{}, mc_z{}, icx{}, icy{}, icz{};
  std::array<double, 3> unsaved{};  ///< Kept by the controller, but not in motion.yml.
  double jm{}, jm_comp{}, rate_trq{}, rate_vel{}, hs_trq{}, hs_vel{}, trq_ratio{};
};
static_assert(sizeof(rpc_mot_cfg_dynamics) == 136 && offsetof(rpc_mot_cfg_dynamics, rate_trq) == 96);

struct rpc_mot_cfg_drag_go {
  double fric_ratio{}, vel_ratio{};
};

struct rpc_mot_cfg_col_sup {
  double trigger_ratio{}, trq_err_ratio{}, vel_err_ratio{};
  float trq_limit{}, load_ratio_limit{};
};

struct rpc_mot_cfg_joint_spring {
  std::int32_t active{};
  rpc_unused<4> reserved{};
  double fix_x{}, fix_z{}, move_x{}, move_z{}, spr_k{}, spr_init_f{};
  std::array<double, 3> unsaved{};
};

struct rpc_mot_cfg_robot {
  std::array<rpc_mot_cfg_joint, 6> joint{};
  std::array<rpc_mot_cfg_dynamics, 6> dynamics{};
  std::array<rpc_mot_cfg_drag_go, 6> drag_go{};
  std::array<rpc_mot_cfg_col_sup, 6> col_sup{};
  rpc_unused<24> reserved{};
  std::array<double, 10> length{};  ///< L1 to L10.
  double vmax{};
  double couple32{}, couple34{}, couple54{}, couple64{}, couple65{};
  rpc_mot_frame base{};
  std::int32_t dof{}, type{};
  rpc_text<256> name{};
  rpc_mot_cfg_joint_spring spring_J2{}, spring_J3{};
};
static_assert(sizeof(rpc_mot_cfg_robot) == 2496 && offsetof(rpc_mot_cfg_robot, length) == 1896 &&
              offsetof(rpc_mot_cfg_robot, dof) == 2072);

using rpc_mot_cfg_ext_coord = rpc_mot_frame;

struct rpc_mot_cfg_ext_joint {
  std::array<rpc_mot_cfg_joint, 6> joint{};
  std::array<rpc_mot_cfg_ext_coord, 6> coord{};
  std::int32_t dof{};
  std::int32_t mount_on_robot{};                      ///< The axis (from 1) that carries the tool, 0 for none.
  std::array<std::int32_t, 6> sync_with_rob_joint{};  ///< The robot joint (from 1) that an axis follows, 0 for none.
};
static_assert(sizeof(rpc_mot_cfg_ext_joint) == 1088 && offsetof(rpc_mot_cfg_ext_joint, dof) == 1056);

struct rpc_mot_cfg_base_joint {
  double gear_ratio{}, pos_min{}, pos_max{}, vel_max{}, acc_time{}, m_vel_max{};
  rpc_mot_homes home{};
  std::int32_t enable{}, enc_res{}, inverse{}, node_id{};
};
static_assert(sizeof(rpc_mot_cfg_base_joint) == 128 && offsetof(rpc_mot_cfg_base_joint, enable) == 112);

struct rpc_mot_cfg_motion {
  double on_delay{}, off_delay{}, jog_acc_time_max{}, move_dec_time_ratio{}, servo_delay{};
  double err_pos{}, err_vel{}, err_trq{};
  double cart_vel_rot{}, cart_vel_linear{}, joint_vel_rot{}, joint_vel_linear{};
  double com_max_error{}, com_joint_vel_ratio{};
  double vel_ratio_with_jerk{};
  rpc_unused<8> reserved1{};
  std::int32_t filter_level{}, ext_rdy_di{}, enable_motion_error{}, fake_di_mode{};
  std::uint8_t auto_adjust_rot_angle{};
  rpc_unused<3> reserved2{};
  std::int32_t fake_di_enable{}, ref_vel{}, ref_trq{}, check_dyn{};
  rpc_unused<8> reserved3{};
  std::int32_t col_sup_jog{}, col_sup_path{}, enable_prog_run_di{};
};
static_assert(sizeof(rpc_mot_cfg_motion) == 184 && offsetof(rpc_mot_cfg_motion, filter_level) == 128 &&
              offsetof(rpc_mot_cfg_motion, col_sup_jog) == 172);

struct rpc_mot_Interface_joint_zone_para {
  double max{}, min{};
  std::int32_t forbid_di{}, sync_do{}, enable{};
  rpc_unused<4> reserved{};
};

struct rpc_mot_Interface_cart_zone_para {
  double max_x{}, max_y{}, max_z{}, min_x{}, min_y{}, min_z{};
  std::int32_t forbid_di{}, sync_do{}, enable{};
  rpc_unused<4> reserved{};
};

/// The interference zones.
struct rpc_mot_cfg_interface_zone {
  std::array<rpc_mot_Interface_joint_zone_para, kRpcAxes> joint_zone{};
  std::array<rpc_mot_Interface_cart_zone_para, 16> cart_zone{};
  std::uint8_t signal_mode{};
  rpc_unused<7> reserved{};
};
static_assert(sizeof(rpc_mot_cfg_interface_zone) == 1512 && offsetof(rpc_mot_cfg_interface_zone, cart_zone) == 480);

struct rpc_mot_cfg {
  rpc_mot_cfg_robot robot{};
  rpc_mot_cfg_ext_joint ext{};
  std::array<rpc_mot_cfg_base_joint, 3> base{};
  rpc_mot_cfg_motion motion{};
  rpc_mot_cfg_interface_zone zone{};
};
static_assert(sizeof(rpc_mot_cfg) == 5664 && offsetof(rpc_mot_cfg, motion) == 3968);

/// A non-zero byte selects its axis.
struct rpc_mot_axis_flags {
  std::array<std::uint8_t, 6> rob{};
  rpc_unused<2> reserved1{};
  std::array<std::uint8_t, 6> ext{};
  rpc_unused<2> reserved2{};
  std::array<std::uint8_t, 3> base{};
  rpc_unused<5> reserved3{};
};
static_assert(sizeof(rpc_mot_axis_flags) == 24 && offsetof(rpc_mot_axis_flags, base) == 16);

inline constexpr RpcFunction<rpc_mot_axis_flags, rpc_none> kRpcMotClearEncMultiCycle{2042};
inline constexpr RpcFunction<rpc_none, rpc_mot_cfg> kRpcMotGetCfg{2047};
inline constexpr RpcFunction<rpc_mot_cfg, rpc_result> kRpcMotSetCfg{2048};
inline constexpr RpcFunction<rpc_none, rpc_mot_motor_zero> kRpcMotGetMotorZero{2049};
inline constexpr RpcFunction<rpc_mot_motor_zero, rpc_result> kRpcMotSetMotorZero{2050};
