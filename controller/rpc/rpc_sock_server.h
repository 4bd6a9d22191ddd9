/// The TCP server behind the RPC: four clients, one request in flight for each.
///
/// Only the RPC thread enters it, so it has no lock. No socket ever blocks: a client that stalls holds up nothing but
/// its own slot. A handler that takes long holds up all four.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <string_view>
#include <vector>

#include "controller/core/main_messages.h"
#include "controller/core/socket.h"
#include "controller/rpc/handler.h"

namespace tesmar {

using Rpc_Handler = std::function<bool(RpcExchange&)>;

/// With all its buffers it takes a megabyte: keep it off the stack.
class rpc_sock_server {
 public:
  static constexpr std::size_t kSlots = 4;

  struct Registration {
    std::size_t min_request = 0;
    std::size_t request_size = 0;
    std::size_t reply_size = 0;
    Rpc_Handler handler;
  };

  rpc_sock_server();

  /// Serves `function` with `handler` (see handler.h), in place of any earlier one.
  template <class Function, class Handler>
  void RegFunc(const Function& function, Handler handler) {
    Register(function.id,
             {function.min_request, rpc_size<typename Function::Request>, rpc_size<typename Function::Reply>,
              [handler](RpcExchange& exchange) { return exchange.run<Function>(handler); }});
  }

  const std::map<std::int32_t, Registration>& functions() const { return functions_; }

  /// Called with the number of each connection (`RpcExchange::client`) that ends, however it ends.
  void OnClientLeft(std::function<void(std::uint64_t client)> hook) { client_left_.push_back(std::move(hook)); }

  /// Drops a client that has been silent for longer than this. 0 never does.
  void EnableClientLive(std::uint32_t timeout_ms) { live_timeout_ms_ = timeout_ms; }

  /// Binds as `sys_sock_bind` does, and listens.
  bool Start(std::string_view address, std::uint16_t port);
  std::uint16_t port() const { return listener_.local.port; }

  /// Waits up to `wait_us` for a socket to become ready, then serves all that are.
  void Loop(std::int64_t wait_us);

 private:
  struct rpc_sock_slave {
    sys_sock_t socket;
    Rpc_Buffer request;
    Rpc_Buffer response;
    std::size_t received = 0;           ///< Of the request, header included.
    std::span<const std::byte> unsent;  ///< Of the response. Nothing is read while there is any.
    std::uint64_t last_activity_ms = 0;
    std::uint64_t client = 0;
  };

  void Register(std::int32_t id, Registration registration);
  void Loop_server(rpc_sock_slave& slot, const std::optional<SocketReadiness>& ready);
  void Loop_slave(rpc_sock_slave& slot, const std::optional<SocketReadiness>& ready);
  void Receive(rpc_sock_slave& slot);
  void Dispatch(rpc_sock_slave& slot);
  static void Response(rpc_sock_slave& slot, std::size_t payload_size, bool ok = true);
  static void ResponseError(rpc_sock_slave& slot, MainMessage reason);
  void Send(rpc_sock_slave& slot);
  void KickClient(rpc_sock_slave& slot, std::optional<MainMessage> reason);

  std::map<std::int32_t, Registration> functions_;
  std::vector<std::function<void(std::uint64_t)>> client_left_;
  std::uint32_t live_timeout_ms_ = 0;
  std::uint64_t polled_ms_ = 0;  ///< Silence is known only up to the last poll: a handler may have run since.
  sys_sock_t listener_;
  std::array<rpc_sock_slave, kSlots> slots_;
};

}  // namespace tesmar
