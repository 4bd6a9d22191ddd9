/// The seam-tracking package's three files. Plain functions of their arguments that block on the disk: not for the
/// real-time thread.
///
/// Items fill their table by position, and a writer numbers them by it. When a writer fails, it says so and the old
/// file stands.
#pragma once

#include <span>
#include <string_view>

#include "controller/core/files.h"

#include "rpc/seam_tracking.h"

namespace tesmar {

inline constexpr auto kStSensorPath = kConfigFolder + "sensordata.yml";
inline constexpr auto kStTrackPath = kConfigFolder + "sttrackdata.yml";
inline constexpr auto kStSearchPath = kConfigFolder + "stsearchdata.yml";

/// What a sensor has before any file: a time-out of 2 s and 30 samples a second.
rpc_st_sensordata_t st_default_sensordata();

/// Leaves the sensors that the file does not hold as they are. In those that it holds, a missing tool or user is -1.
bool st_load_sensordatas(std::string_view path, std::span<rpc_st_sensordata_t> table);
/// These two clear their table first.
bool st_load_trackdatas(std::string_view path, std::span<rpc_st_trackdata_t> table);
bool st_load_searchdatas(std::string_view path, std::span<rpc_st_searchdata_t> table);

bool st_save_sensordatas(std::string_view path, std::span<const rpc_st_sensordata_t> table);
bool st_save_trackdatas(std::string_view path, std::span<const rpc_st_trackdata_t> table);
bool st_save_searchdatas(std::string_view path, std::span<const rpc_st_searchdata_t> table);

}  // namespace tesmar
