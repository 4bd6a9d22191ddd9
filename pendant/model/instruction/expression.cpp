#include "pendant/model/instruction/expression.h"

#include <algorithm>

namespace Instruction {
namespace {

bool holds(const InstructionInfo& info, int index, ParamType expected) {
  return index >= 0 && index < info.count() && info.parameters[index].expected == expected;
}

bool isOperand(const InstructionInfo& info, int index) { return holds(info, index, ParamType::Number); }
bool isOperator(const InstructionInfo& info, int index) { return holds(info, index, ParamType::Operator); }

/// Outside the line: shallower than everything.
int depthAt(const InstructionInfo& info, int index) {
  return index >= 0 && index < info.count() ? info.parameters[index].depth : -1;
}

/// The far end of what the operator at `index` applies to in the direction `step`: an operand or a whole parenthesis,
/// on the right with any signs before it. The operator itself when it has nothing there, as a sign has on its left.
int reach(const InstructionInfo& info, int index, int step) {
  const int depth = depthAt(info, index);
  int end = index;
  while (step > 0 && isOperator(info, end + 1) && depthAt(info, end + 1) == depth) ++end;
  if (isOperand(info, end + step) && depthAt(info, end + step) == depth) return end + step;
  while (depthAt(info, end + step) > depth) end += step;
  return end;
}

void erase(InstructionInfo& info, int first, int last) {
  info.parameters.erase(info.parameters.begin() + first, info.parameters.begin() + last + 1);
}

void shiftOperation(InstructionInfo& info, int index, int levels) {
  const int first = reach(info, index, -1);
  const int last = reach(info, index, 1);
  for (int i = first; i <= last; ++i) info.parameters[i].depth += levels;
}

/// Whether an operand, or a parenthesis, ends just before the operator at `index`; if not, the operator is a sign.
bool isBinary(const InstructionInfo& info, int index) { return reach(info, index, -1) < index; }

std::optional<int> removeOperand(InstructionInfo& info, int index) {
  const auto sharesDepth = [&](int other) {
    return isOperator(info, other) && depthAt(info, other) == depthAt(info, index);
  };
  const bool hasLeft = isOperator(info, index - 1);
  const bool hasRight = isOperator(info, index + 1);
  if (hasLeft && !isBinary(info, index - 1) && sharesDepth(index - 1)) {
    erase(info, index - 1, index - 1);  // The sign goes first, or the expression would be left without an operand.
    return index - 1;
  }
  // The operator inside the operand's parenthesis goes with it; for an operand alone in one, the nearest outside.
  if (hasLeft && (!hasRight || depthAt(info, index - 1) >= depthAt(info, index + 1))) {
    if (!isBinary(info, index - 1)) return {};
    erase(info, index - 1, index);
    return index - 2;
  }
  if (!hasRight) return {};
  erase(info, index, index + 1);
  return index;
}

}  // namespace

bool isExpression(const InstructionInfo& info, int index) {
  if (index < 0 || index >= info.count()) return false;
  switch (info.type) {
    case InsType::Assignment:
    case InsType::Jump:
    case InsType::Call: return index >= 2;
    case InsType::Abort:
    case InsType::Pause: return index >= 1;
    case InsType::Wait: return index < info.count() - 1;
    case InsType::If:
    case InsType::Elseif:
    case InsType::While: return true;
    default: return false;
  }
}

std::optional<int> insertOperator(InstructionInfo& info, int index) {
  if (!isExpression(info, index) || info.count() + 2 > InstructionInfo::kMaxParameters) return {};
  if (!isOperand(info, index) && !isOperator(info, index)) return {};
  const int depth = depthAt(info, index);
  const int place = isOperand(info, index) ? index + 1 : index;
  info.parameters.insert(info.parameters.begin() + place,
                         {{.expected = ParamType::Operator, .type = ParamType::Plus, .depth = depth},
                          {.expected = ParamType::Number, .type = ParamType::Double, .depth = depth}});
  return place;
}

std::optional<int> removeOperator(InstructionInfo& info, int index) {
  if (!isExpression(info, index)) return {};
  if (isOperand(info, index)) return removeOperand(info, index);
  if (!isOperator(info, index)) return {};
  if (!isBinary(info, index)) {
    erase(info, index, index);
    return index;
  }
  erase(info, index, reach(info, index, 1));
  return index - 1;
}

std::optional<int> insertParen(InstructionInfo& info, int index) {
  if (!isExpression(info, index)) return {};
  if (isOperand(info, index)) {
    ++info.parameters[index].depth;
  } else if (isOperator(info, index)) {
    shiftOperation(info, index, 1);
  } else {
    return {};
  }
  return index;
}

std::optional<int> removeParen(InstructionInfo& info, int index) {
  const int depth = depthAt(info, index);
  if (depth <= 0) return {};
  if (isOperator(info, index)) {
    // The whole parenthesis opens: half of one cannot be written.
    for (int i = index; depthAt(info, i) >= depth; --i) --info.parameters[i].depth;
    for (int i = index + 1; depthAt(info, i) >= depth; ++i) --info.parameters[i].depth;
  } else if (depthAt(info, index - 1) < depth && depthAt(info, index + 1) < depth) {
    --info.parameters[index].depth;
  } else {
    return {};
  }
  return index;
}

}  // namespace Instruction
