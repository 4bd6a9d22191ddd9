/// Calls of record and replay. Slots count from 1. See call.h for what the calls return.
#pragma once

#include "pendant/rpc/call.h"
#include "rpc/recplay.h"

inline RpcResult rpc_recplay_load(Client* client, int slot) {
  return rpc_verdict(client, kRpcRecPlayLoad, {.slot = slot});
}
inline bool rpc_recplay_unload(Client* client) { return rpc_call(client, kRpcRecPlayUnload); }
inline bool rpc_recplay_save(Client* client) { return rpc_call(client, kRpcRecPlaySave); }

inline bool rpc_recplay_get_info(Client* client, rpc_recplay_info& info) {
  return rpc_call(client, kRpcRecPlayGetInfo, {}, info);
}

inline RpcResult rpc_recplay_start_record(Client* client) { return rpc_verdict(client, kRpcRecPlayStartRecord); }
inline bool rpc_recplay_stop_record(Client* client) { return rpc_call(client, kRpcRecPlayStopRecord); }
inline RpcResult rpc_recplay_start_play(Client* client) { return rpc_verdict(client, kRpcRecPlayStartPlay); }
inline bool rpc_recplay_stop_play(Client* client) { return rpc_call(client, kRpcRecPlayStopPlay); }

inline bool rpc_recplay_get_all_memo(Client* client, rpc_recplay_memos& memos) {
  return rpc_call(client, kRpcRecPlayGetAllMemo, {}, memos);
}
inline bool rpc_recplay_set_memo(Client* client, int slot, const rpc_memo& memo) {
  return rpc_call(client, kRpcRecPlaySetMemo, {.slot = slot, .memo = memo});
}
