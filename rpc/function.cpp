#include "rpc/function.h"

std::span<const std::byte> rpc_unpack(std::span<const std::byte> payload, std::size_t minimum,
                                      std::span<std::byte> record) {
  const bool whole = payload.size() >= record.size();
  const auto rest = std::copy_n(payload.begin(), whole ? record.size() : minimum, record.begin());
  std::fill(rest, record.end(), std::byte{});
  return payload.last(whole ? payload.size() - record.size() : 0);
}
