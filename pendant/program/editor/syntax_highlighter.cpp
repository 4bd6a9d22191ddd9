#include "pendant/program/editor/syntax_highlighter.h"

#include <QRegularExpression>

#include "pendant/model/instruction/instruction_table.h"
#include "pendant/model/vsystem.h"

namespace {

constexpr QRgb kKeyword = 0x795e26;
constexpr QRgb kLiteralText = 0x008000;
constexpr QRgb kOn = 0x198754;
constexpr QRgb kMatch = 0xfdfa3b;
constexpr QRgb kCurrentMatch = 0xfaa803;

QTextCharFormat ink(const QColor& foreground, const QBrush& background = {}, bool italic = false) {
  QTextCharFormat format;
  format.setForeground(foreground);
  format.setBackground(background);
  format.setFontItalic(italic);
  return format;
}

struct HighlightRule {
  QRegularExpression pattern;
  QTextCharFormat format;
  bool onlyWithOnOff = false;
};

/// Chinese characters count as letters.
QRegularExpression pattern(const QString& text) {
  return QRegularExpression(text, QRegularExpression::UseUnicodePropertiesOption);
}

/// A later rule paints over an earlier one.
const std::vector<HighlightRule>& rules() {
  static const std::vector<HighlightRule> kRules = [] {
    QStringList names;
    for (const Instruction::Category& category : Instruction::categories()) {
      for (const InstructionAttr& row : category.instructions) {
        if (row.type != InsType::Label && row.type != InsType::Comment) names << row.name;
      }
    }
    return std::vector<HighlightRule>{
        {pattern(QString(R"(\b(?:%1)\b)").arg(names.join('|'))), ink(kKeyword)},
        {pattern(R"(\bRET=)"), ink(Qt::black)},
        {pattern(R"(\b[A-Za-z0-9_]+(?=\())"), ink(Qt::blue, {}, true)},
        {pattern(R"(\b[0-9]+)"), ink(Qt::blue)},
        {pattern(R"(".*?")"), ink(kLiteralText)},
        {pattern(R"(\bON\b)"), ink(Qt::white, QColor(kOn)), true},
        {pattern(R"(\bOFF\b)"), ink(Qt::white, Qt::red), true},
        {pattern("//.*"), ink(kLiteralText)},
    };
  }();
  return kRules;
}

}  // namespace

void ProgramSyntaxHighlighter::setSearchRule(const QString& text, SearchItem current) {
  sought_ = text;
  current_ = current;
}

void ProgramSyntaxHighlighter::highlightBlock(const QString& text) {
  const bool onOff = VSystem::instance().checkPeMaskBit(PeBit::HighlightOnOff);
  for (const HighlightRule& rule : rules()) {
    if (rule.onlyWithOnOff && !onOff) continue;
    for (QRegularExpressionMatchIterator matches = rule.pattern.globalMatch(text); matches.hasNext();) {
      const QRegularExpressionMatch match = matches.next();
      setFormat(match.capturedStart(), match.capturedLength(), rule.format);
    }
  }
  if (sought_.isEmpty()) return;
  for (int column = text.indexOf(sought_); column >= 0; column = text.indexOf(sought_, column + sought_.size())) {
    const bool current = current_ == SearchItem{currentBlock().blockNumber(), column};
    setFormat(column, sought_.size(), ink(Qt::black, QColor(current ? kCurrentMatch : kMatch)));
  }
}
