/// The pendant's connection to the controller: one request at a time, each blocking until its response is in.
///
/// A broken exchange closes the connection for good, and every later call fails at once; the owner then stops the
/// client and starts a new one. The controller's error response fails only its own call. There is no keep-alive, and
/// the controller drops a client that is silent for 30 s.
#pragma once

#include <string>

#include "pendant/rpc/socket_tcp.h"
#include "rpc/frame.h"

class Client {
 public:
  static constexpr int kConnectTimeoutMs = 10000;
  static constexpr int kWaitTimeoutMs = 30000;

  /// `waitTimeoutMs` limits each wait of an exchange, not the whole of it.
  explicit Client(int waitTimeoutMs = kWaitTimeoutMs);

  bool Bind(const std::string& host, std::uint16_t port) { return m_socket.Bind(host, port); }
  bool Connect(const std::string& host, std::uint16_t port);
  bool isConnected() const { return m_socket.isOpen(); }

  /// One exchange, with `record` and `tail` as the payload. True for a success response. Needs the RPC mutex.
  bool Request(std::int32_t functionId, std::span<const std::byte> record, std::span<const std::byte> tail = {});

  /// The payload of the response, from a successful `Request` until the next one.
  std::span<const std::byte> response() const { return m_response.payload(); }

 private:
  bool sendAll(std::span<const std::byte> data);
  bool receiveAll(std::span<std::byte> buffer);
  bool receiveResponse();

  int m_waitTimeoutMs;
  SocketTcp m_socket;
  Rpc_Buffer m_request;
  Rpc_Buffer m_response;
};

/// Connects to a dotted IPv4 address within 10 s. Returns the handle that all calls take, or null.
Client* rpc_client_start(const std::string& host, std::uint16_t port);
/// Closes and deletes a client. Null is allowed.
void rpc_client_stop(Client* client);

/// The one mutex that serialises all exchanges of the process. Every call takes it; it is recursive, so that a transfer
/// of several calls can hold it throughout.
void rpc_client_lock_mutex();
void rpc_client_unlock_mutex();

struct RpcLock {
  RpcLock() { rpc_client_lock_mutex(); }
  RpcLock(const RpcLock&) = delete;
  RpcLock& operator=(const RpcLock&) = delete;
  ~RpcLock() { rpc_client_unlock_mutex(); }
};
