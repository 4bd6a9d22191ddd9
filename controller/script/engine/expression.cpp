#include "controller/script/engine/expression.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <string>
#include <utility>

#include "controller/core/numbers.h"
#include "controller/math/scalar.h"
#include "controller/script/engine/messages.h"
#include "controller/script/engine/operands.h"
#include "controller/script/engine/program.h"

namespace tesmar {
namespace {

enum class TokenType {
  End,    ///< Of the text or of its line.
  Other,  ///< No part of any expression: a string, a reserved word, a stray character.
  Number,
  Word,
  On,
  Off,
  OpenParenthesis,
  CloseParenthesis,
  OpenBracket,
  CloseBracket,  ///< "]" or ".".
  Or,
  Xor,
  And,
  Equal,
  Unequal,
  Less,
  LessOrEqual,
  Greater,
  GreaterOrEqual,
  Plus,
  Minus,
  Times,
  Slash,
  Div,
  Mod,
};
using enum TokenType;

struct Token {
  std::string_view text;
  TokenType type = End;
};

constexpr Token kKeywords[] = {
    {"AND", And},     {"OR", Or},       {"XOR", Xor},    {"DIV", Div},      {"MOD", Mod},
    {"ON", On},       {"OFF", Off},     {"JUMP", Other}, {"CALL", Other},   {"PAUSE", Other},
    {"ABORT", Other}, {"WAIT", Other},  {"IF", Other},   {"ELSEIF", Other}, {"END", Other},
    {"FOR", Other},   {"WHILE", Other}, {"TO", Other},   {"DOWNTO", Other}, {"T", Other},
};

/// The first that fits is taken, so the longer ones stand before their prefixes.
constexpr Token kSymbols[] = {
    {"[", OpenBracket},
    {"]", CloseBracket},
    {".", CloseBracket},
    {"+", Plus},
    {"-", Minus},
    {"*", Times},
    {"/", Slash},
    {"(", OpenParenthesis},
    {")", CloseParenthesis},
    {"=", Equal},
    {"<>", Unequal},
    {"!=", Unequal},
    {"<=", LessOrEqual},
    {">=", GreaterOrEqual},
    {"<", Less},
    {">", Greater},
    {"\n", End},
};

constexpr bool is_digit(char c) { return c >= '0' && c <= '9'; }
constexpr bool is_letter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
constexpr bool is_blank(char c) { return c == ' ' || c == '\t' || c == '\r'; }

class Lexer {
 public:
  explicit Lexer(std::string_view text) : rest_(text) {}

  Token next() {
    rest_.remove_prefix(run_end(0, is_blank));
    if (rest_.empty()) return {};
    if (is_digit(rest_[0])) return take(number_length(), Number);
    if (is_letter(rest_[0])) return word();
    for (const Token& symbol : kSymbols) {
      if (rest_.starts_with(symbol.text)) return take(symbol.text.size(), symbol.type);
    }
    return take(1, Other);
  }

 private:
  char at(std::size_t i) const { return i < rest_.size() ? rest_[i] : '\0'; }

  std::size_t run_end(std::size_t i, bool (*belongs)(char)) const {
    while (belongs(at(i))) ++i;
    return i;
  }

  /// No sign and no exponent. A dot before a letter belongs to an operand, not to the number.
  std::size_t number_length() const {
    const std::size_t whole = run_end(0, is_digit);
    return at(whole) == '.' && !is_letter(at(whole + 1)) ? run_end(whole + 1, is_digit) : whole;
  }

  Token word() {
    const Token token = take(run_end(0, is_letter), Word);
    const auto* keyword = std::ranges::find(kKeywords, token.text, &Token::text);
    return keyword == std::end(kKeywords) ? token : Token{token.text, keyword->type};
  }

  Token take(std::size_t length, TokenType type) {
    const Token token{rest_.substr(0, length), type};
    rest_.remove_prefix(length);
    return token;
  }

