/// LZO1X-1 in bare blocks, without header or length. Any thread; not for the real-time cycles.
#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace tesmar {

std::optional<std::string> sys_compress(std::span<const std::byte> data);

/// The number of bytes produced; nothing for a damaged block or one that does not fit. Never writes beyond `output`.
std::optional<std::size_t> sys_decompress(std::span<const std::byte> block, std::span<std::byte> output);

/// The largest file that `sys_compress_file` takes: it holds the file and its block in memory at once. Far above any
/// log or recording that the controller writes.
inline constexpr std::size_t kCompressedFileBound = std::size_t{32} << 20;

/// False for a missing or empty source too. A source that cannot be read, or is larger than `kCompressedFileBound`, is
/// named with the reason and left as it is.
bool sys_compress_file(std::string_view source, std::string_view destination);

}  // namespace tesmar
