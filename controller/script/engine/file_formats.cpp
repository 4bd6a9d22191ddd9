#include "controller/script/engine/file_formats.h"

#include <algorithm>
#include <map>
#include <memory>
#include <utility>

#include "controller/core/format.h"
#include "controller/core/main_messages.h"
#include "controller/core/numbers.h"
#include "controller/core/real_text.h"
#include "controller/script/engine/data_lines.h"
#include "controller/script/engine/messages.h"
#include "controller/script/engine/records.h"
#include "controller/script/engine/text_scanner.h"

namespace tesmar {
namespace {

constexpr std::string_view kLineEnd = "\r\n";
constexpr std::string_view kProgramMemoPrefix = "@MEMO_FILE=";
constexpr std::string_view kInitialPointPrefix = "$LP";
constexpr std::string_view kEndOfValues = "@";
constexpr int kDecimals = 6;
/// Of a line that is reported: a line of the log holds the message.
constexpr std::size_t kShownLineBytes = 40;
/// The active tool, user frame and load: -1 is none.
constexpr yaml::Range kActiveRange{-1, kFrameCount - 1};

constexpr std::pair<LocalTable, std::string_view> kMemoPrefixes[] = {
    {LocalTable::LB, "@MEMO_LB"}, {LocalTable::LI, "@MEMO_LI"}, {LocalTable::LD, "@MEMO_LD"},
    {LocalTable::LP, "@MEMO_LP"}, {LocalTable::LS, "@MEMO_LS"},
};

// Both kinds of file are mostly lines of the form `name[index]=value`.

/// Appends such a line for every entry of the table that `format` has a text for.
void write_table(std::string& text, std::string_view name, const auto& table, auto format) {
  for (std::size_t i = 0; i < table.size(); ++i) {
    const std::string value = format(table[i]);
    if (value.empty()) continue;
    text.append(name).append("[").append(std::to_string(i + 1)).append("]=").append(value).append(kLineEnd);
  }
}

/// Stores a text of the file in its field; one that is longer is named and cut.
template <std::size_t N>
void read_text(LineValues& values, std::string_view what, FixedText<N>& field, std::string_view text) {
  if (!field.assign(text)) values.cut(what, text.size(), field.size());
}

/// If the line is a memo of this table, stores its text.
void read_memo_entry(LineValues& values, std::string_view line, std::string_view name, auto&& table) {
  TextScanner scanner(line);
  const std::optional<int> number = scanner.read_entry(name);
  if (const std::optional<std::size_t> index = index_from_one(number.value_or(0), table.size())) {
    read_text(values,
              "the memo of " + std::string(name.substr(std::string_view("@MEMO_").size())) + "[" +
                  std::to_string(*number) + "]",
              table[*index], first_line(scanner.rest()));
  }
}

bool all_zero(const auto& values) {
  return std::ranges::all_of(values, [](const auto* value) { return is_positive_zero(*value); });
}

std::string format_point(rpc_se_point point, ZeroStyle zero_style) {
  bool zero = all_zero(point_integers(point));
  for (int i = 0; i < PointCoordinates; ++i) zero &= is_positive_zero(point_coordinate(point, i));
  return zero ? "" : format_point_literal(point, zero_style);
}

/// "[1.000000,2.000000,3]"; nothing when all are zero.
std::string format_record(std::span<double* const> reals, std::initializer_list<std::int32_t> integers = {}) {
  if (all_zero(reals) && std::ranges::count(integers, 0) == std::ssize(integers)) return "";
  std::string text = "[";
  for (const double* real : reals) text.append(real_text(*real, kDecimals)).append(",");
  for (const std::int32_t integer : integers) text.append(std::to_string(integer)).append(",");
  text.back() = ']';
  return text;
}

std::string format_integer(std::int32_t value) { return value == 0 ? "" : std::to_string(value); }
std::string format_real(double value) { return is_positive_zero(value) ? "" : real_text(value, kDecimals); }

/// What follows a line break would be read back as lines of its own.
constexpr auto kFormatText = [](const auto& text) { return std::string(first_line(text)); };

void read_memo(LineValues& values, std::string_view line, se_prog_file& program) {
  for (const auto& [table, prefix] : kMemoPrefixes) {
    if (!line.starts_with(prefix)) continue;
    read_memo_entry(values, line, prefix, program.memos_of(table));
    return;
  }
  // Older files have the program's memo straight after the "@".
  const std::string_view memo =
      first_line(line.substr(line.starts_with(kProgramMemoPrefix) ? kProgramMemoPrefix.size() : 1));
  if (!trim(memo).empty()) read_text(values, "the memo of the program", program.memo, memo);
}

/// The program lines of a file, up to the bound of a program. The lines beyond it are the one fault of a program that
/// is too long, named at the first.
class ProgramLines {
 public:
  ProgramLines(LineValues& values, se_prog_file& program) : values_(values), program_(program) {}

