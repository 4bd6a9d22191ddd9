/// Calls that manage the controller's programs. Lines and variables count from 0. See call.h for what the calls return.
#pragma once

#include <vector>

#include "pendant/rpc/call.h"
#include "rpc/script_programs.h"

// Files

inline bool rpc_se_file_get_num(Client* client, int& count) { return rpc_fetch(client, kRpcSeFileGetNum, {}, count); }
bool rpc_se_file_get_file_list(Client* client, std::vector<std::string>& names);
inline RpcResult rpc_se_load_file(Client* client, std::string_view name) {
  return rpc_verdict(client, kRpcSeLoadFile, name);
}
inline RpcResult rpc_se_save_file(Client* client, std::string_view name) {
  return rpc_verdict(client, kRpcSeSaveFile, name);
}
inline RpcResult rpc_se_load_all_file(Client* client) { return rpc_verdict(client, kRpcSeLoadAllFile); }
/// Without `force` only the programs that have changed are written.
inline RpcResult rpc_se_save_all_file(Client* client, bool force) {
  return rpc_verdict(client, kRpcSeSaveAllFile, {force});
}
inline RpcResult rpc_se_file_new(Client* client, std::string_view name) {
  return rpc_verdict(client, kRpcSeFileNew, name);
}
/// Template 0 is the empty program.
inline RpcResult rpc_se_file_new_from_template(Client* client, std::string_view name, int number) {
  return rpc_verdict(client, kRpcSeFileNewFromTemplate, {name, number});
}
inline RpcResult rpc_se_file_rename(Client* client, std::string_view name, std::string_view newName) {
  return rpc_verdict(client, kRpcSeFileRename, {name, newName});
}
inline RpcResult rpc_se_file_copy(Client* client, std::string_view name, std::string_view newName) {
  return rpc_verdict(client, kRpcSeFileCopy, {name, newName});
}
inline RpcResult rpc_se_file_del(Client* client, std::string_view name) {
  return rpc_verdict(client, kRpcSeFileDel, name);
}
inline RpcResult rpc_se_file_del_all(Client* client) { return rpc_verdict(client, kRpcSeFileDelAll); }
inline RpcResult rpc_se_file_get_memo(Client* client, std::string_view name, rpc_memo& memo) {
  return rpc_verdict(client, kRpcSeFileGetMemo, name, memo);
}
inline RpcResult rpc_se_file_set_memo(Client* client, std::string_view name, std::string_view memo) {
  return rpc_verdict(client, kRpcSeFileSetMemo, {name, memo});
}
inline RpcResult rpc_se_file_get_time(Client* client, std::string_view name, rpc_se_file_times& times) {
  return rpc_verdict(client, kRpcSeFileGetTime, name, times);
}

// Lines

inline bool rpc_se_file_get_ins_num(Client* client, std::string_view name, int& count) {
  return rpc_fetch(client, kRpcSeFileGetInsNum, name, count);
}
inline RpcResult rpc_se_file_get_ins(Client* client, std::string_view name, int index, rpc_se_prog_ins& line) {
  return rpc_verdict(client, kRpcSeFileGetIns, {name, index}, line);
}
/// Reads `count` lines, at most 100, into the first places of `lines`.
inline RpcResult rpc_se_file_get_multi_ins(Client* client, std::string_view name, int first, int count,
                                           rpc_se_line_block& lines) {
  return rpc_verdict(client, kRpcSeFileGetMultiIns, {name, {first, count}}, lines);
}
inline RpcResult rpc_se_file_modify_ins(Client* client, std::string_view name, int index, std::string_view line) {
  return rpc_verdict(client, kRpcSeFileModifyIns, {{name, index}, line});
}
inline RpcResult rpc_se_file_insert_ins(Client* client, std::string_view name, int index, std::string_view line) {
  return rpc_verdict(client, kRpcSeFileInsertIns, {{name, index}, line});
}
inline RpcResult rpc_se_file_del_ins(Client* client, std::string_view name, int index) {
  return rpc_verdict(client, kRpcSeFileDelIns, {name, index});
}
inline RpcResult rpc_se_file_clear_ins(Client* client, std::string_view name) {
  return rpc_verdict(client, kRpcSeFileClearIns, name);
}

// Local variables, as the program file holds them

inline RpcResult rpc_se_file_get_lp_init_value(Client* client, std::string_view name, int index, rpc_se_point& point) {
  return rpc_verdict(client, kRpcSeFileGetLpInitValue, {name, index}, point);
}
inline RpcResult rpc_se_file_set_lp_init_value(Client* client, std::string_view name, int index,
                                               const rpc_se_point& point) {
  return rpc_verdict(client, kRpcSeFileSetLpInitValue, {{name, index}, point});
}
inline bool rpc_se_memo_lb_get_all(Client* client, std::string_view name, rpc_se_local_memos& memos) {
  return rpc_call(client, kRpcSeMemoLbGetAll, {.name = name}, memos);
}
inline bool rpc_se_memo_li_get_all(Client* client, std::string_view name, rpc_se_local_memos& memos) {
  return rpc_call(client, kRpcSeMemoLiGetAll, {.name = name}, memos);
}
inline bool rpc_se_memo_ld_get_all(Client* client, std::string_view name, rpc_se_local_memos& memos) {
  return rpc_call(client, kRpcSeMemoLdGetAll, {.name = name}, memos);
}
inline bool rpc_se_memo_ls_get_all(Client* client, std::string_view name, rpc_se_local_memos& memos) {
  return rpc_call(client, kRpcSeMemoLsGetAll, {.name = name}, memos);
}
inline bool rpc_se_memo_lp_get_all(Client* client, std::string_view name, rpc_se_point_memos& memos) {
  return rpc_call(client, kRpcSeMemoLpGetAll, {.name = name}, memos);
}
inline RpcResult rpc_se_memo_lb_set(Client* client, std::string_view name, int index, std::string_view memo) {
  return rpc_verdict(client, kRpcSeMemoLbSet, {.index = index, .name = name, .memo = memo});
}
inline RpcResult rpc_se_memo_li_set(Client* client, std::string_view name, int index, std::string_view memo) {
  return rpc_verdict(client, kRpcSeMemoLiSet, {.index = index, .name = name, .memo = memo});
}
inline RpcResult rpc_se_memo_ld_set(Client* client, std::string_view name, int index, std::string_view memo) {
  return rpc_verdict(client, kRpcSeMemoLdSet, {.index = index, .name = name, .memo = memo});
}
inline RpcResult rpc_se_memo_lp_set(Client* client, std::string_view name, int index, std::string_view memo) {
  return rpc_verdict(client, kRpcSeMemoLpSet, {.index = index, .name = name, .memo = memo});
}
inline RpcResult rpc_se_memo_ls_set(Client* client, std::string_view name, int index, std::string_view memo) {
  return rpc_verdict(client, kRpcSeMemoLsSet, {.index = index, .name = name, .memo = memo});
}
