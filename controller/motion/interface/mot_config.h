// The motion interface: configuration, motor zeros and compensation, and their files.
//
// Any thread may call. The setters work only while the drives are off (ERROR or DISABLE); the cycle
// takes the new values in its next pass. Saving and loading touch files, under no mutex.
#pragma once

#include <cstdint>
#include <optional>

#include "controller/motion/mot_cfg.h"

namespace tesmar {

mot_cfg mot_get_cfg();

/// Validates and applies. A refusal logs a message that names the field at fault.
bool mot_set_cfg(const mot_cfg& cfg);

/// Writes motion.yml, and the link lengths to robot_calib.conf.
bool mot_save_cfg(const mot_cfg& cfg);

/// The user input, from 1, that must be on for a program to run; 0 or less for none.
int mot_get_enable_prog_di();

mot_motor_zero mot_get_motor_zero();
/// A zero makes no sense where, with the motor where it stands, it puts its axis farther outside its limits than they
/// are wide: no arm stands there. A zero of 0 has not been set yet and always counts. Once the drives tell where the
/// motors stand, such a zero is refused with a message that names it; one that came before, from the file, leaves no
/// robot as soon as they do.
bool mot_set_motor_zero(const mot_motor_zero& zero);
bool mot_save_motor_zero(const mot_motor_zero& zero);
/// For zeros that came from motor_zero.conf at the start and that the cycle refused once the drives told where the
/// motors stand: keeps the file as ".bad" and names it, once, as the start's other checks do. The main thread calls it
/// in its housekeeping; it costs nothing once the zeros are checked.
void mot_keep_refused_file_zeros();

bool mot_set_compensation(const mot_compensation& table);
bool mot_save_compensation(const mot_compensation& table);

/// All zeros when there is no file; nothing when it cannot be read.
std::optional<mot_compensation> mot_load_compensation();

/// The motor position with this encoder value within the turn that lies within half a turn of where
/// the motor is now. The axis counts from 0 in its group; nothing when there is no such place.
std::optional<double> mot_find_robot_motor_zero(int joint, std::int32_t enc_lap);
std::optional<double> mot_find_ext_motor_zero(int axis, std::int32_t enc_lap);
std::optional<double> mot_find_base_motor_zero(int axis, std::int32_t enc_lap);

/// The motor zeros in force, each moved by whole turns to lie nearest to where its motor is now:
/// what mends them after the encoders have lost count of their turns.
mot_motor_zero mot_find_motor_zero();

}  // namespace tesmar
