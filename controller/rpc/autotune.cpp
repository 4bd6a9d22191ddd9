// Auto-tuning. The package logs why it refuses.
#include "controller/packages/tuning/auto_tune.h"
#include "controller/rpc/families.h"
#include "controller/rpc/refusals.h"

namespace tesmar {
namespace {

template <auto start>
bool AtTuneRun_Handler() {
  return !refuse_while_program_runs() && start();
}

bool AtTuneSetCfg_Handler(const rpc_indexed<rpc_autotune_cfg>& request) { return auto_tune_keep_cfg(request.value); }

}  // namespace

void rpc_app_autotune_setup(rpc_sock_server& server) {
  server.RegFunc(kRpcAutotuneTestRun, AtTuneRun_Handler<auto_tune_test_run>);
  server.RegFunc(kRpcAutotuneRun, AtTuneRun_Handler<auto_tune_run>);
  server.RegFunc(kRpcAutotuneStop, auto_tune_stop);
  server.RegFunc(kRpcAutotuneGetProbe, auto_tune_get_probe);
  server.RegFunc(kRpcAutotuneGetCfg, auto_tune_get_cfg);
  server.RegFunc(kRpcAutotuneSetCfg, AtTuneSetCfg_Handler);
}

}  // namespace tesmar
