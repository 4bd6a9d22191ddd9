/// A record and its file, "<slot>.rec" among the programs: 48 bytes of memo, then the whole image compressed with
/// LZO1X-1. A file may also hold the memo alone. The functions block and allocate, and take no lock. A whole record is
/// read through the one path for kept files (`platform/kept_file.h`).
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "rpc/function.h"

namespace tesmar {

inline constexpr int kMostRecordSamples = 60'000;

/// The robot's joints, or x, y, z, roll, pitch, yaw. Metres and radians.
using RecordValues = std::array<double, 6>;

/// A record byte by byte as it is compressed.
struct RecordImage {
  struct Header {
    std::int32_t count = 0;
    std::int32_t period_ms = 0;
    std::int8_t holds_poses = 0;  ///< Recording always takes joints.
    std::int8_t guidance_mode = 0;
    std::int8_t unsmoothed = 0;
    rpc_unused<5> reserved{};
  };
  struct Sample {
    RecordValues values{};
    rpc_unused<16> reserved{};
  };

  Header header;
  std::array<Sample, kMostRecordSamples> samples;
};
static_assert(sizeof(RecordImage) == 3'840'016);

/// The file of a slot, among the programs.
std::string record_path(int slot);

/// The slot whose file it is, when it is one's own name in the program folder.
std::optional<int> record_slot_of(std::string_view file_name);

/// Empty when there is no file.
rpc_memo read_record_memo(int slot);
/// Leaves the rest of the file as it is.
bool write_record_memo(int slot, const rpc_memo& memo);

/// The file's memo and its record; without a file, or with a memo alone, an empty record. False for a file that stands
/// there but cannot be used, which is named, and kept as ".bad" or set aside: one that cannot be read, over its bound,
/// whose record does not unpack into a whole image, or whose count is impossible. `memo` and `image` are then spoilt.
bool read_record(int slot, rpc_memo& memo, RecordImage& image);
bool write_record(int slot, const rpc_memo& memo, const RecordImage& image);

}  // namespace tesmar
