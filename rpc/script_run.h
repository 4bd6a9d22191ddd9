/// Script-engine family: run control of the foreground task and of the four background tasks.
#pragma once

#include "rpc/script_programs.h"

enum class rpc_se_state_enum : std::int32_t {
  Closed,
  Stopped,  ///< In every state above this one the program is under way.
  Running,
  StepForward,
  StepBackward,
  Stepping,
  Resuming,
  Replaying,
};

enum class rpc_se_run_mode_enum : std::int32_t { Once, Cycle };

struct rpc_se_info {
  rpc_se_state_enum state{};
  rpc_se_run_mode_enum run_mode{};  ///< Foreground only.
  rpc_se_name name{};
  std::int32_t pp_ins{};                   ///< The line that runs next, from 0.
  std::int32_t rob_pp{};                   ///< The line whose move the robot is on.
  std::int32_t check_file{}, check_ins{};  ///< Where the last structure check stopped.
  std::int64_t live_ms{};                  ///< Since the interpreter started.
  std::int64_t run_ms{};                   ///< Spent running since the program was opened.
  std::int64_t run_total_ms{};             ///< Spent running since the interpreter started.
  std::int64_t cycles{}, pauses{};
  rpc_unused<40> reserved1{};
  std::int32_t active_tool{}, active_user{}, active_load{};
  rpc_unused<4> reserved2{};
};
static_assert(sizeof(rpc_se_info) == 160 && offsetof(rpc_se_info, live_ms) == 64 &&
              offsetof(rpc_se_info, active_tool) == 144);

/// The call stack, outermost program first.
struct rpc_se_run_stacks {
  std::array<rpc_se_name, 8> names{};
  std::array<std::int32_t, 8> lines{};
  std::int32_t depth{};
  rpc_unused<4> reserved{};
};
static_assert(sizeof(rpc_se_run_stacks) == 360);

/// What the operator should confirm before a start.
struct rpc_se_start_conditions {
  std::int32_t moved{};        ///< 1: the robot has left the place where the program paused.
  std::int32_t backup_gone{};  ///< 1: the interrupted move can no longer be resumed.
};

inline constexpr RpcFunction<rpc_none, rpc_padded<rpc_se_run_mode_enum>> kRpcSeGetRunMode{3000};
inline constexpr RpcFunction<rpc_padded<rpc_se_run_mode_enum>, rpc_result> kRpcSeSetRunMode{3001};
inline constexpr RpcFunction<rpc_none, rpc_se_info> kRpcSeGetInfo{3002};
inline constexpr RpcFunction<rpc_word, rpc_result> kRpcSeSetPointer{3023};
inline constexpr RpcFunction<rpc_none, rpc_result> kRpcSeStepFwd{3024}, kRpcSeStepBwd{3025}, kRpcSeStart{3027},
    kRpcSeCloseProg{3030}, kRpcSePptomain{3082};
inline constexpr RpcFunction<rpc_none, rpc_none> kRpcSeStepAbort{3026}, kRpcSePause{3028};
inline constexpr RpcFunction<rpc_se_name, rpc_result> kRpcSeOpenProg{3029};
inline constexpr RpcFunction<rpc_none, rpc_se_run_stacks> kRpcSeGetRunStacks{3062};
inline constexpr RpcFunction<rpc_unused<8>, rpc_se_start_conditions> kRpcSeStartCheck{3090};

// Background tasks, numbered from 0

inline constexpr std::size_t kRpcBackTasks = 4;

struct rpc_se_entry_file {
  rpc_se_name name{};  ///< Empty for none.
  std::int32_t run{};  ///< Non-zero: the task starts when the controller becomes ready.
  rpc_unused<4> reserved{};
};
static_assert(sizeof(rpc_indexed<rpc_se_entry_file>) == 56);

struct rpc_se_entry_file_list {
  std::array<rpc_se_name, kRpcBackTasks> names{};
  std::array<std::int32_t, kRpcBackTasks> run{};
};

using rpc_se_back_task_infos = std::array<rpc_se_info, kRpcBackTasks>;

inline constexpr RpcFunction<rpc_none, rpc_se_entry_file_list> kRpcSeGetBackTaskEntryFileList{3071};
inline constexpr RpcFunction<rpc_word, rpc_se_entry_file> kRpcSeGetBackTaskEntryFile{3072};
inline constexpr RpcFunction<rpc_indexed<rpc_se_entry_file>, rpc_none> kRpcSeSetBackTaskEntryFile{3073};
inline constexpr RpcFunction<rpc_word, rpc_result> kRpcSeOpenBackTask{3074}, kRpcSeRunBackTask{3098};
inline constexpr RpcFunction<rpc_word, rpc_none> kRpcSeCloseBackTask{3075}, kRpcSePauseBackTask{3099};
inline constexpr RpcFunction<rpc_none, rpc_se_back_task_infos> kRpcSeGetBackTaskInfo{3076};
