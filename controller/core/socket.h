/// TCP over IPv4. A socket belongs to one thread at a time; nothing here locks, allocates or raises SIGPIPE.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include "controller/core/text.h"
#include "controller/platform/file_descriptor.h"
#include "controller/platform/host.h"

namespace tesmar {

using platform::Ipv4Address;

struct SocketEndpoint {
  FixedText<30> address;  ///< Dotted decimal.
  std::uint16_t port = 0;
};

/// Closes itself. A default-made one is a free slot.
struct sys_sock_t {
  FileDescriptor fd;
  SocketEndpoint local;
  SocketEndpoint peer;

  bool is_open() const { return static_cast<bool>(fd); }
};

struct SocketReadiness {
  bool readable = false;
  bool writable = false;
};

enum class SocketWait { None, Readable, Writable, Either };

/// False when the record is open already.
bool sys_sock_creat(sys_sock_t& socket);
/// Shuts both directions down and clears the record.
void sys_sock_close(sys_sock_t& socket);

bool sys_sock_set_nonblock(sys_sock_t& socket, bool on);
bool sys_sock_set_reuse_addr(sys_sock_t& socket, bool on);
/// Sends every write at once, and asks the network for low delay.
bool sys_sock_set_low_delay(sys_sock_t& socket);

/// A text that is no address, or "0.0.0.0", means the platform's listening address. Port 0 takes any free one.
bool sys_sock_bind(sys_sock_t& socket, std::string_view address, std::uint16_t port);
bool sys_sock_listen(sys_sock_t& socket, int backlog);
/// Accepts into a closed record. The connection is non-blocking and sends without delay.
bool sys_sock_accept(sys_sock_t& listener, sys_sock_t& client);
/// On a non-blocking socket, also true while the connection is being made: see `sys_sock_connect_state`. It sends
/// without delay.
bool sys_sock_connect(sys_sock_t& socket, std::string_view address, std::uint16_t port);

enum class ConnectState { Pending, Connected, Failed };
ConnectState sys_sock_connect_state(sys_sock_t& socket);

/// Waits up to `timeout_us` (0 only looks, -1 has no limit) for what `wait` names, and reports only that.
/// Nothing for a closed record or a socket in error; so `SocketWait::None` is a health test.
std::optional<SocketReadiness> sys_sock_select(sys_sock_t& socket, SocketWait wait, std::int64_t timeout_us = 0);

/// One of several sockets that are waited for together.
struct SocketWatch {
  const sys_sock_t* socket = nullptr;  ///< Null or closed: not watched.
  SocketWait wait = SocketWait::None;
  std::optional<SocketReadiness> ready;  ///< The outcome, as `sys_sock_select` gives it.
};

inline constexpr std::size_t kMaxWatchedSockets = 8;

/// `sys_sock_select` for up to `kMaxWatchedSockets` at once: returns as soon as one of them is ready.
void sys_sock_select_any(std::span<SocketWatch> watches, std::int64_t timeout_us);

/// One write. The bytes taken, 0 when there is no room now; nothing on an error.
std::optional<std::size_t> sys_sock_send(sys_sock_t& socket, std::span<const std::byte> data);
/// One read. 0 bytes mean "none yet" or, from a socket that was readable, that the peer has closed; nothing on an
/// error.
std::optional<std::size_t> sys_sock_recv(sys_sock_t& socket, std::span<std::byte> buffer);

/// Four decimal parts of 0 to 255, and nothing else.
std::optional<Ipv4Address> parse_ipv4(std::string_view text);
FixedText<16> ipv4_text(Ipv4Address address);

/// The address of the controller's own port, "eth1".
std::optional<Ipv4Address> sys_sock_get_ip();
constexpr bool sys_sock_validate_ip(Ipv4Address address) { return address.front() != 0 && address.back() != 0; }

}  // namespace tesmar
