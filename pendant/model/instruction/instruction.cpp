#include "pendant/model/instruction/instruction.h"

#include <QCoreApplication>
#include <algorithm>
#include <map>

#include "pendant/model/instruction/line_text.h"

using enum ParamType;

void Parameter::describe(const ParameterAttr& attr) {
  expected = attr.expected;
  keyword = attr.name();
  title = attr.title;
  unit = attr.unit;
  minimum = attr.minimum;
  maximum = attr.maximum;
}

void Parameter::setNumber(double value) {
  type = Double;
  number = value;
  text.clear();
}

void Parameter::setPoint(const rpc_se_point& value) {
  type = PointLiteral;
  point = value;
  text.clear();
}

int InstructionInfo::indexOf(const QString& keyword) const {
  const auto match = std::ranges::find(parameters, keyword, &Parameter::keyword);
  return match == parameters.end() ? -1 : static_cast<int>(match - parameters.begin());
}

namespace Instruction {
namespace {

constexpr double kDefaultSpeed = 20;
constexpr int kDefaultCollisionLevel = 100;
constexpr double kLinearSpeedPerJointSpeed = 10;  ///< mm/s for one percent.

// clang-format off
const std::map<ParamType, ParamType> kDefaultTypes{
    {Switch, Off}, {OutputValue, Off}, {Integer, Int}, {Number, Double},
    {Text, String}, {Printable, String}, {Joinable, String}, {Point, LP}, {PointVariable, LP},
    {AnalogPort, AI}, {ReadableSignal, DI}, {OutputSignal, DO},
    {IntegerVariable, LI}, {NumericVariable, LI}, {RealVariable, LD}, {StringVariable, LS},
    {FrameKind, UF}, {CountDirection, To}, {Operator, Equal}, {Equal, Assign},
};
// clang-format on

bool isBetween(InsType type, InsType first, InsType last) { return type >= first && type <= last; }

int defaultInteger(const QString& keyword) {
  static const QStringList kCountedFromOne{"ID", "LAYER", "INDEX", "POS", "WEV", "SERIAL"};
  return keyword == "LEVEL" ? kDefaultCollisionLevel : kCountedFromOne.contains(keyword) ? 1 : 0;
}

void makeVariable(Parameter& param, ParamType kind) {
  param.type = kind;
  param.integer = 1;
}

/// Counts the parameters from `first` on as 1, 2, 3.
void numberFrom(InstructionInfo& info, int first) {
  for (int i = first; i < info.count(); ++i) info.parameters[i].integer = i - first + 1;
}

/// What the defaults of single parameters cannot know.
void adjustDefaults(InstructionInfo& info) {
  using Type = InsType;
  std::vector<Parameter>& params = info.parameters;
  const InsType type = info.type;
  if (type == Type::Wait || type == Type::If || type == Type::Elseif || type == Type::While) {
    makeVariable(params[0], DI);
    params[2].type = On;
  } else if (isBetween(type, Type::Offset1d, Type::Offsetcircle) || type == Type::Pltstart) {
    numberFrom(info, 1);
  } else if (type == Type::Mframe) {
    params[0].integer = 1;
    numberFrom(info, 1);
  } else if (type == Type::Calcircle) {
    numberFrom(info, 0);
  } else if (type == Type::Sfton) {
    params.push_back(initParameter(*info.attr().find("RTCP")));
  } else if (isBetween(type, Type::Tcplisten, Type::Comrecv)) {
    makeVariable(params[0], LI);  // The handle is only known at run time.
  }
}

QString translated(const char* text) { return QCoreApplication::translate("Instruction", text); }

const ParameterAttr* entryOf(const InstructionInfo& info, const Parameter& param, int position) {
  const InstructionAttr& row = info.attr();
  if (position < row.fixedCount() && row.fixed[position].expected == param.expected) return &row.fixed[position];
  const ParameterAttr* entry = row.find(param.keyword);
  return entry && entry->expected == param.expected ? entry : nullptr;
}

}  // namespace

Parameter initParameter(const ParameterAttr& attr) {
  Parameter param;
  param.describe(attr);
  param.type = kDefaultTypes.contains(attr.expected) ? kDefaultTypes.at(attr.expected) : attr.expected;
  if (param.keyword == "TOFFSET" || param.keyword == "UOFFSET") param.type = PointLiteral;

  if (isVariable(param.type)) param.integer = indexRange(param.type).lowest;
  if (param.type == Int) param.integer = defaultInteger(param.keyword);
  if (param.keyword == "V" || param.keyword == "VJ") param.number = kDefaultSpeed;
  if (isName(param.type)) param.text = param.type == ByteOrder ? "BE" : getAvailableTypeNames(param.type).value(0);
  return param;
}

InstructionInfo build(InsType type) {
  if (type == InsType::Comment) return {.type = type, .commented = true, .text = "//"};
  InstructionInfo info{.type = type};
  for (const ParameterAttr& attr : info.attr().fixed) info.parameters.push_back(initParameter(attr));
  adjustDefaults(info);
  updateText(info);
  return info;
}

bool insertOptionalParameter(InstructionInfo& info, const Parameter& option) {
  const std::vector<ParameterAttr> options = info.attr().options();
  const auto rankOf = [&](const Parameter& param) {
    return std::ranges::find(options, param.keyword, &ParameterAttr::name);
  };
  const auto rank = rankOf(option);
  if (rank == options.end() || info.count() < info.attr().fixedCount()) return false;

  // The operands of a clause have no keyword, so nothing ever lands between them.
  const auto place =
      std::find_if(info.parameters.begin() + info.attr().fixedCount(), info.parameters.end(),
                   [&](const Parameter& param) { return !param.keyword.isEmpty() && rankOf(param) >= rank; });
  if (place != info.parameters.end() && place->keyword == option.keyword) {
    *place = option;
    return true;
  }
  if (info.count() >= InstructionInfo::kMaxParameters) return false;
  info.parameters.insert(place, option);
  return true;
}

void switchMotionType(InstructionInfo& info, InsType type) {
  if (info.type == type) return;
  info.type = type;
  Parameter& speed = info.parameters[1];
  speed.describe(info.attr().fixed[1]);
  info.parameters[2].describe(info.attr().fixed[2]);
  if (speed.type == Double) {
    const double scaled =
        type == InsType::Movl ? speed.number * kLinearSpeedPerJointSpeed : speed.number / kLinearSpeedPerJointSpeed;
    speed.setNumber(std::clamp<double>(scaled, speed.minimum, speed.maximum));
  }
  std::erase_if(info.parameters,
                [&](const Parameter& param) { return param.keyword == "VR" && !info.attr().find("VR"); });
}

bool needIndentUp(const InstructionInfo& info) { return isBetween(info.type, InsType::If, InsType::Repeat); }

bool needIndentDown(const InstructionInfo& info) {
  return info.type == InsType::Elseif || info.type == InsType::Else || info.type == InsType::End;
}

bool isMotion(const InstructionInfo& info) {
  return isBetween(info.type, InsType::Absj, InsType::Jumpj) || isConveyorMotion(info);
}

bool isConveyorMotion(const InstructionInfo& info) {
  return info.type == InsType::Symovl || info.type == InsType::Symovc;
}

bool isParameterEditable(const Parameter& param) { return param.type != Assign && !isKeyword(param.type); }

QString getParameterTitle(const InstructionInfo& info, const Parameter& param, int position) {
  return parameterTitle(info, param, position).text;
}

ParameterTitle parameterTitle(const InstructionInfo& info, const Parameter& param, int position) {
  static const std::map<ParamType, const char*> kByValue{
      {GI, QT_TRANSLATE_NOOP("Instruction", "Group DI")},
      {GO, QT_TRANSLATE_NOOP("Instruction", "Group DO")},
      {User, QT_TRANSLATE_NOOP("Instruction", "User coordinate")},
      {Tool, QT_TRANSLATE_NOOP("Instruction", "Tool coordinate")},
      {Load, QT_TRANSLATE_NOOP("Instruction", "Load")},
  };
  const QString number = QString::number(position + 1);
  const ParameterAttr* entry = entryOf(info, param, position);
  if (entry && entry->caption) return {translated(entry->caption).replace("%1", number)};
  if (kByValue.contains(param.type)) return {translated(kByValue.at(param.type))};
  // The table's title is Chinese; the interface shows it in its own language.
  if (!param.title.isEmpty()) return {entry && entry->titleText ? translated(entry->titleText) : param.title, true};
  if (position >= info.count()) return {};
  if (matchType(Point, param.type)) return {translated(QT_TRANSLATE_NOOP("Instruction", "Point %1")).arg(number)};
  if (matchType(Text, param.type)) return {translated(QT_TRANSLATE_NOOP("Instruction", "String %1")).arg(number)};
  return {translated(QT_TRANSLATE_NOOP("Instruction", "Data %1")).arg(number)};
}

}  // namespace Instruction
