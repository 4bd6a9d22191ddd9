/// Calls that run programs. See call.h for what the calls return.
#pragma once

#include "pendant/rpc/call.h"
#include "rpc/script_run.h"

// The foreground task

inline bool rpc_se_get_info(Client* client, rpc_se_info& info) { return rpc_call(client, kRpcSeGetInfo, {}, info); }
inline bool rpc_se_get_run_stacks(Client* client, rpc_se_run_stacks& stacks) {
  return rpc_call(client, kRpcSeGetRunStacks, {}, stacks);
}
inline bool rpc_se_get_run_mode(Client* client, rpc_se_run_mode_enum& mode) {
  return rpc_fetch(client, kRpcSeGetRunMode, {}, mode);
}
inline RpcResult rpc_se_set_run_mode(Client* client, rpc_se_run_mode_enum mode) {
  return rpc_verdict(client, kRpcSeSetRunMode, {mode});
}
inline RpcResult rpc_se_open_prog(Client* client, std::string_view name) {
  return rpc_verdict(client, kRpcSeOpenProg, name);
}
inline RpcResult rpc_se_close_prog(Client* client) { return rpc_verdict(client, kRpcSeCloseProg); }
inline RpcResult rpc_se_set_pointer(Client* client, int line) { return rpc_verdict(client, kRpcSeSetPointer, {line}); }
inline RpcResult rpc_se_pptomain(Client* client) { return rpc_verdict(client, kRpcSePptomain); }
inline bool rpc_se_start_check(Client* client, rpc_se_start_conditions& conditions) {
  return rpc_call(client, kRpcSeStartCheck, {}, conditions);
}
inline RpcResult rpc_se_start(Client* client) { return rpc_verdict(client, kRpcSeStart); }
inline RpcResult rpc_se_step_fwd(Client* client) { return rpc_verdict(client, kRpcSeStepFwd); }
inline RpcResult rpc_se_step_bwd(Client* client) { return rpc_verdict(client, kRpcSeStepBwd); }
inline bool rpc_se_step_abort(Client* client) { return rpc_call(client, kRpcSeStepAbort); }
inline bool rpc_se_pause(Client* client) { return rpc_call(client, kRpcSePause); }

// Background tasks 0 to 3

inline bool rpc_se_get_back_task_info(Client* client, rpc_se_back_task_infos& infos) {
  return rpc_call(client, kRpcSeGetBackTaskInfo, {}, infos);
}
inline bool rpc_se_get_back_task_entry_file_list(Client* client, rpc_se_entry_file_list& list) {
  return rpc_call(client, kRpcSeGetBackTaskEntryFileList, {}, list);
}
inline bool rpc_se_get_back_task_entry_file(Client* client, int task, rpc_se_entry_file& entry) {
  return rpc_call(client, kRpcSeGetBackTaskEntryFile, {task}, entry);
}
inline bool rpc_se_set_back_task_entry_file(Client* client, int task, std::string_view name, int run) {
  return rpc_call(client, kRpcSeSetBackTaskEntryFile, {.index = task, .value = {name, run}});
}
inline RpcResult rpc_se_open_back_task(Client* client, int task) {
  return rpc_verdict(client, kRpcSeOpenBackTask, {task});
}
inline RpcResult rpc_se_run_back_task(Client* client, int task) {
  return rpc_verdict(client, kRpcSeRunBackTask, {task});
}
inline bool rpc_se_pause_back_task(Client* client, int task) { return rpc_call(client, kRpcSePauseBackTask, {task}); }
inline bool rpc_se_close_back_task(Client* client, int task) { return rpc_call(client, kRpcSeCloseBackTask, {task}); }
