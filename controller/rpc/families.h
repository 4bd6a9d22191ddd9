/// Every family registers its handlers with the server. Handlers run on the RPC thread, keep no state and hold no lock:
/// they convert records and call the modules, which guard themselves.
#pragma once

#include "controller/rpc/rpc_sock_server.h"

namespace tesmar {

void rpc_sys_setup(rpc_sock_server& server);
void rpc_sys_files_setup(rpc_sock_server& server);
void rpc_sys_named_values_setup(rpc_sock_server& server);

void rpc_io_setup(rpc_sock_server& server);

void rpc_app_memos_setup(rpc_sock_server& server);

}  // namespace tesmar
