/// The RPC service: the server with all its families of functions (docs/rpc.md). The RPC thread owns it.
#pragma once

#include <cstdint>
#include <memory>

#include "controller/rpc/rpc_sock_server.h"

namespace tesmar {

/// Null when the port cannot be opened, which is logged.
std::unique_ptr<rpc_sock_server> ArcRpc_ServerSetup(std::uint16_t port);

/// One pass, which first waits up to `wait_us` for something to do. Without a server it only waits.
void ArcRpc_ServerLoop(rpc_sock_server* server, std::int64_t wait_us);

}  // namespace tesmar
