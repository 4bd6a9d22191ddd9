#include "rpc/frame.h"

namespace {

constexpr std::uint32_t kReflectedPolynomial = 0xEDB88320;

constexpr auto crc32table = [] {
  std::array<std::uint32_t, 256> table{};
  for (std::uint32_t byte = 0; byte < table.size(); ++byte) {
    std::uint32_t entry = byte;
    for (int bit = 0; bit < 8; ++bit) entry = (entry >> 1) ^ ((entry & 1) ? kReflectedPolynomial : 0);
    table[byte] = entry;
  }
  return table;
}();

std::uint32_t checksum_of(const Rpc_Buffer& message) {
  rpc_frame header = message.header;
  header.checksum = 0;
  return get_crc32(std::as_bytes(std::span(&header, 1))) + get_crc32(message.payload());
}

}  // namespace

std::uint32_t get_crc32(std::span<const std::byte> bytes) {
  std::uint32_t sum = 0;
  for (const std::byte byte : bytes) sum += crc32table[std::to_integer<std::size_t>(byte)];
  return sum;
}

void Rpc_Buffer::seal(std::int32_t function_id, std::size_t payload_size, bool ok) {
  header = {.length = static_cast<std::uint32_t>(sizeof header + payload_size),
            .function_id = function_id,
            .ok = ok,
            .version = kRpcVersion};
  header.checksum = checksum_of(*this);
}

bool Rpc_Buffer::checksum_is_valid() const { return header.checksum == checksum_of(*this); }
