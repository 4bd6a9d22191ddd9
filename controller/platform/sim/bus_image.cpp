#include "controller/platform/sim/bus_image.h"

#include <algorithm>

namespace tesmar::platform::sim::bus {

using ethercat::Direction;

bool ProcessImage::lay_out(const ethercat::PdoLayout& layout) {
  entries_.clear();
  areas_.clear();
  std::size_t input_bytes = 0;
  std::size_t output_bytes = 0;
  for (const ethercat::SyncManager& manager : layout) {
    std::size_t& used = manager.direction == Direction::Input ? input_bytes : output_bytes;
    std::size_t bit = used * 8;
    for (const ethercat::Pdo& pdo : manager.pdos) {
      for (const ethercat::PdoEntry& entry : pdo.entries) {
        if (entry.object.index != 0) entries_.push_back({entry.object, {manager.direction, bit, entry.bits}});
        bit += entry.bits;
      }
    }
    const std::size_t end = (bit + 7) / 8;
    areas_.push_back({manager.direction, used, end - used});
    used = end;
  }
  return input_bytes <= inputs_.size() && output_bytes <= outputs_.size();
}

std::optional<ProcessImage::Field> ProcessImage::find(ethercat::Object object) const {
  const auto entry = std::ranges::find(entries_, object, &Entry::object);
  if (entry == entries_.end()) return std::nullopt;
  return entry->field;
}

const ProcessImage::Area& ProcessImage::area_of(const Field& field) const {
  return *std::ranges::find_if(areas_, [&](const Area& area) {
    return area.direction == field.direction && field.first_bit / 8 < area.first_byte + area.size;
  });
}

std::span<std::uint8_t> ProcessImage::bytes(const Area& area) {
  return std::span(side(area.direction)).subspan(area.first_byte, area.size);
}

std::uint32_t ProcessImage::read(const Field& field) const {
  const Bytes& bytes = field.direction == Direction::Input ? inputs_ : outputs_;
  std::uint64_t window = 0;
  for (std::size_t byte = (field.first_bit + field.bits + 7) / 8; byte-- > field.first_bit / 8;) {
    window = window << 8 | bytes.at(byte);
  }
  return static_cast<std::uint32_t>(window >> field.first_bit % 8 & ((std::uint64_t{1} << field.bits) - 1));
}

void ProcessImage::write(const Field& field, std::uint32_t value) {
  Bytes& bytes = side(field.direction);
  std::uint64_t mask = ((std::uint64_t{1} << field.bits) - 1) << field.first_bit % 8;
  std::uint64_t window = std::uint64_t{value} << field.first_bit % 8;
  for (std::size_t byte = field.first_bit / 8; mask != 0; ++byte, mask >>= 8, window >>= 8) {
    bytes.at(byte) = static_cast<std::uint8_t>((bytes.at(byte) & ~mask) | (window & mask));
  }
}

ProcessImage::Bytes& ProcessImage::side(Direction direction) {
  return direction == Direction::Input ? inputs_ : outputs_;
}

}  // namespace tesmar::platform::sim::bus
