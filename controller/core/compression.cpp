#include "controller/core/compression.h"

#include <lzo/lzo1x.h>

#include <vector>

#include "controller/core/files.h"
#include "controller/core/line_values.h"
#include "controller/platform/kept_file.h"

namespace tesmar {
namespace {

bool sys_compress_init() {
  static const bool ready = lzo_init() == LZO_E_OK;
  return ready;
}

constexpr std::size_t worst_case_size(std::size_t size) { return size + size / 16 + 67; }

}  // namespace

std::optional<std::string> sys_compress(std::span<const std::byte> data) {
  std::vector<std::byte> dictionary(LZO1X_1_MEM_COMPRESS);
  std::string block(worst_case_size(data.size()), '\0');
  lzo_uint size = 0;
  if (!sys_compress_init() ||
      lzo1x_1_compress(reinterpret_cast<const lzo_byte*>(data.data()), data.size(),
                       reinterpret_cast<lzo_byte*>(block.data()), &size, dictionary.data()) != LZO_E_OK) {
    return std::nullopt;
  }
  block.resize(size);
  return block;
}

std::optional<std::size_t> sys_decompress(std::span<const std::byte> block, std::span<std::byte> output) {
  lzo_uint size = output.size();
  if (block.empty() || !sys_compress_init() ||
      lzo1x_decompress_safe(reinterpret_cast<const lzo_byte*>(block.data()), block.size(),
                            reinterpret_cast<lzo_byte*>(output.data()), &size, nullptr) != LZO_E_OK) {
    return std::nullopt;
  }
  return size;
}

bool sys_compress_file(std::string_view source, std::string_view destination) {
  // A client's file, which is not set aside as a kept one would be.
  const platform::KeptFile file = platform::read_kept_file(source, kCompressedFileBound, platform::Refused::Left);
  report_unreadable(source, file);
  if (file.status != platform::KeptFile::Status::Read || file.content.empty()) return false;
  const std::optional<std::string> block = sys_compress(std::as_bytes(std::span(file.content)));
  return block && save_file(destination, *block);
}

}  // namespace tesmar
