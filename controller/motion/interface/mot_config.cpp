#include "controller/motion/interface/mot_config.h"

#include <algorithm>
#include <atomic>
#include <cmath>

#include "controller/core/kept_values.h"
#include "controller/core/main_messages.h"
#include "controller/core/numbers.h"
#include "controller/core/placed_files.h"
#include "controller/core/yaml.h"
#include "controller/motion/cycle/drives.h"
#include "controller/motion/cycle/supervision.h"
#include "controller/motion/interface/cfg_check.h"
#include "controller/motion/interface/cfg_files.h"
#include "controller/motion/interface/interface_state.h"
#include "controller/motion/mot_messages.h"
#include "controller/platform/paths.h"

namespace tesmar {
namespace {

constexpr std::string_view kCfgFile = "motion.yml";
constexpr std::string_view kCompensationFile = "compensation.conf";

/// Changes the common block and hands it to the cycle, unless the drives have power.
template <typename Change>
bool change_common(Change change) {
  const InterfaceLock interface;
  if (motion_exchange().state() > MOT_STATE_DISABLE) {
    mot_log(MotMsg::CfgNeedsDisable);
    return false;
  }
  change(interface->common);
  motion_exchange().post(interface->common);
  return true;
}

bool check_finite(std::span<const double> values, const char* name) {
  const bool finite = std::ranges::all_of(values, [](double value) { return std::isfinite(value); });
  if (!finite) mot_log(MotMsg::CfgInvalid, name);
  return finite;
}

/// The zeros in force are those of motor_zero.conf at the start, which the cycle has not checked yet against where the
/// motors stand.
std::atomic<bool> g_file_zeros_unchecked = false;

/// A file whose values a check refused, after the check has said which: kept as ".bad" and named, unless it has been
/// for what it did not give already.
template <class Record>
void set_aside_refused(std::string_view file, const LoadedFile<Record>& loaded) {
  if (!loaded.reported) yaml::set_aside_refused(motion_file(file));
}

LoadedFile<mot_compensation> mot_load_compensation_file() {
  return load_compensation_file(motion_file(kCompensationFile));
}

/// Once the drives tell where the motors stand, a zero that puts its axis of the robot of `common` where none can
/// stand is refused here. Before, the cycle refuses the drives for it.
bool zeros_make_sense(const mot_motor_zero& zero, mot_common common) {
  const MotionReport report = motion_exchange().report();
  if (!report.info.ecat_ready) return true;
  common.motor_zero = zero;
  AxisValues motors{};
  for (int i = 0; i < common.axis_count; ++i) motors[i] = report.info.axes[common.axis_slot[i]].fbk_motor_pos;
  return report_positions(common, mot_axis_positions(common, motors), Complaints::SenselessZeros);
}

bool drives_off() {
  const bool off = motion_exchange().state() <= MOT_STATE_DISABLE;
  if (!off) mot_log(MotMsg::CfgNeedsDisable);
  return off;
}

/// What moves the robot is saved first and only then put in force, once its checks pass and while the drives are off.
/// `save` writes a value and `set` puts one in force; `before` is what was in force, written back should the drives
/// come on between the save and the change.
template <class Value>
bool keep(std::string_view file, bool sound, const Value& value, const Value& before, const auto& set,
          const auto& save) {
  return sound && drives_off() &&
         set_kept(Keeping::SavedFirst, motion_file(file),
                  {.apply = [&] { return set(value); },
                   .save = [&] { return save(value); },
                   .restore = [&] { return save(before); }});
}

bool compensation_is_sound(const mot_compensation& table) {
  const auto is_sound = [](const mot_joint_compensation& row) {
    return check_finite(row.friction, "friction") && check_finite({&row.inertia, 1}, "inertia");
  };
  return std::ranges::all_of(table, is_sound);
}

std::optional<double> find_motor_zero(int first_slot, int slots, int axis, std::int32_t enc_lap) {
  if (!valid_index(axis, slots)) return std::nullopt;
  const int slot = first_slot + axis;
  const mot_cfg_joint cfg = mot_slot_cfg(InterfaceLock()->common.cfg, slot);
  const double within_turn = (cfg.inverse ? -1.0 : 1.0) * enc_lap * radians_per_count(cfg);
  return nearest_turn(within_turn, motion_exchange().report().info.axes[slot].fbk_motor_pos);
}

/// For the robot in force.
bool zeros_make_sense(const mot_motor_zero& zero) {
  const mot_common common = InterfaceLock()->common;
  return zeros_make_sense(zero, common);
}

/// The file of that name beside the file at `path`, in the same folder.
std::string beside(const std::string& path, std::string_view name) {
  return path.substr(0, path.rfind('/') + 1).append(name);
}

/// Whether the file at `path`, or the unfinished file of a download beside it, stands in the folder of the motion
/// files, and not in a folder built to take its place (a restore), whose own files the next start reads.
bool in_live_folder(const std::string& path) {
  return platform::resolved_path(beside(path, "")) == platform::resolved_path(motion_file(""));
}

/// The robot that the next start moves with the zeros of the file at `path`. For the live folder, the one in force,
/// whose cycle knows where its motors stand. For a folder built to take its place, that of the motion configuration
/// beside the file, which that start reads; nothing where that gives none, for then no robot moves with them: they are
/// judged by themselves, and the configuration is named by its own check and by the next start.
std::optional<mot_common> robot_beside(const std::string& path) {
  if (in_live_folder(path)) return InterfaceLock()->common;
  const LoadedFile<mot_cfg> cfg = load_cfg_file(beside(path, kCfgFile));
  if (!cfg.record || cfg.reported || !check_cfg(*cfg.record)) return std::nullopt;
  mot_common common;
  mot_common_setup(*cfg.record, common);
  return common;
}

}  // namespace

void load_motion_files() {
  g_file_zeros_unchecked = false;
  // Each file that leaves the cell without a robot is named, whatever the others hold: all three are read before any
  // is put in force. With its zeros lost, a robot would move to places that nobody has taught: rather have none.
  // Before the drives run, whatever the checks refuse is a fault of the file.
  const LoadedFile<mot_motor_zero> zero = load_motor_zero_file(motion_file(kMotorZeroFile));
  LoadedFile<mot_cfg> cfg = load_cfg_file(motion_file(kCfgFile));
  if (!sys_file_exists(motion_file(kCfgFile))) kMainMessages.error(MainMessage::FileMissing, motion_file(kCfgFile));
  const std::string calibration_path = motion_file(kCalibrationFile);
  const Calibration calibration = cfg.record ? apply_calibration_file(calibration_path, cfg.record->robot)
                                             : check_calibration_file(calibration_path);
  const bool zeros = zero.record && mot_set_motor_zero(*zero.record);
  if (zero.record && !zeros) set_aside_refused(kMotorZeroFile, zero);
  if (zeros) {
    g_file_zeros_unchecked = true;
    const LoadedFile<mot_compensation> table = mot_load_compensation_file();
    if (table.record && !mot_set_compensation(*table.record)) set_aside_refused(kCompensationFile, table);
  }
  if (!cfg.record || calibration != Calibration::Applied) return;
  // Without zeros the robot is only checked, so that the faults of this file are named as well.
  if (!(zeros ? mot_set_cfg(*cfg.record) : check_cfg(*cfg.record))) set_aside_refused(kCfgFile, cfg);
}

void add_motion_file_checkers() {
  // As the start reads them, with the checks that it runs before anything is put in force. Each judges its own file:
  // what it reads beside it says which robot the file is for, and a fault found there is that file's, never this one's.
  // A folder that a restore builds is checked in this order, so that its motion configuration is judged before the
  // zeros are judged with it.
  add_file_checker({.folder = motion_file(""), .name = std::string(kCfgFile), .reads = [](const std::string& path) {
                      // Judged by itself. The calibration that a start applies gives the robot only lengths of its
                      // type that its own reader has taken as finite, which change no verdict of these checks; one
                      // that the start does not use is no fault of this file, which is not read for it: the start
                      // names it by itself, and it is written anew after this one, as a restore does.
                      const LoadedFile<mot_cfg> cfg = load_cfg_file(path);
                      return cfg.record && !cfg.reported && check_cfg(*cfg.record) &&
                             cfg_reads_back(path, beside(path, kCalibrationFile), *cfg.record);
                    }});
  add_file_checker(
      {.folder = motion_file(""), .name = std::string(kMotorZeroFile), .reads = [](const std::string& path) {
         const LoadedFile<mot_motor_zero> zero = load_motor_zero_file(path);
         if (!zero.record || zero.reported || !check_finite(*zero.record, "motor zero") ||
             !motor_zero_reads_back(path, *zero.record)) {
           return false;
         }
         const std::optional<mot_common> robot = robot_beside(path);
         return !robot || zeros_make_sense(*zero.record, *robot);
       }});
  add_file_checker(
      {.folder = motion_file(""), .name = std::string(kCalibrationFile), .reads = [](const std::string& path) {
         // One that comes back together with a motion configuration of its own, from a folder built to take the
         // place of this one (a restore, which checks that one beside it), is judged by itself, as the start names one
         // that no robot would take: the robot in force, or the file that it leaves, is not the next start's.
         if (!in_live_folder(path)) return check_calibration_file(path) == Calibration::Applied;
         // For the robot of the motion configuration in force, as the start applies it to the one read. Where there
         // is none, as after a calibration found damaged, for the one that the next start reads; where that gives
         // none either, by itself, as that start reads it then. A motion configuration's faults are its own: the
         // calibration changes no verdict of its checks.
         const bool in_force = InterfaceLock()->common.axis_count > 0;
         std::optional<mot_cfg> cfg = in_force ? mot_get_cfg() : load_cfg_file(motion_file(kCfgFile)).record;
         return (cfg ? apply_calibration_file(path, cfg->robot) : check_calibration_file(path)) == Calibration::Applied;
       }});
  add_file_checker(
      {.folder = motion_file(""), .name = std::string(kCompensationFile), .reads = [](const std::string& path) {
         const LoadedFile<mot_compensation> table = load_compensation_file(path);
         return table.record && !table.reported && compensation_is_sound(*table.record);
       }});
}

void mot_keep_refused_file_zeros() {
  if (!g_file_zeros_unchecked) return;
  const MotionReport report = motion_exchange().report();
  if (!report.zeros_checked) return;
  if (g_file_zeros_unchecked.exchange(false) && report.zero_refused) {
    yaml::set_aside_refused(motion_file(kMotorZeroFile));
  }
}

mot_cfg mot_get_cfg() { return InterfaceLock()->common.cfg; }

bool mot_set_cfg(const mot_cfg& cfg) {
  return check_cfg(cfg) && cfg_reads_back(motion_file(kCfgFile), motion_file(kCalibrationFile), cfg) &&
         change_common([&](mot_common& common) { mot_common_setup(cfg, common); });
}

bool mot_save_cfg(const mot_cfg& cfg) {
  return save_cfg_file(motion_file(kCfgFile), cfg) && save_calibration_file(motion_file(kCalibrationFile), cfg.robot);
}

bool mot_keep_cfg(const mot_cfg& cfg) {
  const mot_cfg before = mot_get_cfg();
  // A calibration that cannot follow its configuration takes the configuration back, so that the two files agree.
  const auto save = [&](const mot_cfg& value) {
    if (!save_cfg_file(motion_file(kCfgFile), value)) return false;
    if (save_calibration_file(motion_file(kCalibrationFile), value.robot)) return true;
    static_cast<void>(save_cfg_file(motion_file(kCfgFile), before));
    return false;
  };
  return keep(kCfgFile, check_cfg(cfg), cfg, before, mot_set_cfg, save);
}

std::string mot_cfg_path() { return motion_file(kCfgFile); }

int mot_get_enable_prog_di() { return InterfaceLock()->common.cfg.motion.enable_prog_run_di; }

mot_motor_zero mot_get_motor_zero() { return InterfaceLock()->common.motor_zero; }

bool mot_set_motor_zero(const mot_motor_zero& zero) {
  g_file_zeros_unchecked = false;
  return check_finite(zero, "motor zero") && motor_zero_reads_back(motion_file(kMotorZeroFile), zero) &&
         zeros_make_sense(zero) && change_common([&](mot_common& common) { common.motor_zero = zero; });
}

bool mot_save_motor_zero(const mot_motor_zero& zero) { return save_motor_zero_file(motion_file(kMotorZeroFile), zero); }

bool mot_keep_motor_zero(const mot_motor_zero& zero) {
  return keep(kMotorZeroFile, check_finite(zero, "motor zero") && zeros_make_sense(zero), zero, mot_get_motor_zero(),
              mot_set_motor_zero, mot_save_motor_zero);
}

bool mot_set_compensation(const mot_compensation& table) {
  return compensation_is_sound(table) && change_common([&](mot_common& common) { common.compensation = table; });
}

bool mot_save_compensation(const mot_compensation& table) {
  return save_compensation_file(motion_file(kCompensationFile), table);
}

bool mot_keep_compensation(const mot_compensation& table) {
  const mot_compensation before = InterfaceLock()->common.compensation;
  return keep(kCompensationFile, compensation_is_sound(table), table, before, mot_set_compensation,
              mot_save_compensation);
}

std::optional<mot_compensation> mot_load_compensation() { return mot_load_compensation_file().record; }

std::optional<double> mot_find_robot_motor_zero(int joint, std::int32_t enc_lap) {
  return find_motor_zero(0, kMaxRobotJoints, joint, enc_lap);
}

std::optional<double> mot_find_ext_motor_zero(int axis, std::int32_t enc_lap) {
  return find_motor_zero(kFirstExtSlot, kMaxExtAxes, axis, enc_lap);
}

std::optional<double> mot_find_base_motor_zero(int axis, std::int32_t enc_lap) {
  return find_motor_zero(kFirstBaseSlot, kBaseAxes, axis, enc_lap);
}

mot_motor_zero mot_find_motor_zero() {
  const InterfaceLock interface;
  const mot_common& common = interface->common;
  const mot_motion_info info = motion_exchange().report().info;
  mot_motor_zero zero = common.motor_zero;
  for (int i = 0; i < common.axis_count; ++i) {
    const int slot = common.axis_slot[i];
    zero[slot] = nearest_turn(zero[slot], info.axes[slot].fbk_motor_pos);
  }
  return zero;
}

}  // namespace tesmar
