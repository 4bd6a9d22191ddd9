#include "pendant/model/instruction/param_types.h"

#include <QHash>
#include <algorithm>
#include <map>
#include <vector>

namespace Instruction {
namespace {

using enum ParamType;

struct NamedType {
  ParamType type;
  const char* name;
  IndexRange indexes{};
};

// Where two have one name, the first is meant by it.
// clang-format off
constexpr NamedType kNamedTypes[] = {
    {Plus, "+"}, {Minus, "-"}, {Times, "*"}, {Divide, "/"},
    {Less, "<"}, {LessEqual, "<="}, {Equal, "="}, {NotEqual, "<>"}, {Greater, ">"}, {GreaterEqual, ">="},
    {And, "AND"}, {Or, "OR"}, {Xor, "XOR"}, {Div, "DIV"}, {Mod, "MOD"}, {Assign, "="},
    {B, "B", {1, 1000}}, {I, "I", {1, 1000}}, {D, "D", {1, 1000}}, {S, "S", {1, 128}}, {P, "P", {1, 1000}},
    {LB, "LB", {1, 128}}, {LI, "LI", {1, 128}}, {LD, "LD", {1, 128}}, {LS, "LS", {1, 128}}, {LP, "LP", {1, 1000}},
    {Clock, "CLOCK", {1, 64}}, {SP, "SP", {1, 16}},
    {SR, "SR", {0, 1024}}, {R, "R", {0, 1024}}, {SM, "SM", {0, 511}}, {M, "M", {0, 511}},
    {T, "T", {0, 59}}, {C, "C", {0, 59}},
    {DI, "DI", {1, 256}}, {DO, "DO", {1, 256}}, {AI, "AI", {1, 64}}, {AO, "AO", {1, 64}},
    {GI, "GI", {1, 32}}, {GO, "GO", {1, 32}},
    {User, "USER", {0, 64}}, {Tool, "TOOL", {0, 64}}, {Load, "LOAD", {0, 64}},
    {Bool, "Bool"}, {Int, "Int"}, {Double, "Double"}, {String, "String"}, {PointLiteral, "P*"},
    {To, "TO"}, {Downto, "DOWNTO"}, {On, "ON"}, {Off, "OFF"}, {GF, "GF"}, {RF, "RF"}, {TF, "TF"}, {UF, "UF"},
    {Label, "*"}, {Job, "JOB"},
};

// In the order in which they are offered. Points and frames count as numbers because their elements are.
const std::map<ParamType, std::vector<ParamType>> kAdmittedTypes{
    {Bool, {On, Off}},
    {Switch, {On, Off}},
    {Integer, {Int, B, LB, I, LI, R, GI, GO}},
    {Number, {Double, D, LD, B, LB, I, LI, SR, R, On, Off, DI, GI, DO, GO, AI, AO, SM, M, Clock, P, LP, Tool, User}},
    {Text, {String, S, LS}},
    {Point, {PointLiteral, P, LP}},
    {SignalValue, {Int, On, Off, B, LB, I, LI, R}},
    {OutputValue, {Int, On, Off, B, LB, I, LI, R}},
    {Printable, {Double, D, LD, B, LB, I, LI, SR, R, String, S, LS, P, LP, DI, GI, DO, GO, AI, AO, SM, M,
                 Tool, User, Load}},
    {Joinable, {Double, D, LD, B, LB, I, LI, R, String, S, LS, P, LP, Tool, User}},
    {AnalogPort, {AI, AO}},
    {InputSignal, {DI, GI, AI, SR, R, SM, M}},
    {OutputSignal, {DO, GO, R, M}},
    {ReadableSignal, {DI, GI, DO, GO, SR, R, SM, M}},
    {IntegerVariable, {B, LB, I, LI, R, P, LP, Tool, User}},
    {RealVariable, {D, LD, P, LP, Tool, User}},
    {NumericVariable, {B, LB, I, LI, R, D, LD, M, P, LP, Tool, User}},
    {StringVariable, {S, LS}},
    {PointVariable, {P, LP}},
    {FrameKind, {GF, RF, TF, UF}},
    {CountDirection, {To, Downto}},
    {Operator, {Plus, Minus, Times, Divide, Less, LessEqual, Equal, NotEqual, Greater, GreaterEqual,
                And, Or, Xor, Div, Mod}},
    {Comparison, {Less, LessEqual, Equal, NotEqual, Greater, GreaterEqual}},
};
// clang-format on

const std::map<ParamType, QStringList> kWords{
    {SearchDirection, {"+X", "-X", "+Y", "-Y", "+Z", "-Z"}},
    {ClockOperation, {"RESET", "START", "STOP", "PRINT"}},
    {RegisterType, {"FLOAT", "INT32", "UINT32"}},
    {ByteOrder, {"LE", "BE", "LEBS", "BEBS"}},
    {FrameConstruction, {"OXY", "XXY"}},
    {Task, {"MAIN", "ALL", "BACK1", "BACK2", "BACK3", "BACK4"}},
};

NamedType namedType(ParamType type) {
  const auto* entry = std::ranges::find(kNamedTypes, type, &NamedType::type);
  return entry == std::end(kNamedTypes) ? NamedType{type, ""} : *entry;
}

}  // namespace

ParamType getParameterTypeByName(const QString& name) {
  for (const NamedType& entry : kNamedTypes) {
    if (name == QLatin1String(entry.name)) return entry.type;
  }
  return None;
}

QString getParameterNameByType(ParamType type) { return QLatin1String(namedType(type).name); }

ParamType findIndexTypeByName(const QString& name) {
  const ParamType type = getParameterTypeByName(name);
  return isVariable(type) ? type : None;
}

bool matchType(ParamType expected, ParamType type) {
  if (expected == None || expected == type) return true;
  const auto admitted = kAdmittedTypes.find(expected);
  return admitted != kAdmittedTypes.end() && std::ranges::count(admitted->second, type) > 0;
}

QStringList getAvailableTypeNames(ParamType expected) {
  if (isVariable(expected)) return {getParameterNameByType(expected)};
  if (kWords.contains(expected)) return kWords.at(expected);
  QStringList names;
  if (kAdmittedTypes.contains(expected)) {
    for (const ParamType type : kAdmittedTypes.at(expected)) names << getParameterNameByType(type);
  }
  return names;
}

bool hasElements(ParamType kind) {
  return kind == P || kind == LP || kind == SR || kind == R || kind == User || kind == Tool;
}

IndexRange indexRange(ParamType kind) { return namedType(kind).indexes; }

}  // namespace Instruction
