// The pendant's model of one program line. Lines are plain values, and nothing here knows of the controller.
//
//   instruction_table.h  what instructions there are      line_parser.h  from text to a line
//   param_types.h        what parameters can hold         line_text.h    from a line to text
//   expression.h         editing conditions and sums
#pragma once

#include <QString>
#include <optional>
#include <vector>

#include "pendant/model/instruction/instruction_table.h"
#include "pendant/model/instruction/param_types.h"
#include "rpc/script_records.h"

/// One operand, operator, option or keyword.
struct Parameter {
  ParamType expected = ParamType::None;
  ParamType type = ParamType::None;
  int depth = 0;  ///< How many parentheses are open around it.

  // From the instruction table.
  QString keyword{}, title{}, unit{};
  float minimum = 0, maximum = 0;

  // The value. `type` says which of these counts.
  int integer = 0;                        ///< An Int, or the n of K[n], K[n.b] and K[X[n]].
  std::optional<int> element{};           ///< The b of K[n.b].
  ParamType indexKind = ParamType::None;  ///< The X of K[X[n]].
  double number = 0;
  rpc_se_point point{};
  /// A string or a name. For a Double or a point literal that was read with more decimals than the pendant writes, how
  /// it was spelt: rewriting a line must not round what the operator did not touch.
  QString text{};

  /// Takes expected type, keyword, title, unit and limits from the table and leaves the value.
  void describe(const ParameterAttr& attr);
  void setNumber(double value);
  void setPoint(const rpc_se_point& value);
  /// Whether this is a variable of that kind whose number is written out, as in K[n] and K[n.b].
  bool names(ParamType kind) const { return type == kind && indexKind == ParamType::None; }
};

struct InstructionInfo {
  static constexpr int kMaxParameters = 18;

  InsType type = InsType::None;
  bool unparsed = false;  ///< The pendant does not understand the line; `text` stands for it.
  bool commented =
      false;  ///< Starts with "//". Unless the type is `Comment`, it is an instruction that is switched off.
  int indent = 0;
  std::vector<Parameter> parameters{};
  QString text{};  ///< The line as it was read or last written.

  const InstructionAttr& attr() const { return Instruction::getAttrByType(type); }
  int count() const { return static_cast<int>(parameters.size()); }
  /// Whether the line is made from its parameters, so that changing them changes the program.
  bool isLive() const { return !unparsed && !commented; }
  /// The position of the parameter with that keyword; -1 when there is none.
  int indexOf(const QString& keyword) const;
};

namespace Instruction {

/// The line that the menu inserts for a type.
InstructionInfo build(InsType type);
/// The entry's parameter with its default value.
Parameter initParameter(const ParameterAttr& attr);

/// Puts an option in its place by the table's order, or over the one of the same keyword. False, and nothing changes,
/// when the instruction has no such option or the line is full.
bool insertOptionalParameter(InstructionInfo& info, const Parameter& option);
/// Makes a MOVJ a MOVL or the reverse. A constant speed is scaled by ten; the zone keeps its number.
void switchMotionType(InstructionInfo& info, InsType type);

/// The lines after this one stand one level deeper.
bool needIndentUp(const InstructionInfo& info);
/// This line stands one level higher than those before it.
bool needIndentDown(const InstructionInfo& info);
/// The first parameter of a motion instruction is its target.
bool isMotion(const InstructionInfo& info);
bool isConveyorMotion(const InstructionInfo& info);
bool isParameterEditable(const Parameter& param);

/// What the instruction form calls the parameter at `position`, which for an option may lie beyond the line's end.
QString getParameterTitle(const InstructionInfo& info, const Parameter& param, int position);

struct ParameterTitle {
  QString text;
  /// The text is the table's title of the parameter, in the interface's language, and no rule's caption.
  bool fromTable = false;
};
/// The title of getParameterTitle, and where it came from.
ParameterTitle parameterTitle(const InstructionInfo& info, const Parameter& param, int position);

}  // namespace Instruction
