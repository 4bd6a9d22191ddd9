/// Every family registers its handlers with the server. Handlers run on the RPC thread, keep no state and hold no lock:
/// they convert records and call the modules, which guard themselves.
#pragma once

#include "controller/rpc/rpc_sock_server.h"

namespace tesmar {

void rpc_sys_setup(rpc_sock_server& server);
void rpc_sys_files_setup(rpc_sock_server& server);
void rpc_sys_named_values_setup(rpc_sock_server& server);
void rpc_sys_diagnostics_setup(rpc_sock_server& server);

void rpc_io_setup(rpc_sock_server& server);

void rpc_mot_status_setup(rpc_sock_server& server);
void rpc_mot_config_setup(rpc_sock_server& server);
void rpc_mot_jog_setup(rpc_sock_server& server);
void rpc_mot_moves_setup(rpc_sock_server& server);
void rpc_mot_kinematics_setup(rpc_sock_server& server);
void rpc_mot_calibration_setup(rpc_sock_server& server);

void rpc_se_programs_setup(rpc_sock_server& server);
void rpc_se_variables_setup(rpc_sock_server& server);
void rpc_se_run_setup(rpc_sock_server& server);

void rpc_app_autotune_setup(rpc_sock_server& server);
void rpc_app_recplay_setup(rpc_sock_server& server);
void rpc_app_memos_setup(rpc_sock_server& server);
void rpc_app_remote_setup(rpc_sock_server& server);
void rpc_app_fieldbus_setup(rpc_sock_server& server);

void rpc_vision_setup(rpc_sock_server& server);
void rpc_pallet_setup(rpc_sock_server& server);
void rpc_cnvtrack_setup(rpc_sock_server& server);

void rpc_arcweld_setup(rpc_sock_server& server);
void rpc_sensor_search_setup(rpc_sock_server& server);
void rpc_stamp_setup(rpc_sock_server& server);
void rpc_st_setup(rpc_sock_server& server);

}  // namespace tesmar
