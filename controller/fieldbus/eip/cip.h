/// What the objects of the EtherNet/IP adapter share: who the device is, paths, and replies. Plain values.
#pragma once

#include <optional>
#include <string_view>

#include "controller/core/socket.h"
#include "controller/fieldbus/bytes.h"

namespace tesmar::eip {

using Reader = LittleEndianReader;
using Writer = LittleEndianWriter;

/// Sessions over TCP; the list commands also over UDP.
inline constexpr std::uint16_t kEncapsulationPort = 44818;
/// Cyclic data, over UDP.
inline constexpr std::uint16_t kIoPort = 2222;

struct Endpoint {
  Ipv4Address address{};
  std::uint16_t port = 0;
};

struct Datagram {
  Endpoint peer;
  Bytes bytes;
};

/// Scanners are set up for these values and check them when they connect.
namespace identity {
inline constexpr std::uint16_t kVendor = 1;
inline constexpr std::uint16_t kDeviceType = 12;  ///< A communications adapter.
inline constexpr std::uint16_t kProductCode = 65001;
inline constexpr std::uint8_t kMajorRevision = 2;
inline constexpr std::uint8_t kMinorRevision = 3;
inline constexpr std::uint32_t kSerialNumber = 20220820;
inline constexpr std::string_view kProductName = "OpENer PC";
}  // namespace identity

enum class ClassId : std::uint32_t { Identity = 1, Assembly = 4, ConnectionManager = 6 };

enum class Status : std::uint8_t {
  Success = 0x00,
  ConnectionFailure = 0x01,
  PathSegmentError = 0x04,
  PathUnknown = 0x05,
  ServiceNotSupported = 0x08,
  StateConflict = 0x0C,
  NotSettable = 0x0E,
  PrivilegeViolation = 0x0F,
  NotEnoughData = 0x13,
  AttributeNotSupported = 0x14,
  TooMuchData = 0x15,
  InvalidParameter = 0x20,
};

struct Reply {
  Status status = Status::Success;
  std::optional<std::uint16_t> extended_status{};
  Bytes data{};
};

/// What a scanner expects the device to be. A field of 0 matches anything.
struct ElectronicKey {
  std::uint16_t vendor = 0, device_type = 0, product_code = 0;
  std::uint8_t major_revision = 0, minor_revision = 0;
  bool accepts_compatible = false;  ///< A later minor revision will do.
};

struct Path {
  ElectronicKey key;
  ClassId class_id{};
  std::vector<std::uint32_t> instances;  ///< And connection points, in the order of the path.
  std::uint32_t attribute = 0;
  ByteView data;  ///< The configuration that comes with a connection.
};

/// Nothing for a path that is cut short or has a segment that a device without ports cannot follow.
std::optional<Path> parse_path(ByteView bytes);

/// The items in which messages and cyclic data travel.
enum class ItemType : std::uint16_t {
  NullAddress = 0x0000,
  Identity = 0x000C,
  ConnectedData = 0x00B1,
  UnconnectedData = 0x00B2,
  Services = 0x0100,
  ProducedDataAddress = 0x8001,
  SequencedAddress = 0x8002,
};

struct Item {
  ItemType type;
  ByteView data;
};

/// Empty unless the bytes are a whole list.
std::vector<Item> parse_items(ByteView bytes);
Bytes encode_items(std::initializer_list<Item> items);

}  // namespace tesmar::eip
