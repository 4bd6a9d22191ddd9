#include <QRegularExpression>
#include <cmath>
#include <span>

#include "pendant/model/instruction/line_parser.h"
#include "pendant/model/instruction/line_text.h"

namespace Instruction {
namespace {

using enum ParamType;

bool readInt(const QString& text, int& value) {
  bool ok = false;
  value = text.toInt(&ok);
  return ok;
}

bool readDouble(const QString& text, double& value) {
  bool ok = false;
  value = text.toDouble(&ok);
  return ok && std::isfinite(value);
}

/// Numbers beyond the size of `values` are ignored.
bool readDoubles(const QString& list, std::span<double> values) {
  const QStringList texts = list.split(',', Qt::SkipEmptyParts);
  for (std::size_t i = 0; i < values.size(); ++i) {
    if (!readDouble(texts.value(static_cast<int>(i)), values[i])) return false;
  }
  return true;
}

bool readPoint(const QString& text, rpc_se_point& point) {
  static const QRegularExpression kLiteral(R"(^\[\[([-+.,e\d]+)\],\[([-+.,e\d]+)\],\[([-+.,e\d]+)\],([\d,]+)\]$)");
  const QRegularExpressionMatch match = kLiteral.match(text);
  const QStringList words = match.captured(4).split(',', Qt::SkipEmptyParts);
  int kind = 0;
  if (!readDoubles(match.captured(1), point.robot_values) || !readDoubles(match.captured(2), point.ext_axes) ||
      !readDoubles(match.captured(3), point.base_axes) || !readInt(words.value(0), point.tool_index) ||
      !readInt(words.value(1), point.user_index) || !readInt(words.value(2), kind)) {
    return false;
  }
  const bool olderForm = words.size() == 3;  // It has no configuration, and its third word is 1 for a Cartesian point.
  point.is_joint = olderForm ? kind == 0 : kind != 0;
  return olderForm || readInt(words[3], point.config);
}

bool parseNumber(Parameter& param, const QString& text) {
  if (!readDouble(text, param.number)) return false;
  param.type = Double;
  if (populateParameter(param).toDouble() != param.number) param.text = text;
  return true;
}

bool parsePoint(Parameter& param, const QString& text) {
  if (!text.startsWith('[') || !readPoint(text, param.point)) return false;
  param.type = PointLiteral;
  rpc_se_point written;
  readPoint(populatePoint(param.point), written);
  if (written.robot_values != param.point.robot_values || written.ext_axes != param.point.ext_axes ||
      written.base_axes != param.point.base_axes) {
    param.text = text;
  }
  return true;
}

bool parseIndex(Parameter& param, const QString& text) {
  static const QRegularExpression kVariable(R"(^(\w+)\[(?:(\d+)(?:\.(\d+))?|(\w+)\[(\d+)\])\]$)");
  enum { Kind = 1, Index, Element, IndexKind, IndexOfIndex };
  const QRegularExpressionMatch match = kVariable.match(text);
  param.type = findIndexTypeByName(match.captured(Kind));
  if (param.type == None || !matchType(param.expected, param.type)) return false;

  if (match.capturedLength(IndexKind) > 0) {
    param.indexKind = findIndexTypeByName(match.captured(IndexKind));
    return param.indexKind != None && readInt(match.captured(IndexOfIndex), param.integer);
  }
  if (!readInt(match.captured(Index), param.integer)) return false;
  return match.capturedLength(Element) == 0 ||
         (hasElements(param.type) && readInt(match.captured(Element), param.element.emplace()));
}

/// ON, OFF, the frame kinds and strings are taken wherever they stand: it is for the controller to object.
bool parseWord(Parameter& param, const QString& text) {
  if (isName(param.expected) && getAvailableTypeNames(param.expected).contains(text)) {
    param.type = param.expected;
    param.text = text;
    return true;
  }
  if (text.size() >= 2 && text.startsWith('"') && text.endsWith('"')) {
    param.type = String;
    param.text = text.mid(1, text.size() - 2);
    return true;
  }
  param.type = getParameterTypeByName(text);
  const bool takesWords =
      param.expected == Operator || param.expected == Comparison || param.expected == CountDirection;
  return (takesWords && matchType(param.expected, param.type)) || (param.type >= On && param.type <= UF);
}

}  // namespace

std::optional<Parameter> parseValue(const QString& text, ParamType expected) {
  Parameter param{.expected = expected, .type = Int};
  const bool read = (matchType(expected, Int) && readInt(text, param.integer)) ||
                    (matchType(expected, Double) && parseNumber(param, text)) ||
                    (matchType(expected, PointLiteral) && parsePoint(param, text)) || parseWord(param, text) ||
                    parseIndex(param, text);
  return read ? std::optional(param) : std::nullopt;
}

}  // namespace Instruction
