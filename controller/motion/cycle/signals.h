// Reading and setting the signals that a move names. Any thread; the I/O model, the register bank
// and the PLC each guard their own.
#pragma once

#include "controller/motion/mot_move_addin.h"

namespace tesmar {

/// Whether a move can watch, or set, this kind of signal at this index.
bool is_watchable(const mot_signal& signal);
bool is_settable(const mot_signal& signal);

bool has_its_value(const mot_signal& input);
void set_to_its_value(const mot_signal& output);

}  // namespace tesmar
