#include "pendant/model/instruction/line_text.h"

#include <QStringList>

#include "pendant/kit/vutils.h"

namespace Instruction {
namespace {

using enum ParamType;

constexpr int kIndentBlanks = 2;

bool needsBlank(ParamType before, ParamType after) {
  // A word must end before a minus sign, or the controller reads "IF-I[1]" as one word.
  const bool word = before == If || (before >= And && before <= Mod);
  return word || (!isSignOperator(before) && !isSignOperator(after));
}

template <class Write>
QString join(std::span<const Parameter> params, Write write) {
  QString text;
  const Parameter* previous = nullptr;
  int depth = 0;
  for (const Parameter& param : params) {
    for (; depth > param.depth; --depth) text += ')';
    if (previous && needsBlank(previous->type, param.type)) text += ' ';
    for (; depth < param.depth; ++depth) text += '(';
    text += write(param);
    previous = &param;
  }
  return text + QString(depth, ')');
}

QString withInstructionName(const InstructionInfo& info, const QString& name, const QString& params) {
  if (!hasWrittenName(info)) return params;
  return info.parameters.empty() ? name : name + ' ' + params;
}

QString withKeyword(const Parameter& param, const QString& name, const QString& value) {
  if (param.keyword.isEmpty()) return value;
  return isKeyword(param.type) ? name : name + '=' + value;
}

QString withUnit(const QString& value, const Parameter& param, const DisplayStyle& style) {
  return style.units ? value + param.unit : value;
}

/// Puts the brackets, quotes or prefix of the parameter's type around the bare value.
QString dress(const Parameter& param, const QString& value) {
  if (isVariable(param.type)) {
    const QString index = param.indexKind == None ? value : getParameterNameByType(param.indexKind) + '[' + value + ']';
    return getParameterNameByType(param.type) + '[' + index + ']';
  }
  switch (param.type) {
    case String: return '"' + value + '"';
    case Label: return '*' + value;
    case Job: return "JOB:" + value;
    default: return value;
  }
}

QString bareValue(const Parameter& param) {
  if (isVariable(param.type) && param.element) return QString("%1.%2").arg(param.integer).arg(*param.element);
  if (isVariable(param.type) || param.type == Int) return QString::number(param.integer);
  if (isName(param.type) || param.type == String) return param.text;
  if (param.type != Double && param.type != PointLiteral) return getParameterNameByType(param.type);
  if (!param.text.isEmpty()) return param.text;
  return param.type == Double ? VUtils::populateDouble(param.number, kNumberDecimals) : populatePoint(param.point);
}

QString bracketed(std::span<const double> values) {
  QStringList texts;
  for (const double value : values) texts << QString::number(value, 'f', 3);
  return '[' + texts.join(',') + ']';
}

}  // namespace

QString populate(const InstructionInfo& info) {
  if (!info.isLive()) return info.text;
  const auto write = [](const Parameter& param) { return withKeyword(param, param.keyword, populateParameter(param)); };
  return withInstructionName(info, info.attr().name, join(info.parameters, write));
}

void updateText(InstructionInfo& info) { info.text = populate(info); }

QString populateParameter(const Parameter& param) { return dress(param, bareValue(param)); }

QString populatePoint(const rpc_se_point& point) {
  return QString("[%1,%2,%3,%4,%5,%6,%7]")
      .arg(bracketed(point.robot_values), bracketed(point.ext_axes), bracketed(point.base_axes))
      .arg(point.tool_index)
      .arg(point.user_index)
      .arg(point.is_joint)
      .arg(point.config);
}

QString populateForDisplay(const InstructionInfo& info, const DisplayStyle& style) {
  const QString indent(kIndentBlanks * info.indent, ' ');
  // Inside a block, blanks that the text brings along would indent it twice.
  if (info.unparsed || info.type == InsType::Comment) return info.indent > 0 ? indent + info.text.trimmed() : info.text;
  return indent + (info.commented ? "//" : "") +
         withInstructionName(info, getInsDisplayName(info.attr(), style), populateForDisplay(info.parameters, style));
}

QString populateForDisplay(std::span<const Parameter> params, const DisplayStyle& style) {
  return join(params, [&](const Parameter& param) { return populateParameterWithName(param, style); });
}

QString populateParameter(const Parameter& param, const DisplayStyle& style) {
  QString value = param.type == PointLiteral ? getParameterNameByType(PointLiteral) : bareValue(param);
  if (style.comment && isVariable(param.type) && param.indexKind == None && !param.element) {
    const QString comment = style.comment(param.type, param.integer);
    if (!comment.isEmpty()) value += ':' + comment;
  }
  return withUnit(dress(param, value), param, style);
}

QString populateParameterWithName(const Parameter& param, const DisplayStyle& style) {
  return withKeyword(param, getParameterDisplayName(param, style), populateParameter(param, style));
}

QString populateParameterInEdit(const Parameter& param, const QString& typed, bool withName,
                                const DisplayStyle& style) {
  const QString value = withUnit(dress(param, typed), param, style);
  return withName ? withKeyword(param, getParameterDisplayName(param, style), value) : value;
}

QString getParameterDisplayName(const Parameter& param, const DisplayStyle& style) {
  return style.chinese ? param.title : param.keyword;
}

QString getInsDisplayName(const InstructionAttr& row, const DisplayStyle& style) {
  return style.chinese ? row.displayName : row.name;
}

bool hasWrittenName(const InstructionInfo& info) {
  return info.type != InsType::Label && info.type != InsType::Assignment;
}

}  // namespace Instruction
