// Record and replay. The package logs why it refuses.
#include "controller/packages/recplay/recplay.h"

#include "controller/rpc/families.h"

namespace tesmar {
namespace {

/// A slot that does not exist is passed over; a memo that could not be written is an error.
RpcStatus RecPlaySetMemo_Handler(const rpc_recplay_memo_request& request) {
  return {!is_record_slot(request.slot) || recplay_set_memo(request.slot, request.memo)};
}

}  // namespace

void rpc_app_recplay_setup(rpc_sock_server& server) {
  server.RegFunc(kRpcRecPlayLoad, [](const rpc_recplay_slot& request) { return recplay_load(request.slot); });
  server.RegFunc(kRpcRecPlayUnload, recplay_unload);
  // The reply has no room for a verdict: a save that fails gives the error response.
  server.RegFunc(kRpcRecPlaySave, [] { return RpcStatus{recplay_save()}; });
  server.RegFunc(kRpcRecPlayGetInfo, recplay_get_info);

  server.RegFunc(kRpcRecPlayStartRecord, recplay_record_start);
  server.RegFunc(kRpcRecPlayStopRecord, recplay_record_stop);
  server.RegFunc(kRpcRecPlayStartPlay, recplay_play_start);
  server.RegFunc(kRpcRecPlayStopPlay, recplay_play_stop);

  server.RegFunc(kRpcRecPlayGetAllMemo, recplay_get_all_memo);
  server.RegFunc(kRpcRecPlaySetMemo, RecPlaySetMemo_Handler);
}

}  // namespace tesmar
