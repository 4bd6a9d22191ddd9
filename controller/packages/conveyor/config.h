/// The conveyors' records: what makes one valid, and the file cnvtrack.yml. Plain functions; two touch the file.
#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "controller/core/files.h"
#include "controller/packages/conveyor/cnv_track.h"

namespace tesmar {

using cnvtrack_cfgs = std::array<cnvtrack_cfg, kConveyors>;

inline constexpr auto kCnvTrackConfigPath = kConfigFolder + "cnvtrack.yml";

/// The key of the first field that is out of range. Any record is valid while it is not active.
std::optional<std::string_view> find_invalid_field(const cnvtrack_cfg& cfg);

/// Nothing when the file is missing or does not parse.
std::optional<cnvtrack_cfgs> read_cnvtrack_file();
/// The records of a file at `path` that the start would use whole; nothing when it would not, having said why.
std::optional<cnvtrack_cfgs> read_whole_cnvtrack_file(std::string_view path);
/// Whether the file, written with these records, reads back at the next start (`yaml::reads_back`); the save checks it.
bool cnvtrack_reads_back(const cnvtrack_cfgs& cfgs);
bool write_cnvtrack_file(const cnvtrack_cfgs& cfgs);

}  // namespace tesmar
