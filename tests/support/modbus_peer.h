/// A Modbus slave with holding registers, served by a thread of its own: over TCP on loopback, or over a serial line.
#pragma once

#include <atomic>
#include <cstdint>
#include <mutex>
#include <thread>
#include <vector>

#include "tests/support/pseudo_terminal.h"

struct _modbus;  // NOLINT(bugprone-reserved-identifier): libmodbus names its context so.

namespace tesmar::test {

class ModbusPeer {
 public:
  /// Serves one client at a time on 127.0.0.1. Port 0 picks a free one. Addresses beyond `registers` are refused.
  explicit ModbusPeer(int port = 0, int registers = 256);
  ModbusPeer(const PseudoTerminal& line, int slave, int registers = 256);
  /// Drops its client.
  ~ModbusPeer();

  int port() const { return port_; }
  std::uint16_t get(int address) const;
  void set(int address, std::uint16_t value);

  /// While it is held, the peer takes a request and does not answer.
  void hold(bool held) { held_ = held; }
  int requests() const { return requests_; }

 private:
  void accept_clients();
  /// Until the client goes or the peer ends.
  void serve(int fd);

  _modbus* context_;
  FileDescriptor listener_;
  int port_ = 0;
  mutable std::mutex mutex_;
  std::vector<std::uint16_t> registers_;
  std::atomic<bool> held_{false};
  std::atomic<bool> ending_{false};
  std::atomic<int> requests_{0};
  std::thread thread_;
};

}  // namespace tesmar::test
