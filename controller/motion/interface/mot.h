// The motion interface: life cycle, status and the commands that are not moves. Its other parts are
// mot_moves.h, mot_jog.h, mot_config.h and mot_kinematics.h.
//
// Any thread may call, the real-time thread too, as long as it does not ask to wait. A command is
// checked against the latest status and handed to the motion cycle through the command ring; a
// call that waits polls the status every millisecond and holds no mutex meanwhile.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "controller/motion/conveyor/conveyor.h"
#include "controller/motion/mot_common.h"
#include "controller/motion/mot_motion_info.h"

namespace tesmar {

/// Whether a call returns at once or only when the cycle has done what was asked.
enum class mot_wait { No, Yes };

/// Starts without a robot. The configuration files are in `config_dir`.
bool mot_init(std::string_view config_dir);

/// Puts the saved configuration, motor zeros and compensation in force. A file that is missing or
/// unusable leaves its part unset, so that the pendant can still connect and mend it.
bool mot_open();

/// Takes the power off the drives.
void mot_close();

/// One motion cycle. Real-time thread only.
void mot_rt_loop();

mot_motion_info mot_get_motion_info();
mot_common mot_get_common();

/// Counters of the planner and the profile, for the diagnosis page.
std::array<std::int32_t, 7> mot_get_debug_info();

// Power and errors.

/// Automatic and remote mode only. True when the drives are on or have been asked to come on.
bool mot_auto_enable();
void mot_auto_disable();

/// Stops on the path and waits until the brakes are on and the drives off. In every mode.
void mot_disable();

/// Clears the drives' alarms. False while they have power.
bool mot_servo_recover();

/// Leaves `MOT_STATE_ERROR` if the cause is gone. Always true.
bool mot_motion_recover();

/// Switches hand guiding on or off. On needs manual mode, disabled drives and `ref_trq`; the
/// enabling switch then leads to `MOT_STATE_DRAG`.
bool mot_set_drag_go(bool on);

// Starting and stopping.

/// From ENABLE to READY, which drops what a stop has left behind. False below ENABLE.
bool mot_get_ready(mot_wait wait);

/// Stops on the path and ends in ENABLE. The rest of the motion stays for `mot_backup`.
void mot_stop(mot_wait wait);

/// Stops on the path, drops the rest of the motion and ends in READY.
void mot_stop_to_ready(mot_wait wait);

enum class mot_backup_mode { Take = 0, Discard = 1 };

/// Keeps all motion that has not been executed, or forgets what was kept. Taking is refused above
/// READY; discarding works in every state.
bool mot_backup(mot_backup_mode mode, mot_wait wait);
mot_backup_info mot_get_backup_info();

enum class mot_restore_result { Restored = 1, WrongState = -1, NoBackup = -2, AwayFromBackup = -3 };

/// Goes on with the kept motion. The robot must be READY at the backup's position, within 1 mm or
/// 1 degree on every axis. The status is busy as soon as this returns.
mot_restore_result mot_restore(mot_wait wait);

// Settings that hold until they are set again.

/// The speed override, kept within 0.01 to 1. The status shows it at once.
void mot_set_vel_scale(double scale);

/// The payload while no move says otherwise. False when it is not finite.
bool mot_set_load(const rob_load_data& load);

/// Switches the soft limits. Manual mode with the drives off only.
bool mot_set_joint_limit(bool on);

/// Collision supervision of programmed motion; `level` scales its thresholds, 1 to 300 per cent.
void mot_set_col_sup_data(bool on, int level);

/// Torque limits of the robot's motors as shares of the rated torque; 0 or less for none.
void mot_set_motor_trq_limit(const std::array<float, kMaxRobotJoints>& ratios);

/// Makes a user input, from 0, the collision input. It is healthy while on.
void mot_set_collision_di(bool enabled, int input);

/// Ignores the collision input for up to 60 s, so that the robot can be jogged free. A negative
/// time ends that.
void mot_set_ignore_collision_di(double seconds);

// Tuning.

/// While on, `table` stands in for the compensation and the cycle fills the probe.
void mot_set_tuning_mode(bool on, const mot_compensation& table);

/// What the probe has gathered since it was last read.
mot_probe_info mot_get_probe_info();

// Conveyor tracking.

enum class mot_track_result {
  Started = 1,
  NotYet = 0,  ///< No target has reached the window, or a command is still waiting.
  AlreadyActive = -1,
  NoSuchConveyor = -2,
  Guided = -3,
};

/// Takes the conveyor's first target and tracks it.
mot_track_result mot_track_start(int conveyor);

/// Ends tracking. False, unless forced, while a move is still waiting for the planner.
bool mot_track_end(bool force);
void mot_track_reset_error();

/// The target that is tracked, or was last; its `tag` is the integer word.
cnv_target mot_get_cnv_track_ext();

}  // namespace tesmar
