/// A TCP/IPv4 socket for the connection to the controller. Not guarded: one thread uses an object at a time.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>

class SocketTcp {
 public:
  /// `host` is dotted text. Names are not resolved.
  struct Address {
    std::string host;
    std::uint16_t port = 0;
  };

  struct Directions {
    bool readable = false;
    bool writable = false;
  };

  static constexpr int kNoTimeout = -1;

  SocketTcp() = default;
  SocketTcp(const SocketTcp&) = delete;
  SocketTcp& operator=(const SocketTcp&) = delete;
  ~SocketTcp() { Close(); }

  bool Creat();
  void Close();
  bool isOpen() const { return m_descriptor >= 0; }
  int GetSocketID() const { return m_descriptor; }

  bool SetNonBlocking(bool on);
  bool SetReuseAddr(bool on);

  /// A host that is no address means any address, and port 0 any port.
  bool Bind(const std::string& host, std::uint16_t port);
  /// A connection that is still being made counts as success.
  bool Connect(const std::string& host, std::uint16_t port);
  bool Listen(int backlog);
  bool Accept(SocketTcp& peer);

  const Address& GetLocalAddress() const { return m_local; }
  const Address& remoteAddress() const { return m_remote; }

  /// One write or read. Returns the bytes moved, or nothing after a fatal error. 0 means "try again", and from `Recv`
  /// on a readable socket that the peer has closed.
  std::optional<std::size_t> Send(std::span<const std::byte> data);
  std::optional<std::size_t> Recv(std::span<std::byte> buffer);

  /// Waits for one of the wanted directions. Returns those that are ready (none after the timeout), or nothing after an
  /// error.
  std::optional<Directions> Select(Directions wanted, int timeoutMs) const;

  /// Scrambles the stream with `key`; 0 leaves it plain. This hides nothing from anyone who looks.
  void SetEncKey(std::uint8_t key) { m_key = key; }
  std::byte Encrypt(std::byte plain) const;
  std::byte Decrypt(std::byte scrambled) const;

 private:
  /// Whether the last system call failed only for the moment.
  static bool NonFatalError();

  int m_descriptor = -1;
  std::uint8_t m_key = 0;
  Address m_local;
  Address m_remote;
};
