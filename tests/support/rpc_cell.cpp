#include "tests/support/rpc_cell.h"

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

}  // namespace tesmar::test
