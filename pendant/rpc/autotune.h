/// Calls of auto-tuning. See call.h for what the calls return.
#pragma once

#include "pendant/rpc/call.h"
#include "rpc/autotune.h"

inline bool rpc_autotune_get_cfg(Client* client, rpc_autotune_cfg& cfg) {
  return rpc_call(client, kRpcAutotuneGetCfg, {}, cfg);
}
/// Stores and saves. Refused during a run.
inline RpcResult rpc_autotune_set_cfg(Client* client, const rpc_autotune_cfg& cfg) {
  return rpc_verdict(client, kRpcAutotuneSetCfg, {.value = cfg});
}

inline RpcResult rpc_autotune_test_run(Client* client) { return rpc_verdict(client, kRpcAutotuneTestRun); }
inline RpcResult rpc_autotune_run(Client* client) { return rpc_verdict(client, kRpcAutotuneRun); }
inline bool rpc_autotune_stop(Client* client) { return rpc_call(client, kRpcAutotuneStop); }

inline bool rpc_autotune_get_probe(Client* client, rpc_autotune_probe& probe) {
  return rpc_call(client, kRpcAutotuneGetProbe, {}, probe);
}
