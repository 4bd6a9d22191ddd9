/// The file vision.yml: one line for each of the eight cameras.
#pragma once

#include <optional>
#include <string_view>

#include "controller/core/files.h"
#include "controller/packages/vision/vision.h"

namespace tesmar {

inline constexpr auto kVisionConfigPath = kConfigFolder + "vision.yml";

/// Nothing when the file is missing or does not parse.
std::optional<VisionSystemV2> read_vision_file();
/// What the start reads from the file at `path`, when it would use it whole; nothing when it would not.
std::optional<VisionSystemV2> read_whole_vision_file(std::string_view path);
/// Whether the file, written with these cameras, reads back at the next start (`yaml::reads_back`); the save checks it.
bool vision_reads_back(const VisionSystemV2& system);
bool write_vision_file(const VisionSystemV2& system);

}  // namespace tesmar
