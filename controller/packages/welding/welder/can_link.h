/// The way to a CAN welder: the controller's own port, or a gateway on the network that takes frames of 13 bytes.
/// For the welder's thread only, since every call may block.
#pragma once

#include <memory>
#include <optional>

#include "controller/core/can.h"
#include "rpc/welding.h"

namespace tesmar {

/// Closes when it ends.
class CanLink {
 public:
  /// Null when that fails.
  static std::unique_ptr<CanLink> connect(const rpc_aw_welderdata_t& welder);

  virtual ~CanLink() = default;

  virtual bool send(const sys_can_frame_t& frame) = 0;
  /// Nothing when no frame comes in time.
  virtual std::optional<sys_can_frame_t> receive() = 0;
  /// The other end has gone: only a new link will do.
  virtual bool is_broken() const { return false; }
};

}  // namespace tesmar
