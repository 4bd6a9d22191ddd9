#include "controller/motion/interface/mot_config.h"

#include <algorithm>
#include <cmath>

#include "controller/core/numbers.h"
#include "controller/core/yaml.h"
#include "controller/motion/cycle/drives.h"
#include "controller/motion/cycle/supervision.h"
#include "controller/motion/interface/cfg_check.h"
#include "controller/motion/interface/cfg_files.h"
#include "controller/motion/interface/interface_state.h"
#include "controller/motion/mot_messages.h"

namespace tesmar {
namespace {

constexpr std::string_view kCfgFile = "motion.yml";
constexpr std::string_view kCalibrationFile = "robot_calib.conf";
constexpr std::string_view kMotorZeroFile = "motor_zero.conf";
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

/// Once the drives tell where the motors stand, a zero that puts its axis where none can stand is refused here. Before,
/// the cycle refuses the drives for it.
bool zeros_make_sense(const mot_motor_zero& zero) {
  const MotionReport report = motion_exchange().report();
  if (!report.info.ecat_ready) return true;
  mot_common common = InterfaceLock()->common;
  common.motor_zero = zero;
  AxisValues motors{};
  for (int i = 0; i < common.axis_count; ++i) motors[i] = report.info.axes[common.axis_slot[i]].fbk_motor_pos;
  return report_positions(common, mot_axis_positions(common, motors), Complaints::SenselessZeros);
}

std::optional<double> find_motor_zero(int first_slot, int slots, int axis, std::int32_t enc_lap) {
  if (!valid_index(axis, slots)) return std::nullopt;
  const int slot = first_slot + axis;
  const mot_cfg_joint cfg = mot_slot_cfg(InterfaceLock()->common.cfg, slot);
  const double within_turn = (cfg.inverse ? -1.0 : 1.0) * enc_lap * radians_per_count(cfg);
  return nearest_turn(within_turn, motion_exchange().report().info.axes[slot].fbk_motor_pos);
}

}  // namespace

void load_motion_files() {
  // With its zeros lost, a robot would move to places that nobody has taught: rather have none. Before the drives
  // run, whatever the checks refuse is a fault of the file.
  const std::optional<mot_motor_zero> zero = load_motor_zero_file(motion_file(kMotorZeroFile));
  if (!zero) return;
  if (!mot_set_motor_zero(*zero)) return yaml::set_aside_refused(motion_file(kMotorZeroFile));
  if (const std::optional<mot_compensation> table = mot_load_compensation(); table && !mot_set_compensation(*table)) {
    yaml::set_aside_refused(motion_file(kCompensationFile));
  }
  std::optional<mot_cfg> cfg = load_cfg_file(motion_file(kCfgFile));
  if (!cfg || !apply_calibration_file(motion_file(kCalibrationFile), cfg->robot)) return;
  if (!mot_set_cfg(*cfg)) yaml::set_aside_refused(motion_file(kCfgFile));
}

mot_cfg mot_get_cfg() { return InterfaceLock()->common.cfg; }

bool mot_set_cfg(const mot_cfg& cfg) {
  return check_cfg(cfg) && cfg_reads_back(motion_file(kCfgFile), motion_file(kCalibrationFile), cfg) &&
         change_common([&](mot_common& common) { mot_common_setup(cfg, common); });
}

bool mot_save_cfg(const mot_cfg& cfg) {
  return save_cfg_file(motion_file(kCfgFile), cfg) && save_calibration_file(motion_file(kCalibrationFile), cfg.robot);
}

std::string mot_cfg_path() { return motion_file(kCfgFile); }

int mot_get_enable_prog_di() { return InterfaceLock()->common.cfg.motion.enable_prog_run_di; }

mot_motor_zero mot_get_motor_zero() { return InterfaceLock()->common.motor_zero; }

bool mot_set_motor_zero(const mot_motor_zero& zero) {
  return check_finite(zero, "motor zero") && motor_zero_reads_back(motion_file(kMotorZeroFile), zero) &&
         zeros_make_sense(zero) && change_common([&](mot_common& common) { common.motor_zero = zero; });
}

bool mot_save_motor_zero(const mot_motor_zero& zero) { return save_motor_zero_file(motion_file(kMotorZeroFile), zero); }

bool mot_set_compensation(const mot_compensation& table) {
  const auto is_sound = [](const mot_joint_compensation& row) {
    return check_finite(row.friction, "friction") && check_finite({&row.inertia, 1}, "inertia");
  };
  return std::ranges::all_of(table, is_sound) &&
         change_common([&](mot_common& common) { common.compensation = table; });
}

bool mot_save_compensation(const mot_compensation& table) {
  return save_compensation_file(motion_file(kCompensationFile), table);
}

std::optional<mot_compensation> mot_load_compensation() {
  return load_compensation_file(motion_file(kCompensationFile));
}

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
