/// The instructions by which a program feeds a conveyor with targets that it has found by its own means.
#pragma once

namespace tesmar {

/// For all five tasks. Also gives the interpreter's tracking instructions their link to this package.
void register_conveyor_instructions();

}  // namespace tesmar
