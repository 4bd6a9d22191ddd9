// Remote operation, in the application family.
#include "rpc/remote.h"

#include "controller/core/kept_values.h"
#include "controller/fieldbus/remote/remote_app.h"
#include "controller/rpc/convert.h"
#include "controller/rpc/families.h"
#include "controller/rpc/refusals.h"

namespace tesmar {
namespace {

constexpr auto pair_cfg = [](auto& wire, auto& cfg, auto copy) {
  copy(wire.enable, cfg.enable);
  copy(wire.mode, cfg.mode);
  copy(wire.di_enable, cfg.di.enable);
  copy(wire.di_clear, cfg.di.clear);
  copy(wire.di_start, cfg.di.start);
  copy(wire.di_close, cfg.di.close);
  copy(wire.di_pptomain, cfg.di.pptomain);
  copy(wire.di_pause, cfg.di.pause);
  copy(wire.do_error, cfg.dout.error);
  copy(wire.do_enabled, cfg.dout.enabled);
  copy(wire.do_loaded, cfg.dout.loaded);
  copy(wire.do_running, cfg.dout.running);
  copy(wire.presstime, cfg.presstime);
  copy(wire.speed, cfg.speed);
  copy(wire.program, cfg.program);
  for (int task = 0; task < kRemoteTasks; ++task) {
    auto& job = cfg.tasks[task];
    copy(wire.task_enable[task], job.enable);
    copy(wire.task_program[task], job.program);
    copy(wire.task_di[task], job.di);
    copy(wire.task_do[task], job.dout);
    copy(wire.task_ext_enable[task], job.ext_enable);
    copy(wire.task_ext_cnt[task], job.ext_cnt);
    copy(wire.task_ext_prog[task], job.ext_prog);
  }
};

rpc_remote_cfg RemoteAppGetCfg_Handler() { return wire_of<rpc_remote_cfg>(app_remote_get_cfg(), pair_cfg); }

/// Saves first, so that a refusal always means that the old configuration still holds.
bool RemoteAppSetCfg_Handler(const rpc_remote_cfg& request) {
  if (refuse_while_motion_enabled()) return false;
  const auto cfg = whole_from_wire<Arc_RemoteAppCfg>(request, kRemoteConfigPath, pair_cfg);
  return cfg && set_kept(Keeping::SavedFirst, kRemoteConfigPath,
                         {.apply = always([&] { app_remote_set_cfg(*cfg); }),
                          .save = [&] { return app_remote_save_cfg(*cfg); }});
}

rpc_remote_info RemoteAppGetInfo_Handler() {
  const Arc_RemoteAppInfo info = app_remote_get_info();
  return {app_remote_get_task_exe_count(), info.state, info.booking};
}

void RemoteAppSetExeCount_Handler(const rpc_indexed_int& request) {
  app_remote_set_task_exe_count(request.index, request.value);
}

}  // namespace

void rpc_app_remote_setup(rpc_sock_server& server) {
  server.RegFunc(kRpcRemoteGetCfg, RemoteAppGetCfg_Handler);
  server.RegFunc(kRpcRemoteSetCfg, RemoteAppSetCfg_Handler);
  server.RegFunc(kRpcRemoteGetInfo, RemoteAppGetInfo_Handler);
  server.RegFunc(kRpcRemoteResetExeCount, app_remote_reset_task_exe_count);
  server.RegFunc(kRpcRemoteSetExeCount, RemoteAppSetExeCount_Handler);
}

}  // namespace tesmar
