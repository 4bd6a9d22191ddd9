#include "controller/script/engine/structure.h"

#include <optional>

#include "controller/script/engine/messages.h"

namespace tesmar {
namespace {

using enum se_line_kind;

constexpr bool is_loop(se_line_kind kind) { return kind == Repeat || kind == For || kind == While; }
constexpr bool is_later_branch(se_line_kind kind) { return kind == ElseIf || kind == Else; }
constexpr bool is_end(se_line_kind kind) { return kind == End; }
constexpr bool ends_branch(se_line_kind kind) { return is_later_branch(kind) || is_end(kind); }

/// The header of a block, its further branches and its END share a level; the body is one deeper.
void update_file_level(se_prog_file& program) {
  int depth = 0;
  for (se_prog_line& line : program.lines) {
    line.level = ends_branch(line.kind) && depth > 0 ? depth - 1 : depth;
    if (line.kind == If || is_loop(line.kind)) ++depth;
    if (line.kind == End) depth = line.level;
  }
}

struct ProcessPair {
  std::string_view opener;
  std::string_view closer;
  SeMsg opened_twice;
  SeMsg never_opened;
  SeMsg never_closed;
};

constexpr ProcessPair kProcessPairs[] = {
    {"ARCON", "ARCOFF", SeMsg::ArconTwice, SeMsg::ArcoffAlone, SeMsg::ArconUnclosed},
    {"WVON", "WVOFF", SeMsg::WvonTwice, SeMsg::WvoffAlone, SeMsg::WvonUnclosed},
    {"SEGON", "SEGOFF", SeMsg::SegonTwice, SeMsg::SegoffAlone, SeMsg::SegonUnclosed},
    {"SPOTON", "SPOTOFF", SeMsg::SpotonTwice, SeMsg::SpotoffAlone, SeMsg::SpotonUnclosed},
    {"SEARCHON", "SEARCHOFF", SeMsg::SearchonTwice, SeMsg::SearchoffAlone, SeMsg::SearchonUnclosed},
};

/// Logs a fault of a line. Always false.
bool refuse(const se_prog_file& program, int index, SeMsg message) {
  kSeMessages.error(message, program.name.c_str(), index + 1);
  return false;
}

bool check_process_pairs(const se_prog_file& program) {
  std::array<std::optional<int>, std::size(kProcessPairs)> opened_at;
  for (int i = 0; i < program.line_count(); ++i) {
    if (program.lines[i].kind != Instruction) continue;
    const std::string_view name = program.lines[i].token(0);
    for (std::size_t p = 0; p < opened_at.size(); ++p) {
      if (name == kProcessPairs[p].opener) {
        if (opened_at[p]) return refuse(program, i, kProcessPairs[p].opened_twice);
        opened_at[p] = i;
      } else if (name == kProcessPairs[p].closer) {
        if (!opened_at[p]) return refuse(program, i, kProcessPairs[p].never_opened);
        opened_at[p].reset();
      }
    }
  }
  for (std::size_t p = 0; p < opened_at.size(); ++p) {
    if (opened_at[p]) return refuse(program, *opened_at[p], kProcessPairs[p].never_closed);
  }
  return true;
}

class Linker {
 public:
  explicit Linker(se_prog_file& program) : program_(program), lines_(program.lines), count_(program.line_count()) {}

  bool link(int i) {
    switch (lines_[i].kind) {
      case Ret: return set_links(i, count_, count_);
      case Jump: return set_links(i, label_of(lines_[i]), successor(i)) || refuse(program_, i, SeMsg::JumpUnknownLabel);
      case If: return link_branch(i) || refuse(program_, i, SeMsg::IfUnmatched);
      case ElseIf: return (continues_if(i) && link_branch(i)) || refuse(program_, i, SeMsg::IfUnmatched);
      case Else:
        return (continues_if(i) && i + 1 < count_ && set_links(i, i + 1, i + 1)) ||
               refuse(program_, i, SeMsg::IfUnmatched);
      case Repeat:
      case For: return link_loop(i) || refuse(program_, i, SeMsg::RepeatUnmatched);
      case While: return link_loop(i) || refuse(program_, i, SeMsg::WhileUnmatched);
      case End: return link_plain(i) || refuse(program_, i, SeMsg::EndUnmatched);
      default:
        if (link_plain(i)) return true;
        if (i + 1 < count_ && lines_[i + 1].kind == End) return refuse(program_, i + 1, SeMsg::EndWithoutOpener);
        return refuse(program_, i, SeMsg::UnknownInstruction);
    }
  }

