#include "tests/support/rpc_cell.h"

#include "controller/devices/io/io.h"
#include "controller/motion/interface/mot.h"
#include "controller/motion/interface/mot_config.h"
#include "controller/rpc/rpc_server.h"

namespace tesmar::test {
namespace {

constexpr std::uint16_t kAnyPort = 0;
constexpr std::int64_t kWaitUs = 10'000;

std::unique_ptr<rpc_sock_server> patient_server() {
  auto server = ArcRpc_ServerSetup(kAnyPort);
  if (!server) throw std::runtime_error("the RPC server did not start");
  server->EnableClientLive(0);
  return server;
}

}  // namespace

RpcCell::RpcCell(SimCellOptions options)
    : SimCell(std::move(options)),
      server_(patient_server()),
      thread_([this](const std::stop_token& stop) {
        while (!stop.stop_requested()) server_->Loop(kWaitUs);
      }),
      client_(rpc_client_start("127.0.0.1", server_->port())),
      raw_(server_->port()) {}

bool RpcCell::make_ready() {
  io_write_sys_di(kSysDiAutoMode, true);
  mot_set_vel_scale(1);
  return run_until(mot_auto_enable, 1) &&
         run_until([] { return mot_get_motion_info().state >= MOT_STATE_ENABLE; }, 5) && mot_get_ready(mot_wait::Yes);
}

bool RpcCell::add_other_axes() {
  mot_cfg cfg = mot_get_cfg();
  mot_cfg_joint axis = cfg.robot.joints[0];
  axis.node_id = 0;
  cfg.ext.dof = 1;
  cfg.ext.joints[0] = axis;
  cfg.base[1] = {true, axis};
  return mot_set_cfg(cfg);
}

}  // namespace tesmar::test
