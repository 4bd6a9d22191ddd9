// The script-engine family: run control and the background tasks.
#include "rpc/script_run.h"

#include "controller/core/numbers.h"
#include "controller/core/settings.h"
#include "controller/fieldbus/remote/remote_app.h"
#include "controller/rpc/families.h"
#include "controller/script/engine/engine.h"
#include "controller/script/engine/files.h"

namespace tesmar {
namespace {

static_assert(kRpcBackTasks == kBackgroundTasks);

rpc_se_info to_wire(const se_info& info) {
  return {.state = static_cast<rpc_se_state_enum>(info.state),
          .name = info.file_name.view(),
          .pp_ins = info.pp_ins,
          .rob_pp = info.rob_pp,
          .check_file = info.check_file,
          .check_ins = info.check_ins,
          .live_ms = info.statistics.live_ms,
          .run_ms = info.statistics.run_ms,
          .run_total_ms = info.statistics.run_total_ms,
          .cycles = info.statistics.cycles,
          .pauses = info.statistics.pauses,
          .active_tool = info.active_tool,
          .active_user = info.active_user,
          .active_load = info.active_load};
}

rpc_padded<rpc_se_run_mode_enum> SEGetRunMode_Handler() {
  return {static_cast<rpc_se_run_mode_enum>(se_get_run_mode())};
}

bool SESetRunMode_Handler(const rpc_padded<rpc_se_run_mode_enum>& mode) {
  return se_set_run_mode(static_cast<int>(mode.value));
}

rpc_se_info SEGetInfo_Handler() {
  rpc_se_info info = to_wire(se_get_info());
  info.run_mode = SEGetRunMode_Handler().value;
  return info;
}

rpc_se_run_stacks SERunStacks_Handler() {
  const se_run_stacks stacks = se_get_run_stacks();
  rpc_se_run_stacks reply{.depth = stacks.depth};
  for (int level = 0; level < stacks.depth; ++level) {
    reply.names[level] = stacks.frames[level].file_name.view();
    reply.lines[level] = stacks.frames[level].pp_ins;
  }
  return reply;
}

bool SEOpenProg_Handler(const rpc_se_name& name) {
  const int slot = se_file_get_index_by_name(name.view());
  return slot != kNoProgram && se_open_prog(slot);
}

bool SECloseProg_Handler() {
  if (se_get_info().state == se_run_state::Closed) return false;
  app_remote_reset();
  se_close_prog();
  return true;
}

rpc_se_start_conditions SEStartCheck_Handler() {
  const se_start_warnings warnings = se_start_check();
  return {warnings.moved, warnings.backup_gone};
}

rpc_se_entry_file SEGetBackTaskFile_Handler(const rpc_word& task) {
  const BackgroundEntry entry = main_get_se_back_task_file(task.value);
  return {entry.file.view(), entry.run};
}

rpc_se_entry_file_list SEGetBackTaskFileList_Handler() {
  rpc_se_entry_file_list list;
  for (int task = 0; task < kBackgroundTasks; ++task) {
    const BackgroundEntry entry = main_get_se_back_task_file(task);
    list.names[task] = entry.file.view();
    list.run[task] = entry.run;
  }
  return list;
}

/// A task that does not exist is ignored; a failed save is an error.
RpcStatus SESetBackTaskFile_Handler(const rpc_indexed<rpc_se_entry_file>& request) {
  return {!valid_index(request.index, kBackgroundTasks) ||
          main_set_se_back_task_file(request.index, request.value.name.view(), request.value.run)};
}

bool SEOpenBackTask_Handler(const rpc_word& task) {
  const int slot = se_file_get_index_by_name(main_get_se_back_task_file(task.value).file);
  return slot != kNoProgram && se_back_task_open(task.value, slot);
}

rpc_se_back_task_infos SEGetBackTaskInfo_Handler() {
  rpc_se_back_task_infos infos;
  for (int task = 0; task < kBackgroundTasks; ++task) infos[task] = to_wire(se_back_task_get_info(task));
  return infos;
}

}  // namespace

void rpc_se_run_setup(rpc_sock_server& server) {
  server.RegFunc(kRpcSeGetInfo, SEGetInfo_Handler);
  server.RegFunc(kRpcSeGetRunStacks, SERunStacks_Handler);
  server.RegFunc(kRpcSeGetRunMode, SEGetRunMode_Handler);
  server.RegFunc(kRpcSeSetRunMode, SESetRunMode_Handler);
  server.RegFunc(kRpcSeOpenProg, SEOpenProg_Handler);
  server.RegFunc(kRpcSeCloseProg, SECloseProg_Handler);
  server.RegFunc(kRpcSeSetPointer, [](const rpc_word& line) { return se_set_pointer(line.value); });
  server.RegFunc(kRpcSePptomain, se_pptomain);
  server.RegFunc(kRpcSeStartCheck, SEStartCheck_Handler);
  server.RegFunc(kRpcSeStart, se_resume);
  server.RegFunc(kRpcSePause, se_pause);
  server.RegFunc(kRpcSeStepFwd, se_step_fwd);
  server.RegFunc(kRpcSeStepBwd, se_step_bwd);
  server.RegFunc(kRpcSeStepAbort, se_step_abord);

  server.RegFunc(kRpcSeGetBackTaskInfo, SEGetBackTaskInfo_Handler);
  server.RegFunc(kRpcSeGetBackTaskEntryFileList, SEGetBackTaskFileList_Handler);
  server.RegFunc(kRpcSeGetBackTaskEntryFile, SEGetBackTaskFile_Handler);
  server.RegFunc(kRpcSeSetBackTaskEntryFile, SESetBackTaskFile_Handler);
  server.RegFunc(kRpcSeOpenBackTask, SEOpenBackTask_Handler);
  server.RegFunc(kRpcSeRunBackTask, [](const rpc_word& task) { return se_back_task_run(task.value); });
  server.RegFunc(kRpcSePauseBackTask, [](const rpc_word& task) { se_back_task_pause(task.value); });
  server.RegFunc(kRpcSeCloseBackTask, [](const rpc_word& task) { se_back_task_close(task.value); });
}

}  // namespace tesmar
