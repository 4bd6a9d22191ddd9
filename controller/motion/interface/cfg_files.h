// The formats of the motion module's files; docs/motion.md describes them. Not for the real-time
// thread, and not for use outside this folder.
//
// A loader gives nothing for a file that does not parse, and the defaults for what a file lacks.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "controller/motion/mot_cfg.h"

namespace tesmar {

/// Nothing without the file, too.
std::optional<mot_cfg> load_cfg_file(std::string_view path);
bool save_cfg_file(std::string_view path, const mot_cfg& cfg);

/// The link lengths have a file of their own as well, which stays with the arm when the settings are
/// reset or restored from another robot. It counts only for a robot of its type.
void apply_calibration_file(std::string_view path, mot_cfg_robot& robot);
bool save_calibration_file(std::string_view path, const mot_cfg_robot& robot);

std::optional<mot_motor_zero> load_motor_zero_file(std::string_view path);
bool save_motor_zero_file(std::string_view path, const mot_motor_zero& zero);

std::optional<mot_compensation> load_compensation_file(std::string_view path);
bool save_compensation_file(std::string_view path, const mot_compensation& table);

/// The key of a value that is not finite, as motion.yml would have it.
std::optional<std::string> find_non_finite_key(const mot_cfg& cfg);

}  // namespace tesmar
