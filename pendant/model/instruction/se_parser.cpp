#include "pendant/model/instruction/se_parser.h"

#include <cstdio>

#include "pendant/model/instruction/line_parser.h"

namespace {

constexpr int kMaxStringLength = 255;

bool isBlank(QChar c) { return c == ' ' || c == '\t' || c == '\r'; }
bool isDigit(QChar c) { return c >= '0' && c <= '9'; }
bool isLetter(QChar c) { return c == '_' || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
bool isWordCharacter(QChar c) { return isLetter(c) || isDigit(c); }

bool complain(const QString& text) {
  std::puts(qUtf8Printable(text));
  return false;
}

}  // namespace

QChar SeParser::peek(int ahead) const { return position_ + ahead < text_.size() ? text_[position_ + ahead] : QChar(); }

void SeParser::skipWhile(bool (*belongs)(QChar)) {
  while (position_ < text_.size() && belongs(peek())) ++position_;
}

SeParser::TokenKind SeParser::scanToken() {
  if (position_ >= text_.size()) return TokenKind::End;
  if (isDigit(peek())) return scanNumber();
  if (isLetter(peek())) {
    skipWhile(isWordCharacter);
    return TokenKind::Word;
  }
  if (peek() != '"') return scanSign();

  const int start = ++position_;
  skipWhile([](QChar c) { return c != '"'; });
  if (position_++ - start <= kMaxStringLength) return TokenKind::String;
  complain("String length exceeds the limit");
  return TokenKind::Failed;
}

SeParser::TokenKind SeParser::scanNumber() {
  skipWhile(isDigit);
  if (isLetter(peek())) {
    skipWhile(isWordCharacter);
    return TokenKind::Word;
  }
  if (peek() != '.' || isLetter(peek(1))) return TokenKind::Number;
  ++position_;
  if (!isDigit(peek())) {
    complain("Illegal character in number");
    return TokenKind::Failed;
  }
  skipWhile(isDigit);
  return TokenKind::Number;
}

SeParser::TokenKind SeParser::scanSign() {
  static const QStringList kPairs{"<=", "<>", ">=", "!="};
  static const QString kSingles = "()[].:@$^~+-*/=<>";
  const QChar first = peek();
  const bool pair = kPairs.contains(text_.mid(position_, 2));
  position_ += pair ? 2 : 1;
  if (pair || kSingles.contains(first)) return TokenKind::Sign;
  complain(first == '!' ? "Expectd !=, got !" : "Unknown token");
  return TokenKind::Failed;
}

void SeParser::nextToken() {
  skipWhile(isBlank);
  const int start = position_;
  token_.kind = scanToken();
  token_.text = text_.mid(start, position_ - start);
  if (token_.text == "!=") token_.text = "<>";
}

bool SeParser::accept(const char* text) {
  if (token_.text != QLatin1String(text)) return false;
  nextToken();
  return true;
}

bool SeParser::match(const char* text) {
  return accept(text) || complain(QString("Expected %1, got %2").arg(text, token_.text));
}

std::optional<InstructionInfo> SeParser::parseLine() {
  if (!statement() || token_.kind != TokenKind::End || info_.count() > InstructionInfo::kMaxParameters) return {};
  return info_;
}

bool SeParser::statement() {
  if (token_.kind != TokenKind::Word) return false;
  if (peek() == '[') return assignment();
  const InstructionAttr* row = Instruction::getAttr(token_.text);
  if (!row) return false;

  info_.type = row->type;
  const auto after = [this](bool (SeParser::*rest)()) { return nextToken(), (this->*rest)(); };
  switch (row->type) {
    case InsType::Jump:
    case InsType::Call: return name(row->fixed.front().keyword) && ifClause();
    case InsType::Pause:
    case InsType::Resume: return after(&SeParser::task) && ifClause();
    case InsType::Abort: return after(&SeParser::ifClause);
    case InsType::Wait: return after(&SeParser::wait);
    case InsType::For: return after(&SeParser::forLoop);
    case InsType::If:
    case InsType::Elseif:
    case InsType::While: return after(&SeParser::expression);
    default: return false;
  }
}

bool SeParser::assignment() {
  info_.type = InsType::Assignment;
  if (!primary(ParamType::NumericVariable) || !accept("=")) return false;
  info_.parameters.push_back(Instruction::initParameter(info_.attr().fixed[1]));
  return expression();
}

/// A label or a program name is all that follows its prefix up to a blank, in whatever alphabet.
bool SeParser::name(const char* prefix) {
  skipWhile(isBlank);
  if (!text_.midRef(position_).startsWith(QLatin1String(prefix))) return false;
  const int start = position_ += static_cast<int>(qstrlen(prefix));
  skipWhile([](QChar c) { return !isBlank(c); });
  info_.parameters.push_back(Instruction::initParameter(info_.attr().fixed.front()));
  info_.parameters.back().text = text_.mid(start, position_ - start);
  nextToken();
  return true;
}

bool SeParser::task() {
  if (token_.kind != TokenKind::Word || token_.text == "IF") return true;
  if (!addParam(ParamType::Task, token_.text)) return false;
  nextToken();
  return true;
}

bool SeParser::ifClause() {
  if (!accept("IF")) return true;
  info_.parameters.push_back(Instruction::initParameter(*info_.attr().find("IF")));
  return expression();
}

bool SeParser::wait() {
  if (!expression() || !accept("T") || !match("=") || !primary(ParamType::Integer)) return false;
  info_.parameters.back().describe(*info_.attr().find("T"));
  if (accept("ASYNC")) info_.parameters.push_back(Instruction::initParameter(*info_.attr().find("ASYNC")));
  return true;
}

bool SeParser::forLoop() {
  if (!primary(ParamType::IntegerVariable) || !match("=")) return false;
  info_.parameters.push_back(Instruction::initParameter(info_.attr().fixed[1]));
  if (!primary(ParamType::Integer) || (token_.text != "TO" && token_.text != "DOWNTO")) return false;
  addParam(ParamType::CountDirection, token_.text);
  nextToken();
  return primary(ParamType::Integer);
}

bool SeParser::expression() {
  while (unary()) {
    if (!Instruction::matchType(ParamType::Operator, Instruction::getParameterTypeByName(token_.text))) return true;
    addParam(ParamType::Operator, token_.text);
    nextToken();
  }
  return false;
}

bool SeParser::unary() {
  if (!accept("+") && accept("-")) {
    if (token_.kind == TokenKind::Number) {
      token_.text.prepend('-');
    } else {
      addParam(ParamType::Operator, "-");
    }
  }
  if (!accept("(")) return primary(ParamType::Number);
  ++depth_;
  const bool read = expression() && match(")");
  --depth_;
  return read;
}

bool SeParser::primary(ParamType expected) {
  const QString text = token_.text;
  if (token_.kind == TokenKind::Number || text == "ON" || text == "OFF") {
    nextToken();
    return addParam(expected, text);
  }
  if (token_.kind == TokenKind::Word) {
    nextToken();
    if (token_.text == "[") return addParam(expected, text + variable());
  }
  return complain("Unexpected token at " + text);
}

/// The brackets and what is between them, without blanks; empty when they do not close.
QString SeParser::variable() {
  QString text;
  int open = 0;
  TokenKind previous = TokenKind::Sign;
  do {
    // Two words or numbers in a row would melt into one.
    if (token_.kind <= TokenKind::Failed || (previous != TokenKind::Sign && token_.kind != TokenKind::Sign)) return {};
    open += (token_.text == "[") - (token_.text == "]");
    text += token_.text;
    previous = token_.kind;
    nextToken();
  } while (open > 0);
  return text;
}

bool SeParser::addParam(ParamType expected, const QString& text) {
  std::optional<Parameter> param = Instruction::parseValue(text, expected);
  if (!param) return false;
  param->depth = depth_;
  info_.parameters.push_back(*param);
  return true;
}
