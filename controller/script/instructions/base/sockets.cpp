// TCP without framing. Every task has 100 socket slots, which its program names 1 to 100. Nothing here blocks.

#include <algorithm>

#include "controller/core/socket.h"
#include "controller/script/instructions/base/families.h"
#include "controller/script/instructions/base/waiting.h"

namespace tesmar {
namespace {

constexpr int kSocketSlots = 100;
constexpr int kListenBacklog = 100;

struct Sockets {
  std::array<sys_sock_t, kSocketSlots> slots;
  sys_sock_t* connecting = nullptr;  ///< Of the running SOCK_CONNECT line.
  sys_sock_t* sending = nullptr;     ///< These three are of the running SOCK_SEND line.
  se_string send_text;
  std::size_t sent = 0;

  sys_sock_t* free_slot() {
    const auto found = std::ranges::find(slots, false, &sys_sock_t::is_open);
    if (found != slots.end()) return &*found;
    kSeMessages.error(SeMsg::SocketListFull);
    return nullptr;
  }

  /// 0 for none.
  int id_of(const sys_sock_t* socket) const { return socket ? static_cast<int>(socket - slots.data()) + 1 : 0; }

  void give_up_connecting() {
    if (connecting) sys_sock_close(*std::exchange(connecting, nullptr));
  }
};

std::array<Sockets, kTaskCount> g_sockets;

sys_sock_t& named_socket(const InsCall& call) {
  return g_sockets[call.task].slots[call.arg(1).after("ID=").integer(1, kSocketSlots) - 1];
}

void report(const InsCall& call, int position, std::string_view keyword, int value) {
  call.arg(position).after(keyword).variable(kWholeNumber).store(value);
}

struct Address {
  std::string_view host;
  std::uint16_t port;
};

Address named_address(const InsCall& call) {
  return {call.arg(2).after("IP=").string(), static_cast<std::uint16_t>(call.arg(3).after("PORT=").integer())};
}

// These return the step that failed, or null.

const char* create(sys_sock_t& socket) {
  if (!sys_sock_creat(socket)) return "create";
  if (!sys_sock_set_reuse_addr(socket, true)) return "reuse address";
  return sys_sock_set_nonblock(socket, true) ? nullptr : "nonblock";
}

const char* start_listening(sys_sock_t& socket, Address address) {
  if (const char* failed = create(socket)) return failed;
  if (!sys_sock_bind(socket, address.host, address.port)) return "bind";
  return sys_sock_listen(socket, kListenBacklog) ? nullptr : "listen";
}

const char* start_connecting(sys_sock_t& socket, Address address) {
  if (const char* failed = create(socket)) return failed;
  return sys_sock_connect(socket, address.host, address.port) ? nullptr : "connect";
}

/// ID=result IP=address PORT=port
InsResult sock_listen_handler(InsCall& call) {
  call.require_arguments(3);
  const Address address = named_address(call);
  Sockets& sockets = g_sockets[call.task];
  sys_sock_t* socket = sockets.free_slot();
  if (!socket) fail_line();
  if (const char* failed = start_listening(*socket, address)) {
    sys_sock_close(*socket);
    fail_line(SeMsg::SocketListenFailed, failed);
  }
  report(call, 1, "ID=", sockets.id_of(socket));
  return InsResult::Done;
}

/// ID=listener CID=result IP=text PORT=result
InsResult sock_accept_handler(InsCall& call) {
  call.require_arguments(4);
  sys_sock_t& listener = named_socket(call);
  const auto ready = sys_sock_select(listener, SocketWait::Readable);
  if (!ready) fail_line(SeMsg::SocketAcceptFailed, "select");
  if (!ready->readable) return InsResult::Again;

  Sockets& sockets = g_sockets[call.task];
  sys_sock_t* client = sockets.free_slot();
  if (!client) fail_line();
  if (!sys_sock_accept(listener, *client)) fail_line(SeMsg::SocketAcceptFailed, "accept");
  report(call, 2, "CID=", sockets.id_of(client));
  call.arg(3).after("IP=").variable(Accept::String).store(client->peer.address.view());
  report(call, 4, "PORT=", client->peer.port);
  return InsResult::Done;
}

/// ID=result IP=address PORT=port [T=ms]. A connection that fails gives the ID 0 and does not fail the line.
InsResult sock_connect_handler(InsCall& call) {
  call.require_arguments(3);
  LineTimer timer(call);
  const Address address = named_address(call);
  const int timeout_ms = optional_timeout_ms(call, 4);
  Sockets& sockets = g_sockets[call.task];

  const char* failed = nullptr;
  if (call.first_call()) {
    sockets.give_up_connecting();  // One whose line was left while the task was paused.
    sockets.connecting = sockets.free_slot();
    if (sockets.connecting) failed = start_connecting(*sockets.connecting, address);
  }
  if (sockets.connecting && !failed) {
    const ConnectState state = sys_sock_connect_state(*sockets.connecting);
    // With a time-out even a refusal takes that long: programs that retry in a loop rely on the delay.
    if (state == ConnectState::Failed && timeout_ms == 0) {
      failed = "connect";
    } else if (state != ConnectState::Connected) {
      if (!timer.timed_out(timeout_ms)) return InsResult::Again;
      failed = "time out";
    }
  }
  if (failed) {
    kSeMessages.error(SeMsg::SocketConnectFailed, failed);
    sockets.give_up_connecting();
  }
  report(call, 1, "ID=", sockets.id_of(std::exchange(sockets.connecting, nullptr)));
  return InsResult::Done;
}

/// ID=n. The 0 of a failed connection may be closed too.
InsResult sock_close_handler(InsCall& call) {
  call.require_arguments(1);
  if (call.arg(1).after("ID=").integer() > 0) sys_sock_close(named_socket(call));
  return InsResult::Done;
}

/// ID=n STR=text RET=result
InsResult sock_send_handler(InsCall& call) {
  call.require_arguments(3);
  Sockets& sockets = g_sockets[call.task];
  if (call.first_call() || !sockets.sending) {
    sockets.sending = &named_socket(call);
    sockets.send_text = handle_str_ESC(call.arg(2).after("STR=").string());
    sockets.sent = 0;
  }
  const std::string_view rest = sockets.send_text.view().substr(sockets.sent);
  const std::optional<std::size_t> count =
      rest.empty() ? 0 : sys_sock_send(*sockets.sending, std::as_bytes(std::span(rest)));
  sockets.sent += count.value_or(0);
  report(call, 3, "RET=", count.has_value());
  return count && *count < rest.size() ? InsResult::Again : InsResult::Done;
}

/// ID=n STR=destination RET=result [T=ms]
InsResult sock_recv_handler(InsCall& call) {
  call.require_arguments(3);
  LineTimer timer(call);
  sys_sock_t& socket = named_socket(call);
  const Variable destination = call.arg(2).after("STR=").variable(Accept::String);

  const char* failed = nullptr;
  std::size_t count = 0;
  if (timer.timed_out(optional_timeout_ms(call, 4))) {
    failed = "time out";
  } else if (const auto ready = sys_sock_select(socket, SocketWait::Readable); !ready) {
    failed = "select";
  } else if (ready->readable) {
    std::array<char, kMaxStringLength> received{};
    count = sys_sock_recv(socket, std::as_writable_bytes(std::span(received))).value_or(0);
    destination.store(field_text(received));
    if (count == 0) failed = "recv";
  }
  if (failed) kSeMessages.error(SeMsg::SocketReceiveFailed, failed);
  report(call, 3, "RET=", !failed);
  return failed || count > 0 ? InsResult::Done : InsResult::Again;
}

/// ID=n RET=result. It does not notice that the peer has closed.
InsResult sock_status_handler(InsCall& call) {
  call.require_arguments(2);
  report(call, 2, "RET=", sys_sock_select(named_socket(call), SocketWait::None).has_value());
  return InsResult::Done;
}

constexpr NamedInstruction kRows[] = {
    {"SOCK_LISTEN", sock_listen_handler}, {"TCPLISTEN", sock_listen_handler},     {"SOCK_ACCEPT", sock_accept_handler},
    {"TCPACCEPT", sock_accept_handler},   {"SOCK_CONNECT", sock_connect_handler}, {"TCPCONNECT", sock_connect_handler},
    {"SOCK_CLOSE", sock_close_handler},   {"TCPCLOSE", sock_close_handler},       {"SOCK_SEND", sock_send_handler},
    {"TCPSEND", sock_send_handler},       {"SOCK_RECV", sock_recv_handler},       {"TCPRECV", sock_recv_handler},
    {"SOCK_STATUS", sock_status_handler}, {"TCPSTATUS", sock_status_handler},
};

}  // namespace

constinit const InstructionFamily kSocketInstructions = kRows;

void close_sockets(int task) {
  Sockets& sockets = g_sockets[task];
  std::ranges::for_each(sockets.slots, sys_sock_close);
  sockets.connecting = nullptr;
}

}  // namespace tesmar
