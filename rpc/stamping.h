/// The stamping family (ids 10000 to 10002): the press-tending configuration and its status. Pins count from 1, 0 for
/// none; times are milliseconds. The words marked unused never travel: they read as 0 and a write keeps them.
#pragma once

#include "rpc/function.h"

using rpc_stamp_text = rpc_text<48>;

struct rpc_stamp_cfg_t {
  std::int32_t work_mode{};  ///< 1: pick and place wait for their permissions; 2 and 3 go at once.
  rpc_unused<4> reserved1{};
  std::array<std::uint8_t, 32> robot_ids{};  ///< Only stored.
  // Inputs.
  std::int32_t object_attached{};  ///< A workpiece is in the gripper.
  std::int32_t prev_press_tdc{};   ///< The previous press stands at top dead centre.
  std::int32_t press_tdc{};
  std::int32_t press_single_mode{};  ///< The press makes single strokes.
  std::int32_t di_press_estop{}, di_prev_robot_estop{};
  std::int32_t press2_tdc{};
  std::int32_t press2_single_mode{}, di_press2_estop{};
  rpc_unused<4> reserved2{};
  // Outputs.
  std::int32_t pick_valve{};
  std::int32_t press_stamp{};  ///< Starts a stroke of press 1.
  std::int32_t do_press_estop{}, do_robot_estop{};
  std::int32_t press2_stamp{};
  std::int32_t do_press2_estop{};
  // Only stored, from here to `sched`.
  std::int32_t comm_enabled{}, comm_role{}, comm_id{}, comm_type{};
  rpc_stamp_text host{};
  std::int32_t prev_id{}, next_id{};
  float lift_acc{}, max_lin{}, max_rot{}, fst_model{};
  // The longest waits: for the press to leave top dead centre, for the stroke, and how long it must then stay.
  std::int32_t stamp_resp{}, stamp_cycle{}, restamp_check{};
  std::int32_t stamp_resp2{}, stamp_cycle2{}, restamp_check2{};
  std::int32_t pick{}, place{};  ///< The permission windows of work mode 1.
  std::int32_t sched{};
  rpc_unused<4> reserved3{};

  bool operator==(const rpc_stamp_cfg_t&) const = default;
};
static_assert(sizeof(rpc_stamp_cfg_t) == 232 && offsetof(rpc_stamp_cfg_t, pick_valve) == 80 &&
              offsetof(rpc_stamp_cfg_t, host) == 120 && offsetof(rpc_stamp_cfg_t, stamp_resp) == 192);

struct rpc_stamp_info_t {
  std::int32_t enabled{};
  std::array<std::int32_t, 3> state{};
  std::uint8_t pick_permitted{}, place_permitted{};
  rpc_unused<2> reserved{};
};
static_assert(sizeof(rpc_stamp_info_t) == 20);

inline constexpr RpcFunction<rpc_unused<8>, rpc_stamp_cfg_t> kRpcStampGetCfg{10000};
inline constexpr RpcFunction<rpc_stamp_cfg_t, rpc_result> kRpcStampSetCfg{10001};
inline constexpr RpcFunction<rpc_unused<8>, rpc_stamp_info_t> kRpcStampGetInfo{10002};
