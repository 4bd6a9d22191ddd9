/// The example cell with its tables at capacity, and with programs that answer whoever writes to it.
#pragma once

#include "tests/support/temp_cell.h"

namespace tesmar::test {

/// Background task k, from 1, copies user register kAsked + k to kAnswered + k and to the I variable of that
/// number. It counts its passes in I[kPasses + k], and together with the others in I[kPasses].
inline constexpr int kAsked = 100, kAnswered = 110, kPasses = 120;
/// The PLC copies this user input, from 0, to the output of the same number.
inline constexpr int kPlcEcho = 32;

void fill_cell(const TempCell& files);

}  // namespace tesmar::test
