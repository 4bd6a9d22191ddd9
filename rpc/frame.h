/// The frame that carries every request and response between the pendant and the controller (docs/rpc.md).
#pragma once

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <span>

static_assert(std::endian::native == std::endian::little, "records are copied to and from the wire as they are");

inline constexpr std::uint16_t kRpcPort = 5555;
inline constexpr std::size_t kRpcMaxPayload = 0x20000;

struct rpc_version {
  std::uint8_t major{}, minor{};
};
inline constexpr rpc_version kRpcVersion{1, 5};

/// The header of a frame. The payload follows it directly.
struct rpc_frame {
  std::uint32_t length{};    ///< Of header and payload together.
  std::uint32_t checksum{};  ///< `get_crc32` of the whole frame, taken while this field is 0.
  std::int32_t function_id{};
  std::uint8_t ok{};  ///< 1 in requests and success responses, 0 in the error response.
  rpc_version version{};
  std::uint8_t reserved{};
};
static_assert(sizeof(rpc_frame) == 16 && offsetof(rpc_frame, ok) == 12);

/// The frame checksum: the wrapping sum of the CRC-32 table entries of the bytes. In spite of the name it is no CRC.
std::uint32_t get_crc32(std::span<const std::byte> bytes);

/// One message in memory, laid out as it travels.
struct Rpc_Buffer {
  rpc_frame header;
  std::array<std::byte, kRpcMaxPayload> area{};

  /// Whether the header announces a length that a frame can have.
  bool length_is_valid() const { return header.length >= sizeof header && header.length <= sizeof(Rpc_Buffer); }

  /// Fills in the header for the first `payload_size` bytes of `area`.
  void seal(std::int32_t function_id, std::size_t payload_size, bool ok = true);

  /// Room for the longest frame, to receive into.
  std::span<std::byte> storage() { return std::as_writable_bytes(std::span(this, 1)); }

  // These need a valid length.
  std::span<const std::byte> frame() const { return std::as_bytes(std::span(this, 1)).first(header.length); }
  std::span<const std::byte> payload() const { return frame().subspan(sizeof header); }
  bool checksum_is_valid() const;
};
static_assert(sizeof(Rpc_Buffer) == 0x20010);
