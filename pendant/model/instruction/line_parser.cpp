#include "pendant/model/instruction/line_parser.h"

#include <QRegularExpression>

#include "pendant/model/instruction/se_parser.h"

namespace Instruction {
namespace {

using enum ParamType;

/// Splits at blanks. A quoted stretch may hold blanks, and its closing quote ends the token.
QStringList splitTokens(const QString& text) {
  static const QRegularExpression kPrint(R"(^PRINT[ \t]+(.*)$)");
  if (const QRegularExpressionMatch print = kPrint.match(text); print.hasMatch()) {
    return {"PRINT", print.captured(1).trimmed()};
  }
  if (text.startsWith('*')) return QStringList("*") + splitTokens(' ' + text);  // A label line has no name before it.

  static const QRegularExpression kToken(R"([^ \t"]*"[^"]*"?|[^ \t"]+)");
  QStringList tokens;
  for (QRegularExpressionMatchIterator match = kToken.globalMatch(text); match.hasNext();)
    tokens << match.next().captured();
  return tokens;
}

/// Reads the instructions whose parameters are separated by blanks, by walking their row of the table.
class TokenReader {
 public:
  explicit TokenReader(const QString& text) : tokens_(splitTokens(text)) {}

  std::optional<InstructionInfo> parseInstruction() {
    const InstructionAttr* row = getAttr(take());
    if (!row || row->type == InsType::Comment) return {};
    info_.type = row->type;
    for (const ParameterAttr& entry : row->fixed) {
      if (tokens_.isEmpty() || !parseParam(entry)) return {};
    }
    for (const ParameterAttr& entry : row->options()) {
      if (isNext(entry) && !(parseParam(entry) && parseOperands(entry.expected))) return {};
    }
    if (!tokens_.isEmpty() || info_.count() > InstructionInfo::kMaxParameters) return {};
    return info_;
  }

 private:
  QString take() { return tokens_.isEmpty() ? QString() : tokens_.takeFirst(); }

  bool isNext(const ParameterAttr& option) const {
    if (tokens_.isEmpty() || option.expected == If) return false;  // Conditions are for SeParser.
    return isKeyword(option.expected) ? tokens_.first() == option.keyword : tokens_.first().startsWith(option.keyword);
  }

  bool addValue(const QString& text, ParamType expected) {
    const std::optional<Parameter> param = parseValue(text, expected);
    if (param) info_.parameters.push_back(*param);
    return param.has_value();
  }

  bool parseParam(const ParameterAttr& entry) {
    const QString token = take();
    if (isKeyword(entry.expected) || entry.expected == Label || entry.expected == Job) {
      info_.parameters.push_back(initParameter(entry));
      info_.parameters.back().text = token.mid(static_cast<int>(qstrlen(entry.keyword)));
      return token.startsWith(entry.keyword);
    }
    // A fixed parameter is known by its position, as on the controller, so its keyword may be any.
    static const QRegularExpression kKeywordAndValue(R"(^([^"]+)=(.+)$)");
    const bool named = *entry.keyword != '\0';
    const QRegularExpressionMatch match = named ? kKeywordAndValue.match(token) : QRegularExpressionMatch();
    if (!addValue(named ? match.captured(2) : token, entry.expected)) return false;
    info_.parameters.back().describe(entry);
    info_.parameters.back().keyword = match.captured(1);
    return true;
  }

  bool parseOperands(ParamType clause) {
    switch (clause) {
      case Until: return parseComparison(take());
      case Dout: return addValue(take(), OutputSignal) && addValue(take(), OutputValue);
      case Aout: return addValue(take(), AO) && addValue(take(), Integer);
      default: return true;
    }
  }

  bool parseComparison(const QString& text) {
    static const QRegularExpression kComparison("^([^<>=]+)(<>|<=|>=|[<>=])(.+)$");
    const QRegularExpressionMatch match = kComparison.match(text);
    return addValue(match.captured(1), InputSignal) && addValue(match.captured(2), Comparison) &&
           addValue(match.captured(3), SignalValue);
  }

  QStringList tokens_;
  InstructionInfo info_;
};

InstructionInfo parseComment(const QString& words) {
  InstructionInfo info = TokenReader(words).parseInstruction().value_or(InstructionInfo{.type = InsType::Comment});
  info.commented = true;
  return info;
}

InstructionInfo parseStatement(const QString& words) {
  if (words.isEmpty()) return {};
  if (std::optional<InstructionInfo> info = SeParser(words).parseLine()) return *info;
  return TokenReader(words).parseInstruction().value_or(InstructionInfo{.unparsed = true});
}

}  // namespace

InstructionInfo parse(const QString& line) {
  const QString words = line.trimmed();
  InstructionInfo info = words.startsWith("//") ? parseComment(words.mid(2)) : parseStatement(words);
  info.text = line;
  return info;
}

}  // namespace Instruction
