/// Touch-sense search: 64 search definitions and, for each, 16 data sets that hold a reference pose and the pose that
/// the latest search found. The instructions that search and turn the data sets into offsets are in ss_instructions.h
/// and ss_offsets.h.
///
/// Any thread may call. One mutex guards the tables and is held for copies only, never across a file; it is taken
/// inside the interpreter's. Searches and data sets count from 0 here, from 1 in programs and files.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "controller/core/files.h"
#include "controller/motion/mot_cfg.h"
#include "rpc/search.h"

namespace tesmar {

inline constexpr auto kSsConfigPath = kConfigFolder + "search_cfg.yml";
inline constexpr auto kSsDataPrefix = kConfigFolder + "search_data";

/// Clears the tables. The files are read by `ss_restore`, once the programs are loaded.
bool ss_init(std::string_view cfg_path = kSsConfigPath, std::string_view data_prefix = kSsDataPrefix);
/// Adds the search and offset instructions to the interpreter.
bool ss_open();

/// The definitions, then every search's data sets. A missing file leaves its part as it is.
void ss_restore();

/// A missing file is no failure and changes nothing. One that does not parse changes nothing either.
bool ss_load_cfg();
bool ss_save_cfg();
bool ss_load_data(int search);
bool ss_save_data(int search);
/// "<prefix><search + 1>.dat".
std::string ss_data_path(int search);

std::optional<rpc_sensor_search_cfg> ss_get_cfg(int search);
/// Checks the definition and stores it without saving. False, with the offending field logged, for a bad one.
bool ss_set_cfg(int search, const rpc_sensor_search_cfg& cfg);

std::optional<rpc_sensor_search_data_t> ss_get_data(int search, int set);
bool ss_set_data(int search, int set, const rpc_sensor_search_data_t& data);
std::optional<rpc_sensor_search_all_data> ss_get_all_data(int search);
/// Empties the 16 data sets without saving.
bool ss_reset_all_data(int search);

// These check, save, and only then put in force (Keeping::SavedFirst): true once the change is in force and on disk.
bool ss_keep_cfg(int search, const rpc_sensor_search_cfg& cfg);
bool ss_keep_data(int search, int set, const rpc_sensor_search_data_t& data);
bool ss_keep_reset_all_data(int search);

/// Records a found pose in the world (metres, radians). The first one of an empty data set also becomes its reference.
/// The data sets are written to the search's file before they are in force: false, with the message, and the data as
/// they were, when the file cannot be written.
bool ss_update_data(int search, int set, const mot_pose& pose);

}  // namespace tesmar
