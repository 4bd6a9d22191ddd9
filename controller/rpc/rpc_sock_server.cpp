#include "controller/rpc/rpc_sock_server.h"

#include <atomic>

#include "controller/core/clock.h"

namespace tesmar {
namespace {

constexpr int kBacklog = 4;

/// The number of the last connection accepted by any server of the process.
std::atomic<std::uint64_t> g_last_client{0};

bool step_succeeded(bool succeeded, MainMessage failure) {
  if (!succeeded) kMainMessages.error(failure);
  return succeeded;
}

}  // namespace

rpc_sock_server::rpc_sock_server() {
  step_succeeded(sys_sock_creat(listener_), MainMessage::RpcSocketFailed);
  step_succeeded(sys_sock_set_reuse_addr(listener_, true), MainMessage::RpcReuseFailed);
  step_succeeded(sys_sock_set_nonblock(listener_, true), MainMessage::RpcNonblockFailed);
}

void rpc_sock_server::Register(std::int32_t id, Registration registration) { functions_[id] = std::move(registration); }

bool rpc_sock_server::Start(std::string_view address, std::uint16_t port) {
  return step_succeeded(sys_sock_bind(listener_, address, port), MainMessage::RpcBindFailed) &&
         step_succeeded(sys_sock_listen(listener_, kBacklog), MainMessage::RpcListenFailed);
}

void rpc_sock_server::Loop(std::int64_t wait_us) {
  std::array<SocketWatch, kSlots + 1> watches{};
  for (std::size_t i = 0; i < kSlots; ++i) {
    watches[i] = {&slots_[i].socket, slots_[i].unsent.empty() ? SocketWait::Readable : SocketWait::Writable};
  }
  // While all slots are taken, further clients wait in the backlog.
  const auto free_slot = std::ranges::find_if(slots_, [](const auto& slot) { return !slot.socket.is_open(); });
  if (free_slot != slots_.end()) watches.back() = {&listener_, SocketWait::Readable};

  sys_sock_select_any(watches, wait_us);
  polled_ms_ = sys_get_time_msec();

  for (std::size_t i = 0; i < kSlots; ++i) {
    if (slots_[i].socket.is_open()) Loop_slave(slots_[i], watches[i].ready);
  }
  if (free_slot != slots_.end()) Loop_server(*free_slot, watches.back().ready);
}

void rpc_sock_server::Loop_server(rpc_sock_slave& slot, const std::optional<SocketReadiness>& ready) {
  if (!ready) return kMainMessages.warning(MainMessage::RpcAcceptFailed);
  if (ready->readable && sys_sock_accept(listener_, slot.socket)) {
    slot.last_activity_ms = sys_get_time_msec();
    slot.client = ++g_last_client;
  }
}

void rpc_sock_server::Loop_slave(rpc_sock_slave& slot, const std::optional<SocketReadiness>& ready) {
  if (!ready) return KickClient(slot, MainMessage::RpcClientError);
  if (!ready->readable && !ready->writable) {
    const bool expired = live_timeout_ms_ != 0 && polled_ms_ > slot.last_activity_ms + live_timeout_ms_;
    if (expired) KickClient(slot, MainMessage::RpcClientTimeout);
    return;
  }
  if (ready->readable) Receive(slot);
  if (!slot.unsent.empty()) Send(slot);
  slot.last_activity_ms = sys_get_time_msec();
}

/// Reads the header and then the payload, never beyond the end of this one request.
void rpc_sock_server::Receive(rpc_sock_slave& slot) {
  for (bool known_readable = true;; known_readable = false) {
    const bool has_header = slot.received >= sizeof(rpc_frame);
    if (has_header && !slot.request.length_is_valid()) return KickClient(slot, MainMessage::RpcClientError);
    const std::size_t end = has_header ? slot.request.header.length : sizeof(rpc_frame);
    if (slot.received == end) return Dispatch(slot);

    const auto count = sys_sock_recv(slot.socket, slot.request.storage().first(end).subspan(slot.received));
    if (!count || (*count == 0 && known_readable)) {
      // Leaving between requests is how a client says goodbye.
      return KickClient(slot, has_header ? std::optional(MainMessage::RpcClientError) : std::nullopt);
    }
    if (*count == 0) return;
    slot.received += *count;
  }
}

void rpc_sock_server::Dispatch(rpc_sock_slave& slot) {
  slot.received = 0;
  if (!slot.request.checksum_is_valid()) return KickClient(slot, MainMessage::RpcClientChecksum);
  const auto found = functions_.find(slot.request.header.function_id);
  if (found == functions_.end()) return ResponseError(slot, MainMessage::RpcUnknownRequest);

  const Registration& function = found->second;
  if (slot.request.payload().size() < function.min_request) return ResponseError(slot, MainMessage::RpcRequestFailed);
  RpcExchange exchange(slot.request, slot.response, function.min_request, function.reply_size, slot.client);
  if (!function.handler(exchange)) return ResponseError(slot, MainMessage::RpcRequestFailed);
  Response(slot, exchange.reply_size());
}

void rpc_sock_server::Response(rpc_sock_slave& slot, std::size_t payload_size, bool ok) {
  slot.response.seal(slot.request.header.function_id, payload_size, ok);
  slot.unsent = slot.response.frame();
}

void rpc_sock_server::ResponseError(rpc_sock_slave& slot, MainMessage reason) {
  kMainMessages.warning(reason);
  Response(slot, 0, false);
}

void rpc_sock_server::Send(rpc_sock_slave& slot) {
  const auto count = sys_sock_send(slot.socket, slot.unsent);
  if (!count) return KickClient(slot, MainMessage::RpcClientError);
  slot.unsent = slot.unsent.subspan(*count);
}

void rpc_sock_server::KickClient(rpc_sock_slave& slot, std::optional<MainMessage> reason) {
  if (reason) kMainMessages.warning(*reason);
  sys_sock_close(slot.socket);
  slot.received = 0;
  slot.unsent = {};
  for (const auto& hook : client_left_) hook(slot.client);
}

}  // namespace tesmar
