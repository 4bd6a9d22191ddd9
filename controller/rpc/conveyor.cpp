// The conveyor-tracking family. A conveyor that does not exist reads as zeros.
#include "controller/core/main_messages.h"
#include "controller/devices/io/io.h"
#include "controller/motion/interface/mot.h"
#include "controller/packages/conveyor/cnv_track.h"
#include "controller/rpc/families.h"
#include "controller/rpc/motion_common.h"

namespace tesmar {
namespace {

rpc_cnvtrack_cfg get_cfg_Handler(const rpc_word& conveyor) {
  return cnvtrack_get_cfg(conveyor.value).value_or(cnvtrack_cfg{});
}

bool set_cfg_Handler(const rpc_indexed<rpc_cnvtrack_cfg>& request) {
  if (refuse_while_motion_enabled()) return false;
  if (!cnvtrack_keep_cfg(request.index, request.value)) {
    kMainMessages.error(MainMessage::ConveyorConfigNotSaved);
    return false;
  }
  kMainMessages.info(MainMessage::ConveyorConfigSaved);
  return true;
}

bool reset_Handler(const rpc_word& conveyor) {
  if (!cnvtrack_reset(conveyor.value)) return false;
  kMainMessages.info(MainMessage::ConveyorReset, conveyor.value + 1);
  return true;
}

rpc_cnvtrack_info get_info_Handler(const rpc_word& conveyor) {
  rpc_cnvtrack_info info = cnvtrack_get_info(conveyor.value);
  if (!info.tracking) info.max_comp_error = 0;
  return info;
}

rpc_word systart_Handler(const rpc_word& conveyor) {
  return {static_cast<std::int32_t>(mot_track_start(conveyor.value))};
}

rpc_cnvtrack_sydata get_sydata_Handler() {
  const cnv_target target = mot_get_cnv_track_ext();
  return {.tag = target.tag, .frame = to_wire(target.pose), .extra = target.extra};
}

bool add_vis_target_Handler(const rpc_cnvtrack_target& request) {
  return cnvtrack_add_vis_target(request.conveyor, from_wire(request.user), {request.latch, request.speed},
                                 from_wire(request.target), request.tag);
}

rpc_cnvtrack_queue get_targets_in_queue_Handler(const rpc_word& conveyor) {
  const cnv_target_list list = cnv_tgt_list_get_all(conveyor.value).value_or(cnv_target_list{});
  rpc_cnvtrack_queue queue{.count = list.count};
  for (int i = 0; i < list.count; ++i) queue.positions[i] = list.targets[i].pos;
  return queue;
}

rpc_cnvtrack_reading handle_io_Handler(const rpc_indexed_int& request) {
  const cnv_reading reading = cnv_get(request.index).value_or(cnv_reading{});
  io_write_ext_do(request.value, true);
  return {reading.count, reading.speed};
}

}  // namespace

void rpc_cnvtrack_setup(rpc_sock_server& server) {
  server.RegFunc(kRpcCnvTrackGetCfg, get_cfg_Handler);
  server.RegFunc(kRpcCnvTrackSetCfg, set_cfg_Handler);
  server.RegFunc(kRpcCnvTrackReset, reset_Handler);
  server.RegFunc(kRpcCnvTrackGetInfo, get_info_Handler);
  server.RegFunc(kRpcCnvTrackStart, systart_Handler);
  server.RegFunc(kRpcCnvTrackEnd, [] { return mot_track_end(false); });
  server.RegFunc(kRpcCnvTrackGetSyData, get_sydata_Handler);
  server.RegFunc(kRpcCnvTrackAddVisTarget, add_vis_target_Handler);
  server.RegFunc(kRpcCnvTrackGetQueue, get_targets_in_queue_Handler);
  server.RegFunc(kRpcCnvTrackHandleIo, handle_io_Handler);
}

}  // namespace tesmar
