/// The text of a real in a file the controller keeps, so that what the file gives back is what was in force.
///
/// A file keeps the look it has always had: a real is written with the file's own number of decimals wherever those
/// give back the very same value ("0.500000", "-0.000000"). Where they would not ("0.1234567", "1.2345678912e-05",
/// "5e-324"), it is written with the fewest digits that do, which every reader of those files takes as it takes the
/// fixed form; a file written before, with its decimals alone, still reads as it always did. Infinities and NaN are
/// written as the fixed form has them. Allocates: not for the real-time cycles.
#pragma once

#include <cmath>
#include <string>

namespace tesmar {

std::string real_text(double value, int decimals);
std::string real_text(float value, int decimals);

/// Whether a real is written at all where a file leaves out what is zero: -0 is not the zero that an absent line
/// gives back.
inline bool is_positive_zero(double value) { return value == 0 && !std::signbit(value); }

}  // namespace tesmar
