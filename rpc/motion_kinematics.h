/// Motion family: the present position, kinematics and calibration. These functions compute; they move and store
/// nothing.
#pragma once

#include "rpc/motion_records.h"

/// A request with one argument.
template <class T>
struct rpc_mot_query {
  rpc_mot_robot robot{};
  rpc_unused<4> reserved{};
  T value{};
};

// Positions

struct rpc_mot_position {
  rpc_mot_rob_joint rob{};
  rpc_mot_frame frame{};  ///< The tool in the user frame.
  rpc_mot_ext_joint ext{};
  rpc_mot_base_joint base{};
  std::int32_t configuration{};  ///< 0 when it cannot be determined.
  rpc_unused<4> reserved{};
};
static_assert(sizeof(rpc_mot_position) == 176 && offsetof(rpc_mot_position, configuration) == 168);

struct rpc_mot_position_request {
  rpc_mot_robot robot{};
  rpc_unused<4> reserved{};
  rpc_mot_frame user{}, tool{};
};

struct rpc_mot_position_request2 {
  rpc_mot_robot robot{};
  std::int32_t user{}, tool{};
  rpc_unused<4> reserved{};
};

/// Where an interrupted move left the axes.
struct rpc_mot_backup_info {
  std::int32_t valid{};
  rpc_unused<4> reserved{};
  rpc_mot_joint joints{};
};

inline constexpr RpcFunction<rpc_mot_position_request, rpc_mot_position> kRpcMotGetCurJoint{.id = 2021,
                                                                                            .min_reply = 172};
inline constexpr RpcFunction<rpc_mot_position_request2, rpc_mot_position> kRpcMotGetCurJoint2{.id = 2064,
                                                                                              .min_reply = 172};
inline constexpr RpcFunction<rpc_mot_with_words<rpc_mot_position_request>, rpc_mot_position> kRpcMotGetCurJoint3{
    .id = 2075, .min_reply = 172};
inline constexpr RpcFunction<rpc_unused<8>, rpc_mot_backup_info> kRpcMotGetBackupInfo{2030};

// Kinematics

struct rpc_mot_forward_request {
  rpc_mot_robot robot{};
  rpc_unused<4> reserved{};
  rpc_mot_rob_joint rob{};
  rpc_mot_frame user{}, tool{};
  rpc_mot_ext_joint ext{};
  rpc_mot_base_joint base{};
};
static_assert(sizeof(rpc_mot_forward_request) == 224 && offsetof(rpc_mot_forward_request, ext) == 152);

/// Asks for the solution nearest to `reference`.
struct rpc_mot_nearest_request {
  rpc_mot_robot robot{};
  rpc_unused<4> reserved{};
  rpc_mot_rob_joint reference{};
  rpc_mot_frame target{}, user{}, tool{};
  rpc_mot_ext_joint ext{};
  rpc_mot_base_joint base{};
};
static_assert(sizeof(rpc_mot_nearest_request) == 272 && offsetof(rpc_mot_nearest_request, ext) == 200);

/// Asks for the solution that has `configuration`.
struct rpc_mot_inverse_request {
  rpc_mot_robot robot{};
  std::int32_t configuration{};
  rpc_unused<8> reserved{};
  rpc_mot_frame target{}, user{}, tool{};
};

struct rpc_mot_inverse_request2 {
  rpc_mot_inverse_request arm{};
  rpc_mot_ext_joint ext{};  ///< Not read.
  rpc_mot_base_joint base{};
};
static_assert(sizeof(rpc_mot_inverse_request) == 160 && sizeof(rpc_mot_inverse_request2) == 232);

using rpc_mot_solution = rpc_checked<rpc_mot_rob_joint>;

inline constexpr RpcFunction<rpc_mot_forward_request, rpc_mot_frame> kRpcMotGetTargetByJoint{2022};
inline constexpr RpcFunction<rpc_mot_with_words<rpc_mot_forward_request>, rpc_mot_frame> kRpcMotGetTargetByJoint3{2072};
inline constexpr RpcFunction<rpc_mot_nearest_request, rpc_mot_solution> kRpcMotGetJointByTarget{2023};
inline constexpr RpcFunction<rpc_mot_with_words<rpc_mot_nearest_request>, rpc_mot_solution> kRpcMotGetJointByTarget3{
    2073};
