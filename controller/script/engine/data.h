// The variables of robot programs as the pendant and the register map see them. Indexes count
// from 0; one out of range is refused without a message.
//
// The setters are refused while the foreground runs, unless they say otherwise. Changing a point,
// a frame or a load discards the rest of an interrupted motion, whose targets may be stale.
// A setter of a global table refuses, and says why, a value that its file would not read back at
// the next start: a number that is not finite, a text with a line break, a NUL or a control
// character in it, or longer than its field. The table then keeps what it held.
// Every function but se_copy_USER takes the engine lock (see engine.h).
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include "controller/script/engine/file_formats.h"
#include "controller/script/engine/variables.h"

namespace tesmar {

// Global values.

std::array<std::uint8_t, kGlobalCount> se_data_get_all_B();
std::array<std::int32_t, kGlobalCount> se_data_get_all_I();
std::array<double, kGlobalCount> se_data_get_all_D();

/// Fill `out` with the values from `start` on.
bool se_data_get_multi_B(std::span<std::uint8_t> out, int start);
bool se_data_get_multi_I(std::span<std::int32_t> out, int start);
bool se_data_get_multi_D(std::span<double> out, int start);

/// For the register map: allowed while running, but not before the data has been loaded. The values
/// are stored as they are, without a message.
bool se_data_set_multi_B(int start, std::span<const std::uint8_t> values);
bool se_data_set_multi_I(int start, std::span<const std::int32_t> values);
bool se_data_set_multi_D(int start, std::span<const double> values);

/// For a caller that answers whether a change is stored, as the pendant's calls do: writes the table's file now if
/// it has changes, and tells whether the file holds them. A failure is reported, and the change stays in force and
/// is written with the next periodic save. Not while the engine lock is held.
bool se_data_save(DataFile file);

bool se_data_set_B(int index, bool value);
bool se_data_set_I(int index, std::int32_t value);
bool se_data_set_D(int index, double value);

std::optional<rpc_se_point> se_data_get_P(int index);
bool se_data_set_P(int index, const rpc_se_point& point);

std::optional<se_string> se_data_get_S(int index);
bool se_data_set_S(int index, std::string_view text);

/// Seconds. Index -1 reads as 0.
std::array<double, kClockCount> se_data_get_all_CLOCK();
std::optional<double> se_data_get_CLOCK(int index);
bool se_data_set_CLOCK(int index, double seconds);

/// Clears B, I, D, P, S and the clocks.
bool se_data_reset_global_vars();

// Tools, user frames and loads. The getters take kNoFrame for the all-zero record.

std::array<rpc_se_tool, kFrameCount> se_data_get_all_TOOL();
std::array<rpc_se_user, kFrameCount> se_data_get_all_USER();
std::array<rpc_se_load, kFrameCount> se_data_get_all_LOAD();

std::optional<rpc_se_tool> se_data_get_TOOL(int index);
std::optional<rpc_se_user> se_data_get_USER(int index);
std::optional<rpc_se_load> se_data_get_LOAD(int index);

/// se_data_get_USER for the real-time thread and for code that holds a package's mutex: it reads a
/// copy of the table, under a mutex of its own that is held for nothing else.
std::optional<rpc_se_user> se_copy_USER(int index);

bool se_data_set_TOOL(int index, const rpc_se_tool& tool);
bool se_data_set_USER(int index, const rpc_se_user& user);
bool se_data_set_LOAD(int index, const rpc_se_load& load);

/// The active index, or kNoFrame.
int se_data_get_active_TOOL();
int se_data_get_active_USER();
int se_data_get_active_LOAD();

/// The active record.
rpc_se_tool se_data_get_active_TOOL2();
rpc_se_user se_data_get_active_USER2();
rpc_se_load se_data_get_active_LOAD2();

/// Allowed while running; kNoFrame selects none.
bool se_data_set_active_TOOL(int index);
bool se_data_set_active_USER(int index);
bool se_data_set_active_LOAD(int index);

/// Clears all tools, user frames and loads. The active indexes stay.
bool se_data_reset_robot_vars();

// Local values of the foreground's current frame; refused while no program is open.

std::optional<std::array<std::uint8_t, kLocalCount>> se_data_get_all_LB();
std::optional<std::array<std::int32_t, kLocalCount>> se_data_get_all_LI();
std::optional<std::array<double, kLocalCount>> se_data_get_all_LD();

bool se_data_get_multi_LB(std::span<std::uint8_t> out, int start);
bool se_data_get_multi_LI(std::span<std::int32_t> out, int start);
bool se_data_get_multi_LD(std::span<double> out, int start);

bool se_data_set_LB(int index, bool value);
bool se_data_set_LI(int index, std::int32_t value);
bool se_data_set_LD(int index, double value);

std::optional<rpc_se_point> se_data_get_LP(int index);
bool se_data_set_LP(int index, const rpc_se_point& point);

std::optional<se_string> se_data_get_LS(int index);
bool se_data_set_LS(int index, std::string_view text);

}  // namespace tesmar
