/// The registers as a PLC sees them, and a peer that speaks in bytes.
#pragma once

#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>

#include "controller/fieldbus/bytes.h"
#include "controller/fieldbus/register_task.h"
#include "controller/platform/file_descriptor.h"
#include "tests/support/sim_cell.h"

namespace tesmar::test {

/// Numbers of the whole bank: user register n is `kUser + n`.
inline constexpr int kUser = 1024;

int reg(int number);
float real(int first);
void set_reals(int first, std::initializer_list<float> values);
/// Writes a register and lets a few passes go by.
void command(SimCell& cell, int number, int value);

/// Puts a changed register configuration in force, and lets the servers take it up.
void configure(SimCell& cell, const std::function<void(register_cfg_t&)>& change);

/// Blanks between the digits are ignored.
Bytes hex(std::string_view digits);
Bytes operator+(Bytes a, const Bytes& b);

/// A socket on loopback. It runs the cell while it waits, and gives up only when the test has failed.
class Peer {
 public:
  enum class Kind { Tcp, Udp };

  /// A port of 0 on this side takes any.
  Peer(SimCell& cell, int port, Kind kind = Kind::Tcp, const char* own_address = "127.0.0.1", int own_port = 0);

  bool connected() const { return connected_; }
  void send(const Bytes& bytes);
  /// The next datagram, or what has arrived on the stream; empty when the server has closed it.
  Bytes receive();
  Bytes ask(const Bytes& request);
  /// Throws away what has arrived. True when the server has closed the connection.
  bool drain();
  /// Runs the cell until that is so.
  bool gets_dropped();
  /// Tells the server that nothing more will come.
  void finish();

 private:
  bool await(const std::function<bool()>& condition);

  SimCell& cell_;
  FileDescriptor socket_;
  bool connected_;
};

}  // namespace tesmar::test
