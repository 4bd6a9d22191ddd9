/// Record and replay, part of the application family. Slots count from 1.
#pragma once

#include "rpc/function.h"

inline constexpr std::size_t kRpcRecordSlots = 32;

enum class rpc_recplay_state_enum : std::int32_t {
  Idle = 0,
  Recording = 1,
  Preparing = 2,    ///< A playback waits for the robot to be ready.
  Approaching = 3,  ///< The robot moves to the first sample.
  Playing = 4,
  Stopping = 5,
};

/// Whether a playback is under way and can be stopped.
constexpr bool rpc_recplay_is_playing(rpc_recplay_state_enum state) {
  return state >= rpc_recplay_state_enum::Preparing && state <= rpc_recplay_state_enum::Playing;
}

struct rpc_recplay_info {
  std::int32_t slot{};  ///< 0 while none is loaded.
  rpc_recplay_state_enum state{};
  std::int32_t modified{};  ///< 1 from the start of a recording until it is saved.
  std::int32_t index{};     ///< Samples recorded, or sent.
  std::int32_t total{};     ///< Samples of the record; while recording, the most that it can take.
  rpc_unused<4> reserved{};
  double progress{};  ///< Of the playback, 0 to 1.
};
static_assert(sizeof(rpc_recplay_info) == 32);

using rpc_recplay_memos = std::array<rpc_memo, kRpcRecordSlots>;

struct rpc_recplay_slot {
  rpc_unused<4> reserved{};
  std::int32_t slot{};
};

struct rpc_recplay_memo_request {
  rpc_unused<4> reserved{};
  std::int32_t slot{};
  rpc_memo memo{};
};
static_assert(sizeof(rpc_recplay_memo_request) == 56);

inline constexpr RpcFunction<rpc_recplay_slot, rpc_result> kRpcRecPlayLoad{4004};
inline constexpr RpcFunction<rpc_unused<8>, rpc_recplay_info> kRpcRecPlayGetInfo{4005};
inline constexpr RpcFunction<rpc_unused<8>, rpc_result> kRpcRecPlayStartRecord{4006}, kRpcRecPlayStartPlay{4008};
inline constexpr RpcFunction<rpc_unused<8>, rpc_none> kRpcRecPlayStopRecord{4007}, kRpcRecPlayStopPlay{4009},
    kRpcRecPlayUnload{4050}, kRpcRecPlaySave{4051};
inline constexpr RpcFunction<rpc_unused<8>, rpc_recplay_memos> kRpcRecPlayGetAllMemo{4052};
inline constexpr RpcFunction<rpc_recplay_memo_request, rpc_none> kRpcRecPlaySetMemo{4053};
