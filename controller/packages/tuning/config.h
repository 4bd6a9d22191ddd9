/// The tuning configuration: whether a run may use it, and reading autotune.yml.
#pragma once

#include <optional>
#include <string_view>

#include "controller/core/files.h"
#include "controller/motion/mot_common.h"
#include "rpc/autotune.h"

namespace tesmar {

inline constexpr auto kAutoTuneConfigPath = kConfigFolder + "autotune.yml";

/// Logs the first fault that it finds. All six joints count, whether the robot has them or not.
bool check_tuning_cfg(const rpc_autotune_cfg& cfg, const mot_common& common);

/// Nothing when the file is missing or does not parse.
std::optional<rpc_autotune_cfg> auto_tune_load_cfg();
/// What the start reads from the file at `path`, when it would use it whole; nothing when it would not.
std::optional<rpc_autotune_cfg> auto_tune_load_whole_cfg(std::string_view path);
/// Whether autotune.yml, written with this configuration, reads back at the next start (`yaml::reads_back`); the save
/// checks it.
bool tuning_cfg_reads_back(const rpc_autotune_cfg& cfg);

}  // namespace tesmar
