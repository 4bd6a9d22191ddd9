#include "controller/fieldbus/eip/encapsulation.h"

#include <sys/socket.h>

#include <utility>

namespace tesmar::eip {
namespace {

/// An unconnected message has at most 504 bytes; the rest is room for its items.
constexpr std::size_t kLargestPayload = 600;
constexpr std::uint16_t kProtocolVersion = 1;
constexpr std::uint8_t kOperational = 3;
/// Explicit messages over TCP, and cyclic data over UDP.
constexpr std::uint16_t kCapabilities = 0x0120;

enum class Command : std::uint16_t {
  Nop = 0x00,
  ListServices = 0x04,
  ListIdentity = 0x63,
  ListInterfaces = 0x64,
  RegisterSession = 0x65,
  UnregisterSession = 0x66,
  SendRequest = 0x6F,
};

enum class FrameStatus : std::uint32_t {
  Success = 0x00,
  InvalidCommand = 0x01,
  IncorrectData = 0x03,
  InvalidSession = 0x64,
  InvalidLength = 0x65,
  UnsupportedVersion = 0x69,
};

struct Frame {
  explicit Frame(ByteView bytes) {
    Reader fields(bytes);
    command = Command{fields.u16()};
    const std::size_t payload_size = fields.u16();
    session = fields.u32();
    const bool has_status = fields.u32() != 0;
    context = fields.take(8);
    const bool has_options = fields.u32() != 0;
    payload = fields.take(payload_size);
    is_request = fields.finished() && !has_status && !has_options;
  }

  Bytes reply(FrameStatus status, ByteView data = {}) const {
    return Writer().u16(command).u16(data.size()).u32(session).u32(status).append(context).u32(0).append(data).bytes();
  }

  Command command;
  std::uint32_t session;
  ByteView context;  ///< The sender's own, which goes back as it came.
  ByteView payload;
  bool is_request;  ///< Anything else is passed over in silence.
};

Bytes identity_list(const Device& device, Ipv4Address own_address) {
  BigEndianWriter socket_address;
  socket_address.u16(AF_INET).u16(kEncapsulationPort).append(own_address).u32(0).u32(0);
  Writer item;
  item.u16(kProtocolVersion).append(socket_address.bytes()).append(device.identity()).u8(kOperational);
  return encode_items({{ItemType::Identity, item.bytes()}});
}

Bytes service_list() {
  constexpr std::uint8_t kName[16] = "Communications";
  return encode_items({{ItemType::Services, Writer().u16(kProtocolVersion).u16(kCapabilities).append(kName).bytes()}});
}

/// The commands that need no session. Their requests are empty, which keeps two adapters from answering each other.
std::optional<Bytes> answer_list_command(const Device& device, const Frame& frame, Ipv4Address own_address) {
  if (!frame.payload.empty()) return std::nullopt;
  switch (frame.command) {
    case Command::ListIdentity: return frame.reply(FrameStatus::Success, identity_list(device, own_address));
    case Command::ListServices: return frame.reply(FrameStatus::Success, service_list());
    case Command::ListInterfaces: return frame.reply(FrameStatus::Success, encode_items({}));
    default: return std::nullopt;
  }
}

Bytes register_session(Session& session, Frame frame) {
  Reader fields(frame.payload);
  const bool supported = fields.u16() == kProtocolVersion;
  fields.skip(2);
  const Bytes own_version = Writer().u16(kProtocolVersion).u16(0).bytes();
  if (!fields.finished()) return frame.reply(FrameStatus::InvalidLength);
  if (!supported) return frame.reply(FrameStatus::UnsupportedVersion, own_version);
  if (std::exchange(session.registered, true)) return frame.reply(FrameStatus::InvalidCommand);
  frame.session = session.handle;
  return frame.reply(FrameStatus::Success, own_version);
}

/// A scanner may name another port for the produced data. Its address is always that of the session.
std::uint16_t produced_data_port(std::span<const Item> items) {
  const auto item = std::ranges::find(items, ItemType::ProducedDataAddress, &Item::type);
  if (item == items.end()) return kIoPort;
  BigEndianReader socket_address(item->data);
  socket_address.skip(2);
  return socket_address.u16();
}

Bytes send_request(const Session& session, Device& device, const Frame& frame, std::uint64_t now_us) {
  if (!session.registered || frame.session != session.handle) return frame.reply(FrameStatus::InvalidSession);
  Reader fields(frame.payload);
  fields.skip(4 + 2);  // Interface and time-out.
  const std::vector<Item> items = parse_items(fields.rest());
  if (items.size() < 2 || items[0].type != ItemType::NullAddress || items[1].type != ItemType::UnconnectedData) {
    return frame.reply(FrameStatus::IncorrectData);
  }
  const Bytes reply = device.answer(items[1].data, {session.scanner, produced_data_port(items)}, now_us);
  const Bytes reply_items = encode_items({{ItemType::NullAddress, {}}, {ItemType::UnconnectedData, reply}});
  return frame.reply(FrameStatus::Success, Writer().u32(0).u16(0).append(reply_items).bytes());
}

}  // namespace

std::optional<std::size_t> frame_size(ByteView header) {
  Reader fields(header);
  fields.skip(2);
  const std::size_t payload_size = fields.u16();
  return payload_size <= kLargestPayload ? std::optional(kFrameHeaderSize + payload_size) : std::nullopt;
}

Bytes answer_discovery(const Device& device, ByteView datagram, Ipv4Address own_address) {
  const Frame frame(datagram);
  return frame.is_request ? answer_list_command(device, frame, own_address).value_or(Bytes()) : Bytes();
}

std::optional<Bytes> Session::answer(Device& device, ByteView bytes, std::uint64_t now_us) {
  const Frame frame(bytes);
  if (!frame.is_request) return Bytes();
  switch (frame.command) {
    case Command::Nop: return Bytes();
    case Command::RegisterSession: return register_session(*this, frame);
    case Command::UnregisterSession: return std::nullopt;
    case Command::SendRequest: return send_request(*this, device, frame, now_us);
    default: return answer_list_command(device, frame, own_address).value_or(frame.reply(FrameStatus::InvalidCommand));
  }
}

}  // namespace tesmar::eip
