#include "tests/support/pendant_cell/rpc_tap.h"

#include <memory>
#include <stdexcept>
#include <utility>

#include "pendant/rpc/client.h"

namespace {

constexpr int kPollMs = 10;

}  // namespace

RpcTap::RpcTap() {
  if (!(listener_.Creat() && listener_.SetReuseAddr(true) && listener_.Bind(kHost, kRpcPort) && listener_.Listen(4))) {
    throw std::runtime_error("The tap cannot listen");
  }
  thread_ = std::thread([this] {
    while (!ending_) {
      SocketTcp pendant;
      const auto ready = listener_.Select({.readable = true}, kPollMs);
      if (ready && ready->readable && listener_.Accept(pendant)) serve(pendant);
    }
  });
}

RpcTap::~RpcTap() {
  ending_ = true;
  thread_.join();
}

void RpcTap::order(int function, Response response, Chooser chosen, bool breaksLink) {
  const std::lock_guard lock(mutex_);
  orders_[function] = {std::move(response), std::move(chosen), breaksLink};
}

void RpcTap::relayAll() {
  const std::lock_guard lock(mutex_);
  orders_.clear();
}

std::vector<RpcTap::Bytes> RpcTap::takeBytes(int function) {
  const std::lock_guard lock(mutex_);
  return std::exchange(requests_[function], {});
}

std::optional<RpcTap::Order> RpcTap::note(int function, std::span<const std::byte> request) {
  const std::lock_guard lock(mutex_);
  requests_[function].emplace_back(request.begin(), request.end());
  const auto order = orders_.find(function);
  if (order == orders_.end() || (order->second.chosen && !order->second.chosen(request))) return std::nullopt;
  return order->second;
}

bool RpcTap::transfer(SocketTcp& pendant, std::span<std::byte> bytes, bool sending) {
  while (!bytes.empty()) {
    const auto ready = pendant.Select({.readable = !sending, .writable = sending}, kPollMs);
    if (ending_ || !ready) return false;
    if (!ready->readable && !ready->writable) continue;
    const std::size_t moved = (sending ? pendant.Send(bytes) : pendant.Recv(bytes)).value_or(0);
    if (moved == 0) return false;
    bytes = bytes.subspan(moved);
  }
  return true;
}

void RpcTap::serve(SocketTcp& pendant) {
  // Its calls are made without the RPC mutex, which the waiting pendant holds.
  const std::unique_ptr<Client, decltype(&rpc_client_stop)> controller(rpc_client_start("127.0.0.1", kRpcPort),
                                                                       rpc_client_stop);
  const auto message = std::make_unique<Rpc_Buffer>();
  const std::span<std::byte> storage = message->storage();
  while (controller && transfer(pendant, storage.first(sizeof(rpc_frame)), false) &&
         transfer(pendant, storage.subspan(sizeof(rpc_frame), message->payload().size()), false)) {
    const int function = message->header.function_id;
    Response response;
    if (const auto ordered = note(function, message->payload())) {
      if (ordered->breaksLink) return;
      response = ordered->response;
    } else if (controller->Request(function, message->payload())) {
      response.emplace(controller->response().begin(), controller->response().end());
    } else if (!controller->isConnected()) {
      return;
    }
    if (response) std::ranges::copy(*response, message->area.begin());
    message->seal(function, response ? response->size() : 0, response.has_value());
    transfer(pendant, storage.first(message->header.length), true);
  }
}
