/// Remote operation, part of the application family. Fields bear the names of their keys in remote.yml. Signals are
/// user inputs and outputs counted from 1, with 0 for none; jobs count from 0.
#pragma once

#include "rpc/function.h"

inline constexpr std::size_t kRpcRemoteTasks = 16;

template <class T>
using rpc_remote_column = std::array<T, kRpcRemoteTasks>;

/// The operation mode in which the signals act.
enum class rpc_remote_enable_enum : std::int32_t { Off = 0, InAuto = 1, InRemote = 2 };
enum class rpc_remote_mode_enum : std::int32_t { MainProgram = 1, Jobs = 2 };
enum class rpc_remote_task_state_enum : std::int32_t { Idle = 0, Waiting = 1, Executing = 2 };

struct rpc_remote_cfg {
  rpc_remote_enable_enum enable{};
  rpc_remote_mode_enum mode{};
  std::int32_t di_enable{}, di_clear{}, di_start{}, di_pause{};
  std::int32_t do_error{}, do_enabled{}, do_loaded{}, do_running{};
  double presstime{};  ///< Seconds.
  rpc_text<80> program{};
  rpc_remote_column<std::int32_t> task_enable{};
  rpc_remote_column<rpc_text<80>> task_program{};
  rpc_remote_column<std::int32_t> task_di{}, task_do{}, task_ext_enable{}, task_ext_cnt{};
  rpc_remote_column<rpc_text<80>> task_ext_prog{};
  std::int32_t di_close{}, di_pptomain{};
  float speed{};  ///< The override, 0.01 to 1.
  rpc_unused<4> reserved{};
};
static_assert(sizeof(rpc_remote_cfg) == 3024 && offsetof(rpc_remote_cfg, task_di) == 1472 &&
              offsetof(rpc_remote_cfg, di_close) == 3008);

struct rpc_remote_info {
  rpc_remote_column<std::int32_t> exec_count{};
  rpc_remote_column<rpc_remote_task_state_enum> state{};
  rpc_remote_column<std::uint64_t> booking{};  ///< Of the waiting jobs, the one with the lowest number runs first.
};
static_assert(sizeof(rpc_remote_info) == 256);

inline constexpr RpcFunction<rpc_remote_cfg, rpc_result> kRpcRemoteSetCfg{4032};
inline constexpr RpcFunction<rpc_unused<1>, rpc_remote_cfg> kRpcRemoteGetCfg{4033};
inline constexpr RpcFunction<rpc_unused<1>, rpc_remote_info> kRpcRemoteGetInfo{4034};
inline constexpr RpcFunction<rpc_none, rpc_none> kRpcRemoteResetExeCount{4039};
inline constexpr RpcFunction<rpc_indexed_int, rpc_none> kRpcRemoteSetExeCount{4040};
