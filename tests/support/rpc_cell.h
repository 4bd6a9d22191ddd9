/// A `SimCell` that is reached over TCP, through the pendant's stubs (`client()`) or byte by byte (`call`, `ask`).
///
/// The server has a thread of its own but acts only while the test waits for an answer, so the two never meet in the
/// controller. Simulated time moves when the test runs the cell and when a handler waits for the cycles.
#pragma once

#include <memory>
#include <thread>

#include "controller/rpc/rpc_sock_server.h"
#include "pendant/rpc/client.h"
#include "tests/support/raw_rpc.h"
#include "tests/support/sim_cell.h"

namespace tesmar::test {

class RpcCell : public SimCell {
 public:
  explicit RpcCell(SimCellOptions options = {});

  Client* client() const { return client_.get(); }
  std::optional<Payload> ask(std::int32_t id, const Payload& payload = {}) { return raw_.ask(id, payload); }
  Payload call(std::int32_t id, const Payload& payload = {}) { return raw_.call(id, payload); }
  RawConnection& raw() { return raw_; }

  rpc_sock_server& server() { return *server_; }

  /// Automatic mode, servos on, ready for moves at full override. False when the robot does not get there.
  [[nodiscard]] bool make_ready();

  /// Adds a rotary external axis and the base axis Y, both virtual and set up as the robot's joint 1. False when the
  /// configuration is refused, as it is with the servos on.
  [[nodiscard]] static bool add_other_axes();

 private:
  std::unique_ptr<rpc_sock_server> server_;
  std::jthread thread_;
  std::unique_ptr<Client> client_;
  RawConnection raw_;
};

}  // namespace tesmar::test
