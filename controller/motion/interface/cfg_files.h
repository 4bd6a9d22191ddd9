// The formats of the motion module's files; docs/motion.md describes them. Not for the real-time
// thread, and not for use outside this folder.
//
// A loader gives nothing for a file that does not parse, and the defaults for what a file lacks. Where a file describes
// the robot, a value that is not used because it is not one of its key's leaves nothing too, and the file is kept as
// ".bad" as one that does not parse is. There every value must be read as written: what another file's reader takes
// leniently ("12.5" for an integer, "3 mm") is refused.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "controller/motion/mot_cfg.h"

namespace tesmar {

// The ranges of motion.yml's keys that have one of their own. An axis that is not in use has 0 for each, and the
// shortest acceleration time and the fewest encoder bits hold only for those in use.
inline constexpr double kShortestAccTime = 0.001;  ///< s
inline constexpr double kLongestAccTime = 1;       ///< s
inline constexpr double kLongestServoDelay = 1;    ///< s
inline constexpr int kHighestNode = 31;
inline constexpr int kMostEncoderBits = 31;

/// What a file gave: nothing where it gives nothing. `reported` where it was not used whole, and has been named and
/// kept as ".bad" for it already: a check that then refuses what it gave says so by its own message alone, so that one
/// file has one report.
template <class Record>
struct LoadedFile {
  std::optional<Record> record;
  bool reported = false;
};

/// Nothing without the file, too. Only the sections of geometry, limits and transmission are robot.
LoadedFile<mot_cfg> load_cfg_file(std::string_view path);
bool save_cfg_file(std::string_view path, const mot_cfg& cfg);
/// Whether the two files that keep `cfg` would read it back at the next start (`yaml::record_reads_back`), for a
/// change before it is put in force; what they would not is reported.
bool cfg_reads_back(std::string_view path, std::string_view calibration_path, const mot_cfg& cfg);

/// What a calibration file did for a robot; the start takes the robot only where it was applied.
enum class Calibration {
  Applied,  ///< Or there is none to apply.
  Damaged,  ///< It stands there but gives nothing, which is named: it is no calibration of any robot.
  Refused,  ///< It holds a value that could not be used, which is named.
};

/// The link lengths have a file of their own as well, which stays with the arm when the settings are
/// reset or restored from another robot. It counts only for a robot of its type; an empty one, as a missing one,
/// counts for none.
Calibration apply_calibration_file(std::string_view path, mot_cfg_robot& robot);
/// Where there is no robot to apply it to: whether a robot of the type that the file names would take it, so that what
/// no robot could use is named all the same.
Calibration check_calibration_file(std::string_view path);
bool save_calibration_file(std::string_view path, const mot_cfg_robot& robot);

LoadedFile<mot_motor_zero> load_motor_zero_file(std::string_view path);
bool save_motor_zero_file(std::string_view path, const mot_motor_zero& zero);
bool motor_zero_reads_back(std::string_view path, const mot_motor_zero& zero);

LoadedFile<mot_compensation> load_compensation_file(std::string_view path);
bool save_compensation_file(std::string_view path, const mot_compensation& table);

/// The key of a value that is not finite, as motion.yml would have it.
std::optional<std::string> find_non_finite_key(const mot_cfg& cfg);

}  // namespace tesmar
