// The instruction table: every instruction that the pendant can build, read, show and edit. It never changes.
#pragma once

#include <QString>
#include <QStringList>
#include <vector>

#include "pendant/model/instruction/types.h"

struct ParameterAttr {
  ParamType expected = ParamType::None;
  /// Empty for a positional parameter, "V=" for one with a value, "NWAIT" for a flag or a clause, or one of the two
  /// prefixes "*" and "JOB:".
  const char* keyword = "";
  const char* title = "";         ///< Chinese; takes the keyword's place on the screen.
  const char* caption = nullptr;  ///< What forms call the parameter; to be translated. "%1" is its position.
  const char* unit = "";
  float minimum = 0, maximum = 0;  ///< Both 0: any value.
  /// The title in English, to be translated, where no caption names the parameter and a form shows the title instead.
  const char* titleText = nullptr;

  /// The keyword as a `Parameter` has it: without its "=", and empty for a prefix.
  QString name() const;

  constexpr ParameterAttr in(const char* newUnit) const {
    return {expected, keyword, title, caption, newUnit, minimum, maximum, titleText};
  }
  constexpr ParameterAttr range(float low, float high) const {
    return {expected, keyword, title, caption, unit, low, high, titleText};
  }
  constexpr ParameterAttr as(ParamType type) const {
    return {type, keyword, title, caption, unit, minimum, maximum, titleText};
  }
  constexpr ParameterAttr unchecked() const { return {expected, keyword, title, caption, "", 0, 0, titleText}; }
};

/// Options that the instruction form offers as alternatives.
using OptionGroup = std::vector<ParameterAttr>;

struct InstructionAttr {
  InsType type = InsType::None;
  const char* name = "";
  const char* displayName = "";  ///< Chinese.
  const char* description = "";  ///< To be translated.
  std::vector<ParameterAttr> fixed{};
  std::vector<OptionGroup> optionGroups{};

  int fixedCount() const { return static_cast<int>(fixed.size()); }
  /// All options, in the order in which a line must have them.
  std::vector<ParameterAttr> options() const;
  /// The parameter or option of that `name()`; null when there is none.
  const ParameterAttr* find(const QString& keyword) const;
};

// clang-format off
enum class InsCategory {
  Motion, Io, Procedure, Operation, System, String, BitOperation, Network,
  Vision, Palletizing, Stamping, ArcWelding, SensorTracking, Search, Conveyor,
  Template,  ///< Has no instructions: the menu offers its program fragments there.
};
// clang-format on

namespace Instruction {

struct Category {
  const char* label;  ///< To be translated, in the context of the instruction menu.
  std::vector<InstructionAttr> instructions;
};

/// In the order of `InsCategory`. Every instruction is in exactly one.
const std::vector<Category>& categories();
const Category& category(InsCategory which);

/// Null for a word that is no instruction. Case counts.
const InstructionAttr* getAttr(const QString& name);
/// An empty row for `InsType::None`.
const InstructionAttr& getAttrByType(InsType type);
QString getInsDesc(InsType type);

}  // namespace Instruction
