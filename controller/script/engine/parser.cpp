#include <algorithm>
#include <utility>

#include "controller/script/engine/program.h"

namespace tesmar {
namespace {

constexpr std::string_view kBlanks = " \t\r\n";

constexpr std::pair<std::string_view, se_line_kind> kKeywords[] = {
    {"CALL", se_line_kind::Call},     {"JUMP", se_line_kind::Jump},     {"RET", se_line_kind::Ret},
    {"IF", se_line_kind::If},         {"ELSEIF", se_line_kind::ElseIf}, {"ELSE", se_line_kind::Else},
    {"REPEAT", se_line_kind::Repeat}, {"FOR", se_line_kind::For},       {"WHILE", se_line_kind::While},
    {"END", se_line_kind::End},       {"PAUSE", se_line_kind::Pause},   {"ABORT", se_line_kind::Abort},
    {"RESUME", se_line_kind::Resume},
};

/// Splits the text of a line at blanks. Quotes hold a token together, and so does an expression:
/// the right side of an assignment and a condition are one token each.
class Tokenizer {
 public:
  explicit Tokenizer(se_prog_line& line) : line_(line), text_(line.text.view()) {}

  void run() {
    while (skip_separators() && line_.token_num < kMaxTokens) {
      const std::size_t start = position_;
      if (expression_follows()) {
        position_ = text_.size();
      } else if (const std::size_t timeout = wait_timeout(); timeout > start) {
        add_token(start, timeout - 1);
        position_ = timeout;
        continue;
      } else {
        skip_word();
      }
      add_token(start, position_);
    }
  }

  bool saw_assignment() const { return assignment_; }

 private:
  /// "=" separates after the first token, where it makes the line an assignment, and after the
  /// variable of a FOR. `tokens` includes the token that is being read.
  bool is_separator(char c, int tokens) const {
    if (c == '=') return tokens == 1 || (tokens == 2 && line_.token(0) == "FOR");
    return kBlanks.find(c) != std::string_view::npos;
  }

  /// False at the end of the text.
  bool skip_separators() {
    for (; position_ < text_.size() && is_separator(text_[position_], line_.token_num); ++position_) {
      if (text_[position_] == '=' && line_.token_num == 1) assignment_ = true;
    }
    return position_ < text_.size();
  }

  void skip_word() {
    bool quoted = text_[position_++] == '"';
    for (; position_ < text_.size(); ++position_) {
      const char c = text_[position_];
      if (!quoted && is_separator(c, line_.token_num + 1)) return;
      if (c == '"') quoted = !quoted;
    }
  }

  bool expression_follows() const {
    const std::string_view previous = line_.token(line_.token_num - 1);
    return assignment_ || previous == "IF" || previous == "ELSEIF" || previous == "WHILE";
  }

  /// Where "T=" ends the condition of a WAIT, if that is the next token; else 0. An indented WAIT
  /// is split like any other line.
  std::size_t wait_timeout() const {
    if (line_.token_num != 1 || line_.token(0) != "WAIT" || line_.token_pos[0].offset != 0) return 0;
    const std::size_t found = text_.find("T=");
    return found == std::string_view::npos ? 0 : found;
  }

  void add_token(std::size_t start, std::size_t end) {
    line_.token_pos[line_.token_num++] = {static_cast<std::uint8_t>(start), static_cast<std::uint8_t>(end - start)};
  }

  se_prog_line& line_;
  std::string_view text_;
  std::size_t position_ = 0;
  bool assignment_ = false;
};

se_line_kind kind_of(std::string_view first_token, bool assignment) {
  if (first_token.empty()) return se_line_kind::Empty;
  if (first_token.starts_with("//")) return se_line_kind::Comment;
  if (first_token.starts_with('*')) return se_line_kind::Label;
  for (const auto& [keyword, kind] : kKeywords) {
    if (first_token == keyword) return kind;
  }
  return assignment ? se_line_kind::Assignment : se_line_kind::Instruction;
}

}  // namespace

bool is_program_line(std::string_view text) {
  const std::size_t first = text.find_first_not_of(kBlanks);
  return first == std::string_view::npos || (text[first] != '@' && text[first] != '$');
}

se_prog_line parse_prog_line(std::string_view text) {
  se_prog_line line;
  line.text = text;
  Tokenizer tokenizer(line);
  tokenizer.run();
  line.kind = kind_of(line.token(0), tokenizer.saw_assignment());
  return line;
}

}  // namespace tesmar
