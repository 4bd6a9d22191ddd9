/// Motion family: the status, and the commands that switch states and modes.
#pragma once

#include "rpc/motion_records.h"

enum class rpc_mot_state_enum : std::int32_t {
  Error,
  Disable,  ///< In every state above this one the servos are on.
  Disabling,
  Enabling,
  Enable,
  Ready,
  Move,
  Stop,
  EmergencyStop,
  Drag,
};

enum class rpc_mot_mode_enum : std::int32_t { Manual, Automatic, Remote };

/// The family of a servo drive, which selects its table of alarm texts.
enum class rpc_mot_srv_type_enum : std::int32_t {};

/// Joint values are metres or radians, motor values radians, torques fractions of the rated torque.
struct rpc_mot_axis_info {
  std::int32_t srv_enabled{};
  std::int32_t srv_online{};
  std::int32_t srv_operational{};
  std::int32_t enc_value{};
  rpc_mot_srv_type_enum srv_type{};
  std::uint32_t err_code{};  ///< The drive's alarm, 0 for none.
  std::uint32_t op_mode{};
  std::int32_t enc_lap{}, enc_turns{};
  std::int32_t is_linear{};
  double joint_pos{};
  float joint_vel{}, joint_vel_max{};
  double cmd_motor_pos{};
  float cmd_motor_vel{}, cmd_motor_trq{}, cmd_motor_vel_max{}, cmd_motor_trq_max{};
  double fbk_motor_pos{};
  float fbk_motor_vel{}, fbk_motor_trq{}, fbk_motor_vel_max{}, fbk_motor_trq_max{};
  float resp_delay{};
  float pos_err{}, vel_err{}, trq_err{};
  std::uint16_t load_rate{}, load_rate_max{};
  float pos_err_max{}, vel_err_max{}, trq_err_max{};
};
static_assert(sizeof(rpc_mot_axis_info) == 136 && offsetof(rpc_mot_axis_info, joint_pos) == 40 &&
              offsetof(rpc_mot_axis_info, fbk_motor_pos) == 80 && offsetof(rpc_mot_axis_info, load_rate) == 120);

/// Interference zones in one table: one per axis, then the Cartesian ones.
inline constexpr std::size_t kRpcCartZones = 16;
inline constexpr std::size_t kRpcZones = kRpcAxes + kRpcCartZones;

struct rpc_mot_motion_info {
  std::int32_t robot_type{};
  rpc_mot_mode_enum mode{};
  std::int32_t emergency_stop{}, auto_stop{};
  std::int32_t busy{};  ///< A move is queued or under way.
  rpc_mot_state_enum state{};
  std::int32_t error_code{};
  std::int32_t error_sequence{};  ///< Changes with each new error.
  std::int32_t joint_limit{};     ///< Non-zero while the joint limits are checked.
  std::int32_t drag_go{};         ///< 1 during hand guiding.
  std::int32_t rob_axis_num{}, ext_axis_num{};
  std::array<std::int32_t, 3> base_enable{};
  std::uint8_t ecat_ready{};
  std::uint8_t egm_active{};  ///< External guidance.
  rpc_unused<2> reserved1{};
  double vel_scale{};      ///< The speed override, 1 for 100 %.
  rpc_mot_frame flange{};  ///< Measured, in the world.
  std::array<rpc_mot_axis_info, kRpcAxes> axis_info{};
  std::array<std::uint8_t, kRpcZones> in_zone{};
  std::array<std::uint8_t, kRpcZones> no_entry{};  ///< The zone's no-entry input is active.
  std::uint8_t forbidding_zone{};                  ///< The first zone that forbids motion, from 1, or 0.
  rpc_unused<1> reserved2{};
};
static_assert(sizeof(rpc_mot_motion_info) == 2224 && offsetof(rpc_mot_motion_info, vel_scale) == 64 &&
              offsetof(rpc_mot_motion_info, axis_info) == 120 && offsetof(rpc_mot_motion_info, in_zone) == 2160);

/// A flag or a mode.
struct rpc_mot_switch_request {
  rpc_mot_robot robot{};
  std::int32_t value{};
};

struct rpc_mot_vel_scale_request {
  rpc_mot_robot robot{};
  rpc_unused<4> reserved{};
  double scale{};
};

struct rpc_mot_load_request {
  rpc_mot_load load{};
  rpc_unused<24> reserved{};
};
static_assert(sizeof(rpc_mot_load_request) == 104);

struct rpc_mot_col_sup_request {
  std::int32_t on{};
  std::int32_t level{};  ///< Limited to 1..300.
};

struct rpc_mot_servo_values {
  double position{}, velocity{}, torque{};
};

struct rpc_mot_servo_error_request {
  rpc_mot_srv_type_enum srv_type{};
  std::uint32_t code{};
  rpc_unused<8> reserved{};
};

using rpc_mot_servo_error_text = rpc_text<512>;

inline constexpr RpcFunction<rpc_unused<8>, rpc_mot_motion_info> kRpcMotGetInfo{2020};
inline constexpr RpcFunction<rpc_mot_switch_request, rpc_none> kRpcMotStop{2018};
inline constexpr RpcFunction<rpc_mot_switch_request, rpc_result> kRpcMotGetReady{2019}, kRpcMotSetJointLimit{2037},
    kRpcMotSetDragGo{2045};
inline constexpr RpcFunction<rpc_mot_vel_scale_request, rpc_none> kRpcMotSetVelScale{2024};
inline constexpr RpcFunction<rpc_unused<8>, rpc_result> kRpcMotServoRecover{2031}, kRpcMotErrorRecover{2033},
    kRpcMotAutoEnable{2043};
inline constexpr RpcFunction<rpc_unused<8>, rpc_none> kRpcMotAutoDisable{2044};
inline constexpr RpcFunction<rpc_mot_load_request, rpc_result> kRpcMotSetLoad{2046};
inline constexpr RpcFunction<rpc_word, rpc_checked<rpc_mot_servo_values>> kRpcMotReadServo{2051};
inline constexpr RpcFunction<rpc_mot_servo_error_request, rpc_mot_servo_error_text> kRpcMotGetServoErrorInfo{2052};
inline constexpr RpcFunction<double, rpc_none> kRpcMotSetIgnoreCollisionDi{2057};
inline constexpr RpcFunction<rpc_mot_col_sup_request, rpc_none> kRpcMotSetColSupData{2063};
