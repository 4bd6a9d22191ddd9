/// One client's conversation in the S7 protocol, over ISO transport on TCP (RFC 1006): connection, set-up of the
/// communication, and reading and writing of variables. Frames in, frames out; it knows no socket.
#pragma once

#include <optional>

#include "controller/fieldbus/bytes.h"

namespace tesmar::s7 {

/// Version, a reserved byte and the size of the whole frame.
inline constexpr std::size_t kFrameHeaderSize = 4;

/// Nothing when this is not the header of a frame that we take.
std::optional<std::size_t> frame_size(ByteView header);

class Session {
 public:
  /// What to send back, which may be empty. Nothing when the client has hung up or broken the protocol.
  std::optional<Bytes> answer(ByteView frame);

 private:
  std::optional<Bytes> accept_connection(BigEndianReader request);
  std::optional<Bytes> answer_message(ByteView message);

  bool connected_ = false;
  std::size_t largest_message_ = 0;  ///< What fits into one transport unit, and has been agreed on.
  Bytes fragments_;                  ///< Of a message whose last part has yet to come.
};

}  // namespace tesmar::s7
