// Editing the conditions of a line and the right side of an assignment. An expression is a flat run of operands and
// operators, and its parentheses are their depths.
#pragma once

#include <optional>

#include "pendant/model/instruction/instruction.h"

namespace Instruction {

/// Whether the parameter at `index` lies in the part of the line that may grow and shrink.
bool isExpression(const InstructionInfo& info, int index);

/// An edit acts at the parameter `index` and returns the parameter to select next, or nothing when it does not apply
/// there; the line is then as it was.
using ExpressionEdit = std::optional<int> (*)(InstructionInfo& info, int index);

/// Adds "+0" after an operand or before an operator.
std::optional<int> insertOperator(InstructionInfo& info, int index);
/// Removes an operand with an operator beside it, or an operator with all that it applies to on its right.
std::optional<int> removeOperator(InstructionInfo& info, int index);
/// Around an operand, or around an operator with its two sides.
std::optional<int> insertParen(InstructionInfo& info, int index);
std::optional<int> removeParen(InstructionInfo& info, int index);

}  // namespace Instruction
