#include "pendant/rpc/client.h"

#include <algorithm>
#include <cstdio>
#include <memory>
#include <mutex>

namespace {

std::recursive_mutex g_rpc_mutex;

}  // namespace

Client::Client(int waitTimeoutMs) : m_waitTimeoutMs(waitTimeoutMs) {
  if (!m_socket.Creat()) std::fputs("Client socket.Creat() failed", stdout);
  if (!m_socket.SetReuseAddr(true)) std::fputs("Client socket.SetReuseAddr() failed", stdout);
  if (!m_socket.SetNonBlocking(true)) std::fputs("Client socket.SetNonBlocking() failed", stdout);
}

bool Client::Connect(const std::string& host, std::uint16_t port) {
  if (!m_socket.Connect(host, port)) return false;
  // The controller never speaks first, so a socket that is readable already has been refused or closed.
  const auto ready = m_socket.Select({.readable = true, .writable = true}, kConnectTimeoutMs);
  return ready && ready->writable && !ready->readable;
}

bool Client::Request(std::int32_t functionId, std::span<const std::byte> record, std::span<const std::byte> tail) {
  const std::size_t size = record.size() + tail.size();
  if (!m_socket.isOpen() || size > kRpcMaxPayload) return false;
  std::ranges::copy(tail, std::ranges::copy(record, m_request.area.begin()).out);
  m_request.seal(functionId, size);
  if (!sendAll(m_request.frame()) || !receiveResponse()) {
    m_socket.Close();
    return false;
  }
  return m_response.header.ok != 0;
}

bool Client::sendAll(std::span<const std::byte> data) {
  while (!data.empty()) {
    const auto ready = m_socket.Select({.writable = true}, m_waitTimeoutMs);
    if (!ready || !ready->writable) return false;
    const auto sent = m_socket.Send(data);
    if (!sent) return false;
    data = data.subspan(*sent);
  }
  return true;
}

bool Client::receiveAll(std::span<std::byte> buffer) {
  while (!buffer.empty()) {
    const auto ready = m_socket.Select({.readable = true}, m_waitTimeoutMs);
    if (!ready || !ready->readable) return false;
    const std::size_t received = m_socket.Recv(buffer).value_or(0);
    if (received == 0) return false;
    buffer = buffer.subspan(received);
  }
  return true;
}

bool Client::receiveResponse() {
  const std::span<std::byte> storage = m_response.storage();
  if (!receiveAll(storage.first(sizeof(rpc_frame))) || !m_response.length_is_valid()) return false;
  return receiveAll(storage.subspan(sizeof(rpc_frame), m_response.payload().size())) && m_response.checksum_is_valid();
}

Client* rpc_client_start(const std::string& host, std::uint16_t port) {
  auto client = std::make_unique<Client>();
  return client->Bind("", 0) && client->Connect(host, port) ? client.release() : nullptr;
}

void rpc_client_stop(Client* client) { delete client; }

void rpc_client_lock_mutex() { g_rpc_mutex.lock(); }

void rpc_client_unlock_mutex() { g_rpc_mutex.unlock(); }
