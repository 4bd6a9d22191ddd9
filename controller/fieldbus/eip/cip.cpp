#include "controller/fieldbus/eip/cip.h"

namespace tesmar::eip {
namespace {

/// The two low bits of a logical segment give the width of its number.
enum class Segment : std::uint8_t {
  Class = 0x20,
  Instance = 0x24,
  ConnectionPoint = 0x2C,
  Attribute = 0x30,
  Key = 0x34,
  Data = 0x80,
};
constexpr std::uint8_t kWidthBits = 0x03;
constexpr std::uint8_t kKeyFormat = 4;
constexpr std::uint8_t kCompatibleBit = 0x80;

std::uint32_t read_number(Reader& segments, int width) {
  if (width == 0) return segments.u8();
  segments.skip(1);
  return width == 1 ? segments.u16() : segments.u32();
}

ElectronicKey read_key(Reader& segments) {
  ElectronicKey key{segments.u16(), segments.u16(), segments.u16(), segments.u8(), segments.u8()};
  key.accepts_compatible = (key.major_revision & kCompatibleBit) != 0;
  key.major_revision &= ~kCompatibleBit;
  return key;
}

}  // namespace

std::optional<Path> parse_path(ByteView bytes) {
  Path path;
  Reader segments(bytes);
  while (!segments.rest().empty()) {
    const std::uint8_t head = segments.u8();
    const int width = head & kWidthBits;
    switch (static_cast<Segment>(head - width)) {
      case Segment::Class: path.class_id = ClassId{read_number(segments, width)}; break;
      case Segment::Instance:
      case Segment::ConnectionPoint: path.instances.push_back(read_number(segments, width)); break;
      case Segment::Attribute: path.attribute = read_number(segments, width); break;
      case Segment::Key:
        if (segments.u8() != kKeyFormat) return std::nullopt;
        path.key = read_key(segments);
        break;
      case Segment::Data: path.data = segments.take(2U * segments.u8()); break;
      default: return std::nullopt;
    }
  }
  return segments.ok() ? std::optional(path) : std::nullopt;
}

std::vector<Item> parse_items(ByteView bytes) {
  Reader list(bytes);
  std::vector<Item> items;
  for (int count = list.u16(); count > 0 && list.ok(); --count) {
    const ItemType type{list.u16()};
    items.push_back({type, list.take(list.u16())});
  }
  return list.finished() ? items : std::vector<Item>();
}

Bytes encode_items(std::initializer_list<Item> items) {
  Writer list;
  list.u16(items.size());
  for (const Item& item : items) list.u16(item.type).u16(item.data.size()).append(item.data);
  return list.bytes();
}

}  // namespace tesmar::eip
