/// The stamping package's file. Plain functions of their arguments that block on the disk: not for the real-time
/// thread.
#pragma once

#include <optional>
#include <string_view>

#include "controller/core/files.h"

#include "rpc/stamping.h"

namespace tesmar {

inline constexpr auto kStampConfigPath = kConfigFolder + "stamp.yml";

/// All zero but for work mode 2.
rpc_stamp_cfg_t stamp_default_config();

/// Nothing when the file is missing or does not parse; keys that it lacks keep their defaults.
std::optional<rpc_stamp_cfg_t> stamp_load_config(std::string_view path);
/// When it fails, it says so and the old file stands.
bool stamp_save_config(std::string_view path, const rpc_stamp_cfg_t& cfg);

}  // namespace tesmar
