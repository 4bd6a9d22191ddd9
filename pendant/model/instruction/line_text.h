// From a line to text: the text that the controller stores, and the one that the operator sees.
#pragma once

#include <functional>
#include <span>

#include "pendant/model/instruction/instruction.h"

/// How lines look on the screen. It never touches the text that is sent.
struct DisplayStyle {
  bool chinese = false;
  bool units = false;
  /// What to show after the index of a variable, which counts from 1; empty for nothing.
  std::function<QString(ParamType kind, int index)> comment{};
};

namespace Instruction {

inline constexpr int kNumberDecimals = 6;

/// The program text. A commented or unparsed line gives its text as it was read.
QString populate(const InstructionInfo& info);
void updateText(InstructionInfo& info);
/// The value as the program text has it.
QString populateParameter(const Parameter& param);
QString populatePoint(const rpc_se_point& point);

/// The line of the editor, indented.
QString populateForDisplay(const InstructionInfo& info, const DisplayStyle& style);
/// A run of parameters with the blanks and parentheses between them.
QString populateForDisplay(std::span<const Parameter> params, const DisplayStyle& style);
QString populateParameter(const Parameter& param, const DisplayStyle& style);
QString populateParameterWithName(const Parameter& param, const DisplayStyle& style);
/// The parameter while the operator types its value.
QString populateParameterInEdit(const Parameter& param, const QString& typed, bool withName, const DisplayStyle& style);

/// The keyword, or its Chinese title.
QString getParameterDisplayName(const Parameter& param, const DisplayStyle& style);
QString getInsDisplayName(const InstructionAttr& row, const DisplayStyle& style);
/// Labels and assignments are written without their name.
bool hasWrittenName(const InstructionInfo& info);

}  // namespace Instruction
