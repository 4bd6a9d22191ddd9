#include "controller/packages/recplay/record_file.h"

#include <algorithm>
#include <string>

#include "controller/core/compression.h"
#include "controller/core/files.h"
#include "controller/core/line_values.h"
#include "controller/core/text.h"
#include "rpc/recplay.h"

namespace tesmar {
namespace {

constexpr std::size_t kMemoSize = sizeof(rpc_memo);
/// Well above what LZO makes of an image that does not compress at all.
constexpr std::size_t kLongestBlock = 2 * sizeof(RecordImage);

std::string name_of(int slot) { return std::to_string(slot) + ".rec"; }

bool write_file(int slot, const rpc_memo& memo, std::string_view block) {
  return save_file(record_path(slot), std::string(memo.bytes.begin(), memo.bytes.end()).append(block));
}

std::optional<std::string> read_block(int slot) { return read_part(record_path(slot), kMemoSize, kLongestBlock); }

}  // namespace

std::string record_path(int slot) { return kProgramFolder + name_of(slot); }

std::optional<int> record_slot_of(std::string_view file_name) {
  for (int slot = 1; slot <= static_cast<int>(kRpcRecordSlots); ++slot) {
    if (file_name == name_of(slot)) return slot;
  }
  return std::nullopt;
}

// The memo fills its 48 bytes where it has no NUL, as it was written.
rpc_memo read_record_memo(int slot) {
  return rpc_memo::whole(field_text(read_part(record_path(slot), 0, kMemoSize).value_or("")));
}

bool write_record_memo(int slot, const rpc_memo& memo) {
  if (sys_file_get_size(record_path(slot)) <= kMemoSize) return write_file(slot, memo, "");
  const std::optional<std::string> block = read_block(slot);
  return block && write_file(slot, memo, *block);
}

bool read_record(int slot, rpc_memo& memo, RecordImage& image) {
  const std::span<std::byte> bytes = rpc_writable_bytes(image);
  std::ranges::fill(bytes, std::byte{});
  memo = {};
  const std::string path = record_path(slot);
  const platform::KeptFile file = platform::read_kept_file(path, kMemoSize + kLongestBlock);
  report_unreadable(path, file);
  if (file.status == platform::KeptFile::Status::Missing) return true;
  if (file.status != platform::KeptFile::Status::Read) return false;
  const std::string_view content = file.content;
  memo = rpc_memo::whole(field_text(content.substr(0, kMemoSize)));
  if (content.size() <= kMemoSize) return true;
  const std::optional<std::size_t> unpacked =
      sys_decompress(std::as_bytes(std::span(content.substr(kMemoSize))), bytes);
  const char* fault = unpacked != bytes.size() ? "its recording does not unpack into a whole one"
                      : image.header.count < 0 || image.header.count > kMostRecordSamples
                          ? "its recording counts an impossible number of samples"
                          : nullptr;
  if (!fault) return true;
  report_damaged(path, file, fault);
  return false;
}

bool write_record(int slot, const rpc_memo& memo, const RecordImage& image) {
  const std::optional<std::string> block = sys_compress(rpc_bytes(image));
  return block && write_file(slot, memo, *block);
}

}  // namespace tesmar