  std::string_view rest_;
};

/// The number the diagnostics give a token by; strings and keywords print as stray characters.
constexpr int code_of(TokenType type) {
  constexpr std::array<int, static_cast<std::size_t>(Mod) + 1> kCodes{
      -1, 0, 2, 3, 113, 114, 5, 6, 7, 8, 213, 214, 212, 201, 207, 208, 209, 210, 211, 202, 203, 204, 205, 215, 216};
  return kCodes[static_cast<std::size_t>(type)];
}

/// How strongly a binary operator binds; 0 for any other token.
constexpr int binding_of(TokenType type) {
  if (type >= Times) return 5;
  if (type >= Plus) return 4;
  if (type >= Equal) return 3;
  if (type == And) return 2;
  return type >= Or ? 1 : 0;
}

bool nearly_equal(double a, double b) { return MATH64_Equal2(a, b, MATH_Epsilon32); }
std::int64_t whole(double value) { return saturate<std::int32_t>(value); }

std::optional<double> divide(TokenType operation, double a, double b) {
  if (MATH64_Equal(b, 0) || (operation == Mod && whole(b) == 0)) {
    kSeMessages.error(operation == Slash ? SeMsg::ExpressionSlashByZero
                      : operation == Div ? SeMsg::ExpressionDivByZero
                                         : SeMsg::ExpressionModByZero);
    return std::nullopt;
  }
  if (operation == Slash) return a / b;
  return static_cast<double>(operation == Div ? whole(a / b) : whole(a) % whole(b));
}

std::optional<double> apply(TokenType operation, double a, double b) {
  switch (operation) {
    case Or: return a != 0 || b != 0;
    case Xor: return static_cast<double>(whole(a) ^ whole(b));
    case And: return a != 0 && b != 0;
    case Equal: return nearly_equal(a, b);
    case Unequal: return !nearly_equal(a, b);
    case Less: return a < b;
    case LessOrEqual: return a <= b;
    case Greater: return a > b;
    case GreaterOrEqual: return a >= b;
    case Plus: return a + b;
    case Minus: return a - b;
    case Times: return a * b;
    default: return divide(operation, a, b);
  }
}

/// Evaluates while it parses, by precedence climbing. The length of a line bounds the recursion.
class Evaluator {
 public:
  Evaluator(const Scope& scope, std::string_view text)
      : scope_(scope), text_(text), lexer_(text), current_(lexer_.next()) {}

  /// Everything up to the first operator that binds no more strongly than `outer`.
  std::optional<double> expression(int outer = 0) {
    std::optional<double> value = unary();
    while (value && binding_of(current_.type) > outer) {
      const TokenType operation = advance().type;
      const std::optional<double> right = expression(binding_of(operation));
      value = right ? apply(operation, *value, *right) : std::nullopt;
    }
    return value;
  }

 private:
  Token advance() { return std::exchange(current_, lexer_.next()); }

  std::optional<double> unary() {
    const bool negative = current_.type == Minus;
    if (negative || current_.type == Plus) advance();
    const std::optional<double> value = primary();
    return value && negative ? -*value : value;
  }

  std::optional<double> primary() {
    const Token token = advance();
    switch (token.type) {
      case Number: return number(token.text);
      case Word: return current_.type == OpenBracket ? operand(token.text) : 0.0;
      case On: return 1;
      case Off: return 0;
      case OpenParenthesis: {
        const std::optional<double> inner = expression();
        if (!inner) return std::nullopt;
        const TokenType closing = advance().type;
        if (closing == CloseParenthesis) return inner;
        // Diagnostics of the grammar go to standard output; the caller reports the failure itself.
        std::printf("Expected %d, got %d\n", code_of(CloseParenthesis), code_of(closing));
        return std::nullopt;
      }
      default: {
        const std::string_view rest =
            token.type == End ? std::string_view{} : text_.substr(token.text.data() - text_.data());
        std::printf("Unexpected token at %s\n", std::string(rest).c_str());
        return std::nullopt;
      }
    }
  }

  static double number(std::string_view digits) {
    double value = 0;
    std::from_chars(digits.data(), digits.data() + digits.size(), value, std::chars_format::fixed);
    return value;
  }

  /// Joins the tokens up to the one that closes the first bracket, and reads that as an operand.
  std::optional<double> operand(std::string_view name) {
    std::array<char, kMaxLineLength> text;
    std::size_t length = name.copy(text.data(), text.size());
    int depth = 0;
    do {
      const Token token = advance();
      if (token.type == End || token.text == "\"" || length + token.text.size() > text.size()) return std::nullopt;
      length += token.text.copy(text.data() + length, token.text.size());
      depth += (token.type == OpenBracket) - (token.type == CloseBracket);
    } while (depth > 0);
    return se_query_ins_float(scope_, {text.data(), length});
  }

  const Scope& scope_;
  std::string_view text_;
  Lexer lexer_;
  Token current_;
};

}  // namespace

std::optional<double> se_calc_expr(const Scope& scope, std::string_view text) {
  if (std::ranges::count(text, '"') % 2 != 0) return std::nullopt;
  return Evaluator(scope, text).expression();
}

std::optional<bool> se_query_ins_logic_result(const Scope& scope, std::string_view text) {
  const std::optional<double> value = se_calc_expr(scope, text);
  return value ? std::optional(std::abs(*value) > MATH_Epsilon32) : std::nullopt;
}

}  // namespace tesmar