  void read(std::string_view line, int line_number) {
    std::string kept(line);
    // A NUL would end the line's text where it stands.
    if (values_.damage_if_control(line, "it is read as a blank")) {
      std::ranges::replace_if(
          kept, [](char c) { return is_control_character(c); }, ' ');
    }
    if (kept.size() > kMaxLineLength && values_.count_fault()) {
      kSeMessages.error(SeMsg::LineTooLong, program_.name.c_str(), line_number);
    }
    if (program_.line_count() < kMaxLines) {
      program_.lines.push_back(parse_prog_line(kept));
    } else if (!dropped_) {
      // Named even past the bound of the file's reports: it is one line, and the loss is the largest.
      dropped_ = true;
      static_cast<void>(values_.count_fault());
      kSeMessages.error(SeMsg::TooManyLines, program_.name.c_str(), line_number, kMaxLines);
    }
  }

 private:
  LineValues& values_;
  se_prog_file& program_;
  bool dropped_ = false;
};

void read_initial_point(LineValues& values, std::string_view line, se_prog_file& program) {
  const std::optional<DataEntry> entry = split_entry(line);
  if (!entry || entry->name != kInitialPointPrefix) return;
  const std::optional<std::size_t> index = entry_index(values, *entry, kPointCount);
  const std::string key = std::string(entry->name) + "[" + std::string(entry->index) + "]";
  if (index) {
    if (const std::optional<rpc_se_point> point = read_point(values, key, entry->value))
      program.lp_init[*index] = *point;
  }
}

std::string key_of(const DataEntry& entry) { return std::string(entry.name) + "[" + std::string(entry.index) + "]"; }

/// The names of the tables of a file, as its lines begin.
bool holds_table(DataFile file, std::string_view name) {
  switch (file) {
    case DataFile::Frames: return name == "TOOL" || name == "USER" || name == "LOAD";
    case DataFile::B: return name == "B";
    case DataFile::I: return name == "I";
    case DataFile::D: return name == "D";
    case DataFile::S: return name == "S";
    case DataFile::Clock: return name == "CLOCK";
    case DataFile::P: return name == "P";
  }
  return false;
}

/// A record that holds a refused number keeps what it held.
template <class Record>
void read_record(LineValues& values, const DataEntry& entry, std::span<Record> table, std::size_t required,
                 auto places) {
  const std::optional<std::size_t> index = entry_index(values, entry, table.size());
  if (!index) return;
  Record record{};
  const auto [reals, integers] = places(record);
  if (read_numbers(values, key_of(entry), entry.value, reals, integers, required)) table[*index] = record;
}

void read_entry(DataFile file, LineValues& values, const DataEntry& entry, se_global_stack& globals) {
  const std::string key = key_of(entry);
  const auto number = [&](auto& table, auto read) {
    if (const std::optional<std::size_t> index = entry_index(values, entry, table.size())) {
      read(table[*index]);
    }
  };
  switch (file) {
    case DataFile::Frames:
      if (entry.name == "TOOL") {
        read_record<rpc_se_tool>(values, entry, globals.TOOL, kFrameElements, [](rpc_se_tool& tool) {
          return std::pair(fields_of(tool.pose), std::array{&tool.stationary});
        });
      } else if (entry.name == "USER") {
        read_record<rpc_se_user>(values, entry, globals.USER, kFrameElements + 1, [](rpc_se_user& user) {
          return std::pair(fields_of(user.pose), std::array{&user.mounting, &user.reserved});
        });
      } else {
        read_record<rpc_se_load>(values, entry, globals.LOAD, 7, [](rpc_se_load& load) {
          return std::pair(fields_of(load), std::array<std::int32_t*, 0>{});
        });
      }
      break;
    case DataFile::B:
      number(globals.B,
             [&](std::uint8_t& value) { value = values.integer<std::int32_t>(key, entry.value, value) != 0; });
      break;
    case DataFile::I:
      number(globals.I, [&](std::int32_t& value) { value = values.integer<std::int32_t>(key, entry.value, value); });
      break;
    case DataFile::D: number(globals.D, [&](double& value) { value = values.real(key, entry.value, value); }); break;
    case DataFile::S: number(globals.S, [&](se_string& text) { read_text(values, key, text, entry.value); }); break;
    case DataFile::Clock:
      number(globals.CLOCK, [&](se_clock& clock) { clock.value = values.real(key, entry.value, clock.value); });
      break;
    case DataFile::P:
      number(globals.P, [&](rpc_se_point& point) { point = read_point(values, key, entry.value).value_or(point); });
      break;
  }
}

/// "act_tool=0 act_user=-1 act_load=2": each index that is refused keeps what it held. False for another line.
bool read_active(LineValues& values, std::string_view line, se_global_stack& globals) {
  TextScanner scanner(line);
  scanner.skip_blanks();
  if (!scanner.rest().starts_with("act_tool=")) return false;
  const std::pair<std::string_view, std::int32_t*> keys[] = {
      {"act_tool", &globals.active_tool}, {"act_user", &globals.active_user}, {"act_load", &globals.active_load}};
  for (const auto& [key, index] : keys) {
    scanner.skip_blanks();
    const std::string_view rest = scanner.rest();
    const std::string_view word = rest.substr(0, rest.find_first_of(" \t"));
    if (!scanner.skip(key) || !scanner.skip("=")) {
      values.refuse(key, word);
      continue;
    }
    const std::string_view value = word.substr(key.size() + 1);
    *index = values.integer<std::int32_t>(key, value, *index, kActiveRange);
    scanner.skip(value);
  }
  return true;
}

std::string write_frames(const se_global_stack& globals) {
  std::string text;
  write_table(text, "TOOL", globals.TOOL,
              [](rpc_se_tool tool) { return format_record(fields_of(tool.pose), {tool.stationary}); });
  write_table(text, "USER", globals.USER, [](rpc_se_user user) {
    return format_record(fields_of(user.pose), {user.mounting, user.reserved});
  });
  write_table(text, "LOAD", globals.LOAD, [](rpc_se_load load) { return format_record(fields_of(load)); });
  text.append("act_tool=").append(std::to_string(globals.active_tool));
  text.append(" act_user=").append(std::to_string(globals.active_user));
  text.append(" act_load=").append(std::to_string(globals.active_load));
  return text.append(kLineEnd);
}

}  // namespace

void read_program(std::string_view text, LineValues& values, se_prog_file& program) {
  ProgramLines lines(values, program);
  for (int line_number = 1; !text.empty(); ++line_number) {
    values.set_line(line_number);
    const std::string_view line = take_line(text);
    if (is_program_line(line)) {
      lines.read(line, line_number);
    } else if (line.starts_with('@')) {
      read_memo(values, line, program);
    } else {
      read_initial_point(values, line, program);
    }
  }
  program.lines.shrink_to_fit();
}

std::string write_program(const se_prog_file& program) {
  std::string text;
  for (const se_prog_line& line : program.lines) text.append(line.text.view()).append(kLineEnd);
  write_table(text, kInitialPointPrefix, program.lp_init,
              [](const rpc_se_point& point) { return format_point(point, ZeroStyle::ThreeDecimals); });
  for (const auto& [table, prefix] : kMemoPrefixes) write_table(text, prefix, program.memos_of(table), kFormatText);
  return text.append(kProgramMemoPrefix).append(program.memo.view());
}

std::optional<std::string> line_refusal(std::string_view text, int line_number) {
  const std::string line = "line " + std::to_string(line_number);
  if (text.find_first_of("\r\n") != std::string_view::npos) {
    return line + " holds a line break, which would end it there";
  }
  if (text.size() > kMaxLineLength) {
    return std::string(
        format_text("%s holds %zu bytes, more than the %zu that a line keeps", line, text.size(), kMaxLineLength));
  }
  if (const auto found = std::ranges::find_if(text, is_control_character); found != text.end()) {
    return std::string(format_text("%s holds the control character 0x%02X", line, static_cast<unsigned char>(*found)));
  }
  if (!is_program_line(text)) return line + " begins with \"@\" or \"$\", which the file keeps for memos and values";
  return std::nullopt;
}

std::optional<std::string> initial_point_refusal(const rpc_se_point& point, int number, std::string_view path) {
  const std::string text = format_point(point, ZeroStyle::ThreeDecimals);
  const std::string key = std::string(kInitialPointPrefix) + "[" + std::to_string(number) + "]";
  LineValues values(path);
  const std::optional<rpc_se_point> read = text.empty() ? rpc_se_point{} : read_point(values, key, text);
  if (read && format_point(*read, ZeroStyle::ThreeDecimals) == text) return std::nullopt;
  return key + " would not read back as it is set";
}

bool is_cut_short(std::string_view program_text) {
  if (program_text.ends_with('\n') || program_text.ends_with('\r')) return false;
  const std::size_t last_line = program_text.find_last_of("\r\n");
  return !program_text.substr(last_line == std::string_view::npos ? 0 : last_line + 1).starts_with(kProgramMemoPrefix);
}

std::string_view name_of(DataFile file) {
  constexpr std::string_view kNames[] = {"GlobalTUL.data", "GB.data",     "GI.data", "GD.data",
                                         "GS.data",        "GClock.data", "GP.data"};
  return kNames[static_cast<std::size_t>(file)];
}

bool read_data(std::span<const DataFile> files, std::string_view text, std::string_view path,
               se_global_stack& globals) {
  LineValues values(path);
  if (text.empty()) {
    kMainMessages.warning(MainMessage::FileEmpty, path);
    return true;
  }
  // Each file of its own ends with a last line that the writer always gives it; the older combined file had none.
  const bool has_end = files.size() == 1;
  bool ended = false;
  int line_number = 0;
  std::map<std::pair<std::string_view, std::string_view>, int> first_lines;  // Of each entry, by name and index.
  while (!text.empty()) {
    values.set_line(++line_number);
    const std::string_view line = take_line(text);
    if (trim(line).empty()) continue;  // Also after the last line, where an editor may leave one.
    ended = false;
    if (values.damage_if_control(line, "the line is not used")) continue;
    if (trim(line) == kEndOfValues || (files.front() == DataFile::Frames && read_active(values, line, globals))) {
      ended = true;
      continue;
    }
    const std::optional<DataEntry> entry = split_entry(line);
    const auto file = entry ? std::ranges::find_if(files, [&](DataFile each) { return holds_table(each, entry->name); })
                            : files.end();
    if (file == files.end()) {
      values.damage(
          format_text("\"%s\" is no entry of this file; the line is not used", cut_text(line, kShownLineBytes)));
      continue;
    }
    // The writer gives each entry one line: a second one is named, and read over the first, as it always was.
    if (const auto [first, fresh] = first_lines.try_emplace({entry->name, entry->index}, line_number); !fresh) {
      values.damage(format_text("%s[%s] is written again, first in line %d; this line stands",
                                cut_text(entry->name, kShownLineBytes), cut_text(entry->index, kShownLineBytes),
                                first->second));
    }
    read_entry(*file, values, *entry, globals);
  }
  if (has_end && !ended) {
    values.damage(files.front() == DataFile::Frames
                      ? "the file ends before its act_tool line; what stands before is used"
                      : "the file ends before its \"@\"; what stands before is used");
  }
  return values.whole();
}

std::string write_data(DataFile file, const se_global_stack& globals) {
  const auto format_clock = [](const se_clock& clock) { return format_real(clock.value); };
  const auto format_global_point = [](const rpc_se_point& point) { return format_point(point, ZeroStyle::Short); };
  std::string text;
  switch (file) {
    case DataFile::Frames: return write_frames(globals);
    case DataFile::B: write_table(text, "B", globals.B, format_integer); break;
    case DataFile::I: write_table(text, "I", globals.I, format_integer); break;
    case DataFile::D: write_table(text, "D", globals.D, format_real); break;
    case DataFile::S: write_table(text, "S", globals.S, kFormatText); break;
    case DataFile::Clock: write_table(text, "CLOCK", globals.CLOCK, format_clock); break;
    case DataFile::P: write_table(text, "P", globals.P, format_global_point); break;
  }
  return text.append(kEndOfValues);
}

void copy_tables(DataFile file, const se_global_stack& from, se_global_stack& to) {
  switch (file) {
    case DataFile::Frames:
      to.TOOL = from.TOOL;
      to.USER = from.USER;
      to.LOAD = from.LOAD;
      to.active_tool = from.active_tool;
      to.active_user = from.active_user;
      to.active_load = from.active_load;
      break;
    case DataFile::B: to.B = from.B; break;
    case DataFile::I: to.I = from.I; break;
    case DataFile::D: to.D = from.D; break;
    case DataFile::S: to.S = from.S; break;
    case DataFile::Clock: to.CLOCK = from.CLOCK; break;
    case DataFile::P: to.P = from.P; break;
  }
}

bool reads_back(DataFile file, const se_global_stack& globals, std::string_view path) {
  const std::string text = write_data(file, globals);
  const auto read = std::make_unique<se_global_stack>();
  // Written again, what the file gives back must be the very text: every figure and byte of it comes back.
  return read_data({{file}}, text, path, *read) && write_data(file, *read) == text;
}

}  // namespace tesmar
