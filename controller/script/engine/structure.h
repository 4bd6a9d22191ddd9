// The structure check of a program: it matches the blocks, resolves the jumps, and checks that the
// process instructions come in on/off pairs. Running a line then only follows its two links.
#pragma once

#include "controller/script/engine/program.h"

namespace tesmar {

struct StructureCheck {
  bool passed = true;
  int line = 0;  ///< Index of the line at which the linking stopped.
};

/// Sets `level`, `true_line` and `next_line` of every line, or logs the first fault.
StructureCheck update_prog_file(se_prog_file& program);

}  // namespace tesmar
