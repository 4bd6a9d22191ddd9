/// Calls for the memos of global variables, signals and interference zones. Entries count from 0.
/// See call.h for what the calls return.
#pragma once

#include "pendant/rpc/call.h"
#include "rpc/memos.h"

inline bool rpc_main_memo_gb_get(Client* client, rpc_main_memo_gb& table) {
  return rpc_call(client, kRpcMemoGb.get, {}, table);
}
inline bool rpc_main_memo_gi_get(Client* client, rpc_main_memo_gi& table) {
  return rpc_call(client, kRpcMemoGi.get, {}, table);
}
inline bool rpc_main_memo_gd_get(Client* client, rpc_main_memo_gd& table) {
  return rpc_call(client, kRpcMemoGd.get, {}, table);
}
/// Half 0 is entries 0 to 499, half 1 the rest.
inline bool rpc_main_memo_gp_get_half(Client* client, rpc_main_memo_gp_half& table, int half) {
  return rpc_call(client, kRpcMemoGp.get, {half}, table);
}
inline bool rpc_main_memo_gs_get(Client* client, rpc_main_memo_gs& table) {
  return rpc_call(client, kRpcMemoGs.get, {}, table);
}
inline bool rpc_main_memo_gtool_get(Client* client, rpc_main_memo_gtool& table) {
  return rpc_call(client, kRpcMemoGtool.get, {}, table);
}
inline bool rpc_main_memo_guser_get(Client* client, rpc_main_memo_guser& table) {
  return rpc_call(client, kRpcMemoGuser.get, {}, table);
}
inline bool rpc_main_memo_gload_get(Client* client, rpc_main_memo_gload& table) {
  return rpc_call(client, kRpcMemoGload.get, {}, table);
}
inline bool rpc_main_memo_gclock_get(Client* client, rpc_main_memo_gclock& table) {
  return rpc_call(client, kRpcMemoGclock.get, {}, table);
}
inline bool rpc_main_memo_di_get(Client* client, rpc_main_memo_di& table) {
  return rpc_call(client, kRpcMemoDi.get, {}, table);
}
inline bool rpc_main_memo_do_get(Client* client, rpc_main_memo_do& table) {
  return rpc_call(client, kRpcMemoDo.get, {}, table);
}
inline bool rpc_main_memo_ai_get(Client* client, rpc_main_memo_ai& table) {
  return rpc_call(client, kRpcMemoAi.get, {}, table);
}
inline bool rpc_main_memo_ao_get(Client* client, rpc_main_memo_ao& table) {
  return rpc_call(client, kRpcMemoAo.get, {}, table);
}
inline bool rpc_main_memo_encoder_get(Client* client, rpc_main_memo_encoder& table) {
  return rpc_call(client, kRpcMemoEncoder.get, {}, table);
}
inline bool rpc_main_memo_interference_get(Client* client, rpc_main_memo_interference& table) {
  return rpc_call(client, kRpcMemoInterference.get, {}, table);
}

inline RpcResult rpc_main_memo_gb_set(Client* client, int index, std::string_view memo) {
  return rpc_verdict(client, kRpcMemoGb.set, {.index = index, .value = memo});
}
inline RpcResult rpc_main_memo_gi_set(Client* client, int index, std::string_view memo) {
  return rpc_verdict(client, kRpcMemoGi.set, {.index = index, .value = memo});
}
inline RpcResult rpc_main_memo_gd_set(Client* client, int index, std::string_view memo) {
  return rpc_verdict(client, kRpcMemoGd.set, {.index = index, .value = memo});
}
inline RpcResult rpc_main_memo_gp_set(Client* client, int index, std::string_view memo) {
  return rpc_verdict(client, kRpcMemoGp.set, {.index = index, .value = memo});
}
inline RpcResult rpc_main_memo_gs_set(Client* client, int index, std::string_view memo) {
  return rpc_verdict(client, kRpcMemoGs.set, {.index = index, .value = memo});
}
inline RpcResult rpc_main_memo_gtool_set(Client* client, int index, std::string_view memo) {
  return rpc_verdict(client, kRpcMemoGtool.set, {.index = index, .value = memo});
}
inline RpcResult rpc_main_memo_guser_set(Client* client, int index, std::string_view memo) {
  return rpc_verdict(client, kRpcMemoGuser.set, {.index = index, .value = memo});
}
inline RpcResult rpc_main_memo_gload_set(Client* client, int index, std::string_view memo) {
  return rpc_verdict(client, kRpcMemoGload.set, {.index = index, .value = memo});
}
inline RpcResult rpc_main_memo_gclock_set(Client* client, int index, std::string_view memo) {
  return rpc_verdict(client, kRpcMemoGclock.set, {.index = index, .value = memo});
}
inline RpcResult rpc_main_memo_di_set(Client* client, int index, std::string_view memo) {
  return rpc_verdict(client, kRpcMemoDi.set, {.index = index, .value = memo});
}
inline RpcResult rpc_main_memo_do_set(Client* client, int index, std::string_view memo) {
  return rpc_verdict(client, kRpcMemoDo.set, {.index = index, .value = memo});
}
inline RpcResult rpc_main_memo_ai_set(Client* client, int index, std::string_view memo) {
  return rpc_verdict(client, kRpcMemoAi.set, {.index = index, .value = memo});
}
inline RpcResult rpc_main_memo_ao_set(Client* client, int index, std::string_view memo) {
  return rpc_verdict(client, kRpcMemoAo.set, {.index = index, .value = memo});
}
inline RpcResult rpc_main_memo_encoder_set(Client* client, int index, std::string_view memo) {
  return rpc_verdict(client, kRpcMemoEncoder.set, {.index = index, .value = memo});
}
inline RpcResult rpc_main_memo_interference_set(Client* client, int index, std::string_view memo) {
  return rpc_verdict(client, kRpcMemoInterference.set, {.index = index, .value = memo});
}
