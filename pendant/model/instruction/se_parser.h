// The reader of the lines that hold expressions: assignments, IF, ELSEIF, WHILE, WAIT and FOR, and JUMP, CALL, PAUSE,
// RESUME and ABORT with their IF clause. What it stumbles over goes to the standard output, never to the operator.
#pragma once

#include <optional>

#include "pendant/model/instruction/instruction.h"

class SeParser {
 public:
  explicit SeParser(const QString& text) : text_(text) { nextToken(); }

  /// Nothing unless the whole text is one such line.
  std::optional<InstructionInfo> parseLine();

 private:
  enum class TokenKind { End = -1, Failed, Number, Word, String, Sign };

  struct Token {
    TokenKind kind = TokenKind::Failed;
    QString text;
  };

  // The tokenizer
  QChar peek(int ahead = 0) const;
  void skipWhile(bool (*belongs)(QChar));
  TokenKind scanToken();
  TokenKind scanNumber();
  TokenKind scanSign();
  void nextToken();
  bool accept(const char* text);
  bool match(const char* text);

  // Statements
  bool statement();
  bool assignment();
  bool name(const char* prefix);
  bool task();
  bool ifClause();
  bool wait();
  bool forLoop();

  // Expressions. Operands and operators become parameters in the order of the text, so precedence plays no part.
  bool expression();
  bool unary();
  bool primary(ParamType expected);
  QString variable();
  bool addParam(ParamType expected, const QString& text);

  const QString text_;
  int position_ = 0;  ///< Just behind the current token.
  Token token_;
  InstructionInfo info_;
  int depth_ = 0;
};
