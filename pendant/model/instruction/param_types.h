// What the parameter types are called, which of them an expected type admits, and which indexes a variable can have.
#pragma once

#include <QStringList>

#include "pendant/model/instruction/types.h"

namespace Instruction {

/// `None` for a name that no type has. "=" is the comparison.
ParamType getParameterTypeByName(const QString& name);
/// Empty for a type without a name.
QString getParameterNameByType(ParamType type);
/// `None` for a name that no kind of variable has.
ParamType findIndexTypeByName(const QString& name);

bool matchType(ParamType expected, ParamType type);
/// The types, or the words, among which the operator can choose.
QStringList getAvailableTypeNames(ParamType expected);

constexpr bool isVariable(ParamType type) { return type >= ParamType::B && type <= ParamType::Load; }
/// A clause word or a flag.
constexpr bool isKeyword(ParamType type) { return type >= ParamType::If && type <= ParamType::Flag; }
/// A label, a program name or one word of a list.
constexpr bool isName(ParamType type) { return type >= ParamType::Label; }
/// An operator that is written without blanks around it.
constexpr bool isSignOperator(ParamType type) {
  return type == ParamType::Assign || (type >= ParamType::Plus && type <= ParamType::GreaterEqual);
}
/// Whether K[a.b] names one number, or one bit, of variable K[a].
bool hasElements(ParamType kind);

struct IndexRange {
  int lowest, highest;
};
/// Only for a kind of variable.
IndexRange indexRange(ParamType kind);

}  // namespace Instruction