 private:
  using Link = std::optional<int>;

  bool set_links(int i, Link true_line, Link next_line) {
    if (!true_line || !next_line) return false;
    lines_[i].true_line = *true_line;
    lines_[i].next_line = *next_line;
    return true;
  }

  bool link_plain(int i) {
    const Link next = successor(i);
    return set_links(i, next, next);
  }

  bool link_branch(int i) { return set_links(i, branch_body(i), find_after(i, ends_branch)); }

  /// An ELSEIF or ELSE belongs to the block that it stands in, which must be an IF block that has
  /// had no ELSE yet: not a loop, and not the program's top level.
  bool continues_if(int i) const {
    int k = i - 1;
    while (k >= 0 && lines_[k].level > lines_[i].level) --k;
    return k >= 0 && lines_[k].level == lines_[i].level && (lines_[k].kind == If || lines_[k].kind == ElseIf);
  }

  bool link_loop(int i) {
    const Link end = find_after(i, is_end);
    if (!end) return false;
    if (*end == i + 1) return set_links(i, i, end);
    return is_body(i, i + 1) && set_links(i, i + 1, end);
  }

  bool is_body(int header, int i) const { return i < count_ && lines_[i].level == lines_[header].level + 1; }

  /// An empty branch goes straight to the END of its block.
  Link branch_body(int i) const {
    if (is_body(i, i + 1)) return i + 1;
    return find_after(i, ends_branch) == i + 1 ? find_after(i, is_end) : std::nullopt;
  }

  /// The first line after `i` of its level and of a wanted kind.
  Link find_after(int i, bool (*wanted)(se_line_kind)) const {
    for (int k = i + 1; k < count_; ++k) {
      if (lines_[k].level == lines_[i].level && wanted(lines_[k].kind)) return k;
    }
    return std::nullopt;
  }

  Link label_of(const se_prog_line& jump) const {
    for (int k = 0; k < count_; ++k) {
      if (lines_[k].kind == Label && lines_[k].token(0) == jump.token(1)) return k;
    }
    return std::nullopt;
  }

  /// Where the flow goes when line `i` is done: the last line of a branch skips the other branches,
  /// and the last line of a loop returns to the loop's header.
  Link successor(int i) const {
    const int next = i + 1;
    if (next == count_) return lines_[i].level == 0 ? Link(count_) : std::nullopt;
    if (is_later_branch(lines_[next].kind)) return find_after(next, is_end);
    if (lines_[next].kind != End) return next;

    for (int opener = i - 1; opener >= 0; --opener) {
      if (lines_[opener].level != lines_[next].level) continue;
      const se_line_kind kind = lines_[opener].kind;
      if (kind == If || is_later_branch(kind)) return next;
      // A surplus END after the loop's own would send the finished loop round again.
      const bool already_closed = lines_[i].level == lines_[next].level;
      return is_loop(kind) && !already_closed ? Link(opener) : std::nullopt;
    }
    return std::nullopt;
  }

  const se_prog_file& program_;
  std::span<se_prog_line> lines_;
  int count_;
};

}  // namespace

StructureCheck update_prog_file(se_prog_file& program) {
  if (program.lines.empty()) return {};
  update_file_level(program);
  if (program.lines.back().level > 0) {
    kSeMessages.error(SeMsg::MissingEnd, program.name.c_str());
    return {.passed = false};
  }
  if (!check_process_pairs(program)) return {.passed = false};

  Linker linker(program);
  for (int i = 0; i < program.line_count(); ++i) {
    if (!linker.link(i)) return {.passed = false, .line = i};
  }
  return {.line = program.line_count() - 1};
}

}  // namespace tesmar
