// A robot program in memory. A line is parsed once, when it enters memory; the structure check
// links the lines before the program runs. Plain values, guarded by whoever owns them.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "controller/script/engine/variables.h"

namespace tesmar {

inline constexpr int kMaxPrograms = 100;
inline constexpr std::size_t kMaxNameLength = 39;  ///< Of a program or an instruction.
inline constexpr std::size_t kMaxLineLength = 255;
inline constexpr int kMaxTokens = 100;

using se_name = FixedText<kMaxNameLength + 1>;
using se_memo = FixedText<48>;

struct se_ins_entry;

enum class se_line_kind : std::uint8_t {
  Empty,
  Comment,
  Instruction,
  Call,
  Jump,
  Label,
  Ret,
  If,
  ElseIf,
  Else,
  Repeat,
  For,
  While,
  End,
  Pause,
  Abort,
  Resume,
  Assignment,
};

struct se_prog_line {
  struct TokenSpan {
    std::uint8_t offset = 0;
    std::uint8_t length = 0;
  };

  /// Token 0 is the keyword or the name of the instruction. Empty beyond the last token.
  std::string_view token(int index) const {
    if (index < 0 || index >= token_num) return {};
    return {text.c_str() + token_pos[index].offset, token_pos[index].length};
  }

  FixedText<kMaxLineLength + 1> text;
  std::array<TokenSpan, kMaxTokens> token_pos{};
  int token_num = 0;
  se_line_kind kind = se_line_kind::Empty;
  const se_ins_entry* instruction = nullptr;  ///< Null when the name is not registered.

  // Set by the structure check. A link equal to the line count is the end of the program.
  int level = 0;      ///< Nesting depth.
  int true_line = 0;  ///< Taken in plain flow, by a JUMP and when a condition holds.
  int next_line = 0;  ///< Taken when a condition fails or a loop ends.
};

/// The tables of local variables, in the order in which a program file lists their memos.
enum class LocalTable { LB, LI, LD, LP, LS };

struct se_prog_file {
  int line_count() const { return static_cast<int>(lines.size()); }

  /// The memos of one table; entry k belongs to variable k + 1.
  std::span<se_memo> memos_of(LocalTable table) { return local_memos[static_cast<std::size_t>(table)]; }
  std::span<const se_memo> memos_of(LocalTable table) const { return local_memos[static_cast<std::size_t>(table)]; }

  se_name name;  ///< Without the extension.
  se_memo memo;
  std::vector<se_prog_line> lines;
  std::vector<rpc_se_point> lp_init = std::vector<rpc_se_point>(kPointCount);  ///< LP of a fresh frame.
  std::array<std::vector<se_memo>, 5> local_memos{std::vector<se_memo>(kLocalCount), std::vector<se_memo>(kLocalCount),
                                                  std::vector<se_memo>(kLocalCount), std::vector<se_memo>(kPointCount),
                                                  std::vector<se_memo>(kStringCount)};
};

/// Whether a program can hold this text as a line. A program file keeps "@" as the first visible
/// character for its memos and "$" for its initial values.
bool is_program_line(std::string_view text);

/// Splits a line (cut to 255 characters) into tokens and finds its kind. It is not yet bound to an
/// instruction.
se_prog_line parse_prog_line(std::string_view text);

}  // namespace tesmar
