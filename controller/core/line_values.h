/// The numbers of the controller's files that are not YAML (the global data of the programs, the PLC's instruction
/// list), read by the one rule for values of `platform/yaml_document.h` and reported as a YAML file's are, naming the
/// file and the line: `File ../prog/GI.data, line 3: I[1] holds "1e999", which is not a value for it; it is not used`.
///
/// The first few reports of a file are named, then one says that more follow, then the rest are counted in silence,
/// so that one file cannot push every other message out of the log.
///
/// One per file being read, on the reading thread. Allocates: not for the real-time cycles.
#pragma once

#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "controller/platform/kept_file.h"
#include "controller/platform/yaml_document.h"

namespace tesmar {

/// A control character other than a tab or a line end: no text line of the controller's files holds one.
constexpr bool is_control_character(char c) {
  const auto code = static_cast<unsigned char>(c);
  return (code < 0x20 && c != '\t' && c != '\r' && c != '\n') || code == 0x7F;
}

class LineValues {
 public:
  explicit LineValues(std::string_view file) : file_(file) {}

  /// Where the values that follow stand, counted from 1.
  void set_line(int line) { line_ = line; }

  double real(std::string_view key, std::string_view text, double fallback, yaml::Range range = {});
  /// `written` is the text as the file has it, where the number is only a part of it ("K10").
  template <std::integral T>
  T integer(std::string_view key, std::string_view text, T fallback, yaml::Range range = {},
            std::string_view written = {}) {
    using Limits = std::numeric_limits<T>;
    constexpr auto kHighest = std::numeric_limits<std::int64_t>::max();
    const std::int64_t highest = std::cmp_greater(Limits::max(), kHighest) ? kHighest : Limits::max();
    const yaml::Reading<std::int64_t> reading = yaml::read_integer(text, fallback, range, Limits::min(), highest);
    if (reading.verdict) report(key, written.empty() ? text : written, *reading.verdict, reading.bent_to, range);
    return static_cast<T>(reading.value);
  }

  /// A value that no reading can use for a reason of the caller's: an address that is not one.
  void refuse(std::string_view key, std::string_view text) { report(key, text, yaml::Verdict::Refused, "", {}); }
  /// A line that is not of the file's form, and what becomes of it: "line 3: "abc" is no entry of this file; the line
  /// is not used".
  void damage(std::string_view what);
  /// Names the first control character of the line other than a tab or a line end and returns true, if it has one.
  bool damage_if_control(std::string_view line, std::string_view consequence);

  /// Counts a fault that the caller reports in its own words: false once it is past those that are named.
  bool count_fault() { return named(false); }
  /// Counts, in the same bound, a report of the caller's about something that is used all the same: an instruction
  /// that no one knows stays in its program.
  bool count_notice() { return named(true); }
  /// A text longer than the field it is read into, which keeps its first `kept` bytes: "line 3: the memo of LB[2]
  /// holds 60 bytes, more than the 47 that it keeps; it is cut".
  void cut(std::string_view what, std::size_t length, std::size_t kept);

  /// Whether a fallback stands in for some value, or a line was damaged, so far; a bent reading is used.
  bool unused() const { return unused_ != 0; }
  /// Whether every value so far was read as its text says and every line used: what the next save writes is then what
  /// the file holds. A bent reading ("1_000" read as 1, "12.5" as 12) is used but not whole, and the file is kept
  /// before a save writes the reading over its text.
  bool whole() const { return unused_ == 0 && bent_ == 0; }
  /// How many values were not used, and lines damaged, so far.
  std::size_t faults() const { return unused_; }
  /// Whether some value was refused or bent so far.
  bool refused() const { return reported_ != 0; }
  /// "../prog/GI.data, line 3", as the reports name the place.
  std::string place() const;

 private:
  /// Counts a report; false once it is past those that are named.
  bool named(bool used);
  void report(std::string_view key, std::string_view text, yaml::Verdict verdict, std::string_view bent_to,
              yaml::Range range);

  std::string file_;
  int line_ = 0;
  std::size_t reported_ = 0;
  std::size_t unused_ = 0;
  std::size_t bent_ = 0;
};

/// A file of a line format, read through the one path for kept files. One that cannot be read (not a regular file,
/// over its bound, refused, a link that leads nowhere) is reported; its status says so, and whether it was missing or
/// the process is ending.
platform::KeptFile read_line_file(std::string_view path);

/// Says that a file cannot be read, and why, and that it has been set aside where it was; nothing for one read.
void report_unreadable(std::string_view path, const platform::KeptFile& file);

/// For a file of which something was not used, or not read as its text says (`LineValues::whole`): keeps it as
/// "<path>.bad" and says so, or says that no copy could be kept. Call it after reading, before anything can save over
/// the file. False when the file may not be written over: it was not used whole and no copy of it is kept, so that a
/// save would lose what it holds.
bool keep_unless_whole(std::string_view path, const platform::KeptFile& file, bool whole);

/// Why a file of lines could not hold `text`, named `what` ("the memo of LB[2]", "S[3]"), as a line or the rest of one
/// as it is sent: it holds a line break or a NUL, or more than the `kept` bytes of its field. Nothing when it could.
std::optional<std::string> text_refusal(std::string_view text, std::size_t kept, std::string_view what);

/// For a setter that finds a value that its file could not hold as it is sent, or that the next start would refuse:
/// says that the change of `path` is refused, and why. The setter then leaves the file and what is in force as they
/// were.
void report_set_refused(std::string_view path, std::string_view reason);
/// For a module that takes a file put in place at `path` and could not read it as `file`: says that it is refused,
/// and why: as its reader has said above, or because the controller was told to stop while it read it.
void report_unread_placed(std::string_view path, const platform::KeptFile& file);

/// For a file that was read but cannot be used at all, for the reason `what` ("its recording does not unpack"): keeps
/// it as "<path>.bad" and says that it is damaged, or that no copy could be kept.
void report_damaged(std::string_view path, const platform::KeptFile& file, std::string_view what);

/// For a save that `keep_unless_whole` forbade: says that the file is not written over, and why.
void report_held(std::string_view path);

}  // namespace tesmar