inline constexpr RpcFunction<rpc_mot_inverse_request, rpc_mot_solution> kRpcMotInverseKine{2055};
inline constexpr RpcFunction<rpc_mot_inverse_request2, rpc_mot_solution> kRpcMotInverseKine2{2059};
inline constexpr RpcFunction<rpc_mot_with_words<rpc_mot_inverse_request2>, rpc_mot_solution> kRpcMotInverseKine3{2074};
inline constexpr RpcFunction<rpc_mot_query<rpc_mot_joint>, rpc_mot_joint> kRpcMotGetMotorByJoint{2070};
inline constexpr RpcFunction<rpc_mot_query<rpc_mot_rob_joint>, rpc_word> kRpcMotGetJointCfg{2089};

// Calibration. `error` is what remains of the best fit, in metres.

template <std::size_t N>
using rpc_mot_taught = std::array<rpc_mot_rob_joint, N>;
using rpc_mot_user_points = std::array<rpc_mot_vector, 3>;

struct rpc_mot_tool_xy_fit {
  double error{}, x{}, y{};
};

struct rpc_mot_tool_xyz_fit {
  double error{}, x{}, y{}, z{};
};

struct rpc_mot_tool_rot_fit {
  double rx{}, ry{}, rz{};
};

struct rpc_mot_tool_fit {
  double error{};
  rpc_mot_frame tool{};
};

struct rpc_mot_scara_zero_fit {
  double error{};
  double tool_x{}, tool_y{};
  rpc_mot_rob_joint joint_offsets{};
  rpc_mot_rob_joint motor_zero{};  ///< The motor zeros that realise the offsets.
};

struct rpc_mot_6std_zero_fit {
  double error{};
  rpc_mot_rob_joint joint_offsets{}, motor_zero{};
  rpc_mot_vector tool{};
};
static_assert(sizeof(rpc_checked<rpc_mot_scara_zero_fit>) == 128 && sizeof(rpc_checked<rpc_mot_6std_zero_fit>) == 136);

struct rpc_mot_ext_coord_request {
  rpc_mot_robot robot{};
  std::int32_t axis{};  ///< From 0.
  rpc_mot_frame tool{};
  std::array<rpc_mot_joint_target, 3> taught{};
};
static_assert(sizeof(rpc_mot_ext_coord_request) == 416);

/// Asks for the motor position within half a turn of the present one that has this single-turn encoder value.
struct rpc_mot_find_motor_request {
  rpc_mot_robot robot{};
  std::int32_t axis{};
  std::int32_t single_turn{};
  rpc_unused<4> reserved{};
};

inline constexpr RpcFunction<rpc_mot_query<rpc_mot_taught<3>>, rpc_checked<rpc_mot_tool_xy_fit>> kRpcMotCalibToolXy{
    2041};
inline constexpr RpcFunction<rpc_mot_query<rpc_mot_taught<5>>, rpc_checked<rpc_mot_tool_xyz_fit>> kRpcMotCalibToolXyz{
    2026};
inline constexpr RpcFunction<rpc_mot_query<rpc_mot_taught<3>>, rpc_checked<rpc_mot_tool_rot_fit>> kRpcMotCalibToolRot{
    2027};
inline constexpr RpcFunction<rpc_mot_query<rpc_mot_taught<6>>, rpc_checked<rpc_mot_tool_fit>> kRpcMotCalibToolWith6p{
    2056};
inline constexpr RpcFunction<rpc_mot_query<rpc_mot_taught<4>>, rpc_checked<rpc_mot_scara_zero_fit>>
    kRpcMotCalibJointZeroScara{2039};
inline constexpr RpcFunction<rpc_mot_query<rpc_mot_taught<12>>, rpc_checked<rpc_mot_6std_zero_fit>>
    kRpcMotCalibJointZero6std{2028};
inline constexpr RpcFunction<rpc_mot_query<rpc_mot_user_points>, rpc_checked<rpc_mot_frame>> kRpcMotCalibUser{2029},
    kRpcMotCalibUser2{2053};
inline constexpr RpcFunction<rpc_mot_ext_coord_request, rpc_checked<rpc_mot_frame>> kRpcMotCalibExtCoord{2038};
inline constexpr RpcFunction<rpc_unused<8>, rpc_mot_motor_zero> kRpcMotFindCalibMotorData{2034};
inline constexpr RpcFunction<rpc_mot_find_motor_request, double> kRpcMotFindRobotMotorBySev{2035},
    kRpcMotFindExtMotorBySev{2036}, kRpcMotFindBaseMotorBySev{2058};
