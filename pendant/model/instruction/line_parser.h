// From text to a line. A line is taken only when all of it is understood and writing it back cannot change what it
// means; any other line keeps its text, so the pendant never alters what it does not understand.
#pragma once

#include "pendant/model/instruction/instruction.h"

namespace Instruction {

/// Names and keywords are English and case counts. Options must be in the table's order.
InstructionInfo parse(const QString& line);

/// One value of the expected type, in a parameter without a keyword.
std::optional<Parameter> parseValue(const QString& text, ParamType expected);

}  // namespace Instruction
