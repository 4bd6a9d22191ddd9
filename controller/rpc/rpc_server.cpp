#include "controller/rpc/rpc_server.h"

#include "controller/core/clock.h"
#include "controller/rpc/families.h"

namespace tesmar {
namespace {

constexpr std::uint32_t kClientLiveMs = 30'000;

constexpr void (*kFamilies[])(rpc_sock_server&) = {
    rpc_sys_setup,
    rpc_sys_files_setup,
    rpc_sys_named_values_setup,
    rpc_sys_diagnostics_setup,
    rpc_io_setup,
    rpc_mot_status_setup,
    rpc_mot_config_setup,
    rpc_mot_jog_setup,
    rpc_mot_moves_setup,
    rpc_mot_kinematics_setup,
    rpc_mot_calibration_setup,
    rpc_se_programs_setup,
    rpc_se_variables_setup,
    rpc_se_run_setup,
    rpc_app_memos_setup,
    rpc_app_remote_setup,
    rpc_app_fieldbus_setup,
    rpc_app_autotune_setup,
    rpc_app_recplay_setup,
    rpc_vision_setup,
    rpc_pallet_setup,
    rpc_cnvtrack_setup,
    rpc_arcweld_setup,
    rpc_sensor_search_setup,
    rpc_stamp_setup,
    rpc_st_setup,
};

}  // namespace

std::unique_ptr<rpc_sock_server> ArcRpc_ServerSetup(std::uint16_t port) {
  auto server = std::make_unique<rpc_sock_server>();
  server->EnableClientLive(kClientLiveMs);
  for (const auto setup : kFamilies) setup(*server);
  if (!server->Start("", port)) return nullptr;
  return server;
}

void ArcRpc_ServerLoop(rpc_sock_server* server, std::int64_t wait_us) {
  server ? server->Loop(wait_us) : sys_sleep_us(wait_us);
}

}  // namespace tesmar
