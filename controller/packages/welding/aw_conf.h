/// The package's six files. Plain functions of their arguments that block on the disk: not for the real-time thread.
///
/// A loader clears its destination first, so a missing file gives cleared values, not the defaults. A writer numbers
/// the items by their position; when it fails, it says so and the old file stands.
#pragma once

#include <span>
#include <string_view>

#include "controller/core/files.h"

#include "rpc/welding.h"

namespace tesmar {

inline constexpr auto kAwWelddataPath = kConfigFolder + "welddata.yml";
inline constexpr auto kAwWeavedataPath = kConfigFolder + "weavedata.yml";
inline constexpr auto kAwWeldersPath = kConfigFolder + "welder.yml";
inline constexpr auto kAwSystemModelsPath = kConfigFolder + "weldersys.yml";
inline constexpr auto kAwUserModelsPath = kConfigFolder + "welderusr.yml";
inline constexpr auto kAwOptionsPath = kConfigFolder + "aw.yml";

/// Everything that configures the package.
struct aw_shared_data_t {
  std::array<rpc_aw_welddata_t, kAwDataSets> welddata{};
  std::array<rpc_aw_weavedata_t, kAwDataSets> weavedata{};
  std::array<rpc_aw_welderdata_t, kAwActiveWelders> welders{};
  rpc_aw_welderdata_list_t models{};
  rpc_aw_system_config_t options{};
};

/// The defaults.
aw_shared_data_t aw_init_conf();
/// Has each file that aw_load_conf reads read so, on trial, before a client puts one in place.
void aw_add_conf_checkers();

/// Loads the files over `data`. Once one that the package needs has failed, those after it that do not exist leave
/// their part as it is: a controller that has saved nothing yet keeps its default welder.
void aw_load_conf(aw_shared_data_t& data);

bool aw_load_welddatas(std::string_view path, std::span<rpc_aw_welddata_t> table);
bool aw_save_welddatas(std::string_view path, std::span<const rpc_aw_welddata_t> table);

bool aw_load_weavedatas(std::string_view path, std::span<rpc_aw_weavedata_t> table);
bool aw_save_weavedatas(std::string_view path, std::span<const rpc_aw_weavedata_t> table);

/// Logs nothing of its own. The first four welders are given a type, a work mode, a link and a time-out if they lack
/// one.
bool aw_load_welderdatas(std::string_view path, std::span<rpc_aw_welderdata_t> table);
/// What the reader corrects in the first kAwActiveWelders records of a welder file: a type, mode or link of 0 or
/// below becomes the first, a timeout of 0 or below 1000 ms.
void aw_complete_welder(rpc_aw_welderdata_t& welder);
/// A welder's slave address as its file gives it back: the low 8 bits of `slave`, so that 300 is 44.
constexpr std::int32_t aw_slave_address(std::int32_t slave) { return slave & 0xFF; }
bool aw_save_welderdatas(std::string_view path, std::span<const rpc_aw_welderdata_t> table);

/// Cleared options have their three checks on.
bool aw_load_system_config(std::string_view path, rpc_aw_system_config_t& options);
bool aw_save_system_config(std::string_view path, const rpc_aw_system_config_t& options);

}  // namespace tesmar
