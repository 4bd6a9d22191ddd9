/// The RPC as a stranger would write it from docs/rpc.md: bytes at literal offsets, and none of the declarations in
/// rpc/. A mistake in those would go unseen between the two programs, which share them.
#pragma once

#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <iosfwd>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "controller/platform/file_descriptor.h"

namespace tesmar::test {

/// Zeros, with values put at offsets. Reaching beyond the end throws.
struct Payload {
  std::string bytes;

  Payload(std::size_t size = 0, char fill = 0) : bytes(size, fill) {}
  std::size_t size() const { return bytes.size(); }

  template <class T>
  Payload& put(std::size_t offset, T value) {
    return text(offset, {reinterpret_cast<const char*>(&value), sizeof value});
  }
  Payload& doubles(std::size_t offset, std::initializer_list<double> values) {
    return text(offset, {reinterpret_cast<const char*>(values.begin()), values.size() * sizeof(double)});
  }
  Payload& text(std::size_t offset, std::string_view text) {
    check(offset + text.size());
    text.copy(bytes.data() + offset, text.size());
    return *this;
  }

  template <class T>
  T get(std::size_t offset) const {
    check(offset + sizeof(T));
    T value;
    std::memcpy(&value, bytes.data() + offset, sizeof value);
    return value;
  }
  std::int32_t i32(std::size_t offset = 0) const { return get<std::int32_t>(offset); }
  std::int64_t i64(std::size_t offset = 0) const { return get<std::int64_t>(offset); }
  double f64(std::size_t offset = 0) const { return get<double>(offset); }
  /// Up to the next NUL.
  std::string text_at(std::size_t offset) const { return bytes.substr(offset).c_str(); }

  bool operator==(const Payload&) const = default;

 private:
  void check(std::size_t end) const {
    if (end > size()) throw std::out_of_range("a payload of " + std::to_string(size()) + " bytes is too short");
  }
};

/// For failed expectations: the size, and the bytes that are not 0.
void PrintTo(const Payload& payload, std::ostream* out);

struct RawFrame {
  std::int32_t id = 0;
  Payload payload;
  std::uint32_t status = kSuccess;

  static constexpr std::uint32_t kSuccess = 0x00050101, kError = 0x00050100;

  /// With its header.
  std::string bytes() const;
};

/// Either end of a connection on loopback. Its waits have a generous limit, after which they fail.
class RawConnection {
 public:
  explicit RawConnection(std::uint16_t port);
  explicit RawConnection(FileDescriptor socket);

  bool connected() const { return static_cast<bool>(socket_); }
  bool send(std::string_view bytes);
  bool has_input() const;
  /// Exactly so many bytes. False when the peer has closed.
  bool read(char* data, std::size_t size);
  /// Nothing when the peer has closed. Throws for a wrong checksum.
  std::optional<RawFrame> receive();
  void close() { socket_.close(); }

  /// Nothing for the error response. Throws when there is no response, or one to another function.
  std::optional<Payload> ask(std::int32_t id, const Payload& payload = {});
  /// Throws for the error response too.
  Payload call(std::int32_t id, const Payload& payload = {});

 private:
  FileDescriptor socket_;
};

}  // namespace tesmar::test
