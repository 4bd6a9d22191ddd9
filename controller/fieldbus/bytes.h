/// Taking packets apart and putting them together, in either byte order.
#pragma once

#include <bit>
#include <concepts>
#include <cstdint>
#include <span>
#include <vector>

namespace tesmar {

using Bytes = std::vector<std::uint8_t>;
using ByteView = std::span<const std::uint8_t>;

/// Never reads past its packet: what is not there reads as zeros or as an empty view, and `ok` is false from then on.
/// A parser can so read a run of fields and test once.
template <std::endian Order>
class ByteReader {
 public:
  explicit ByteReader(ByteView packet) : rest_(packet) {}

  ByteView take(std::size_t size) {
    if (size > rest_.size()) {
      ok_ = false;
      rest_ = {};
      return {};
    }
    const ByteView taken = rest_.first(size);
    rest_ = rest_.subspan(size);
    return taken;
  }
  void skip(std::size_t size) { take(size); }

  std::uint8_t u8() { return static_cast<std::uint8_t>(number(1)); }
  std::uint16_t u16() { return static_cast<std::uint16_t>(number(2)); }
  std::uint32_t u24() { return number(3); }
  std::uint32_t u32() { return number(4); }

  ByteView rest() const { return rest_; }
  bool ok() const { return ok_; }
  /// All of the packet has been read, and no more.
  bool finished() const { return ok_ && rest_.empty(); }

 private:
  std::uint32_t number(std::size_t size) {
    const ByteView bytes = take(size);
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
      value = value << 8 | bytes[Order == std::endian::big ? i : bytes.size() - 1 - i];
    }
    return value;
  }

  ByteView rest_;
  bool ok_ = true;
};

/// Takes integers and enumerators, and keeps as many of their low bytes as the field has.
template <std::endian Order>
class ByteWriter {
 public:
  ByteWriter& u8(auto value) { return number(static_cast<std::uint32_t>(value), 1); }
  ByteWriter& u16(auto value) { return number(static_cast<std::uint32_t>(value), 2); }
  ByteWriter& u32(auto value) { return number(static_cast<std::uint32_t>(value), 4); }
  ByteWriter& append(ByteView bytes) {
    for (const std::uint8_t byte : bytes) bytes_.push_back(byte);
    return *this;
  }

  const Bytes& bytes() const { return bytes_; }
  std::size_t size() const { return bytes_.size(); }

 private:
  ByteWriter& number(std::uint32_t value, std::size_t size) {
    for (std::size_t i = 0; i < size; ++i) {
      bytes_.push_back(static_cast<std::uint8_t>(value >> 8 * (Order == std::endian::big ? size - 1 - i : i)));
    }
    return *this;
  }

  Bytes bytes_;
};

using BigEndianReader = ByteReader<std::endian::big>;
using BigEndianWriter = ByteWriter<std::endian::big>;
using LittleEndianReader = ByteReader<std::endian::little>;
using LittleEndianWriter = ByteWriter<std::endian::little>;

}  // namespace tesmar
