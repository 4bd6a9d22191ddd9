/// Motion family: jogging.
#pragma once

#include "rpc/motion_records.h"

/// The axis to move along or to turn about.
enum class rpc_mot_jog_enum : std::int32_t {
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

/// A jog that lasts until it is stopped. The sign gives the direction. The size is a factor on the jog speed for a
/// single axis, and m/s or rad/s for the tool centre point.
struct rpc_mot_jog_speed {
  double speed{};
};

/// A jog by a signed distance or angle.
struct rpc_mot_jog_step {
  double increment{}, speed{};
};

/// The share of the manual limits of the motion configuration that a jog runs at: a continuous one times the override,
/// an increment whatever the override. An axis's speed is a further factor on it; a Cartesian speed is clamped to its
/// limit first.
inline constexpr double kRpcJogShare = 0.45;

/// How long a continuous jog runs on after its last repeat before it begins to stop, s. One that has stopped so is not
/// taken up again by its repeats, only by a new press: a get-ready and then the jog.
inline constexpr double kRpcJogLapse = 0.3;

template <class Amount>
struct rpc_mot_jog_joint_request {
  rpc_mot_robot robot{};
  std::int32_t joint{};
  rpc_mot_load load{};
  Amount amount{};
};
static_assert(sizeof(rpc_mot_jog_joint_request<rpc_mot_jog_speed>) == 96);

/// For an external or a base axis.
template <class Amount>
struct rpc_mot_jog_axis_request {
  rpc_mot_robot robot{};
  std::int32_t axis{};
  rpc_mot_path_type_enum path_type{};
  rpc_unused<4> reserved{};
  rpc_mot_load load{};
  Amount amount{};
};
static_assert(sizeof(rpc_mot_jog_axis_request<rpc_mot_jog_speed>) == 104);

template <class Frames, class Amount>
struct rpc_mot_jog_tcp_request {
  rpc_mot_robot robot{};
  rpc_mot_jog_enum direction{};
  Frames frames{};
  Amount amount{};
};
static_assert(sizeof(rpc_mot_jog_tcp_request<rpc_mot_frames_by_value, rpc_mot_jog_speed>) == 192 &&
              sizeof(rpc_mot_jog_tcp_request<rpc_mot_frames_by_index, rpc_mot_jog_step>) == 40);

struct rpc_mot_track_tcp_request {
  rpc_mot_robot robot{};
  rpc_unused<4> reserved{};
  rpc_mot_frame offset{};  ///< In the tool frame, from the present pose.
  rpc_mot_frame tool{};
  rpc_mot_load load{};
  double speed{};
};
static_assert(sizeof(rpc_mot_track_tcp_request) == 192);

inline constexpr RpcFunction<rpc_mot_jog_joint_request<rpc_mot_jog_speed>, rpc_mot_move_id> kRpcMotJogJoint{2001};
inline constexpr RpcFunction<rpc_mot_jog_joint_request<rpc_mot_jog_step>, rpc_mot_move_id> kRpcMotJogJointInc{2005};
inline constexpr RpcFunction<rpc_mot_jog_axis_request<rpc_mot_jog_speed>, rpc_mot_move_id> kRpcMotJogExt{2000},
    kRpcMotJogBase{2060};
inline constexpr RpcFunction<rpc_mot_jog_axis_request<rpc_mot_jog_step>, rpc_mot_move_id> kRpcMotJogExtInc{2004},
    kRpcMotJogBaseInc{2061};
inline constexpr RpcFunction<rpc_mot_jog_tcp_request<rpc_mot_frames_by_value, rpc_mot_jog_speed>, rpc_mot_move_id>
    kRpcMotJogLine{2002}, kRpcMotJogRotation{2003};
inline constexpr RpcFunction<rpc_mot_jog_tcp_request<rpc_mot_frames_by_value, rpc_mot_jog_step>, rpc_mot_move_id>
    kRpcMotJogLineInc{2006}, kRpcMotJogRotationInc{2007};
inline constexpr RpcFunction<rpc_mot_jog_tcp_request<rpc_mot_frames_by_index, rpc_mot_jog_speed>, rpc_mot_move_id>
    kRpcMotJogLine2{2065}, kRpcMotJogRotation2{2066};
inline constexpr RpcFunction<rpc_mot_jog_tcp_request<rpc_mot_frames_by_index, rpc_mot_jog_step>, rpc_mot_move_id>
    kRpcMotJogLineInc2{2067}, kRpcMotJogRotationInc2{2068};
inline constexpr RpcFunction<rpc_mot_track_tcp_request, rpc_mot_move_id> kRpcMotSrvTrackTcp{2071};
