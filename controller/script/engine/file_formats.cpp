#include "controller/script/engine/file_formats.h"

#include <algorithm>
#include <utility>

#include "controller/core/main_messages.h"
#include "controller/core/numbers.h"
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
/// Of a value that is reported: a line of the log holds the message.
constexpr std::size_t kShownValueBytes = 48;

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

/// If the line is of this table and `parse` can read its value, stores that. A value that cannot be read is reported
/// with the file it stands in, and the entry keeps what it held.
void read_entry(std::string_view file, std::string_view line, std::string_view name, auto&& table, auto parse) {
  TextScanner scanner(line);
  const std::optional<int> index = scanner.read_entry(name);
  if (!index || *index < 1 || !valid_index(*index - 1, table.size())) return;
  auto entry = table[*index - 1];
  if (parse(scanner, entry)) {
    table[*index - 1] = entry;
  } else {
    const std::size_t equals = line.find('=');
    kMainMessages.error(MainMessage::ValueRefused, file, line.substr(0, equals),
                        cut_text(first_line(line.substr(equals + 1)), kShownValueBytes));
  }
}

bool all_zero(const auto& values) {
  return std::ranges::all_of(values, [](const auto* value) { return *value == 0; });
}

std::string format_point(rpc_se_point point, ZeroStyle zero_style) {
  bool zero = all_zero(point_integers(point));
  for (int i = 0; i < PointCoordinates; ++i) zero &= point_coordinate(point, i) == 0;
  return zero ? "" : format_point_literal(point, zero_style);
}

/// "[1.000000,2.000000,3]"; nothing when all are zero.
std::string format_record(std::span<double* const> reals, std::initializer_list<std::int32_t> integers = {}) {
  if (all_zero(reals) && std::ranges::count(integers, 0) == std::ssize(integers)) return "";
  std::string text = "[";
  for (const double* real : reals) text.append(format_fixed(*real, kDecimals)).append(",");
  for (const std::int32_t integer : integers) text.append(std::to_string(integer)).append(",");
  text.back() = ']';
  return text;
}

/// The integers may be missing.
bool parse_record(TextScanner& scanner, std::span<double* const> reals,
                  std::initializer_list<std::int32_t*> integers = {}) {
  if (!scanner.skip("[") || !scanner.read_list(reals)) return false;
  for (std::int32_t* integer : integers) {
    if (!scanner.skip(",") || !scanner.read(*integer)) break;
  }
  return true;
}

std::string format_integer(std::int32_t value) { return value == 0 ? "" : std::to_string(value); }
std::string format_real(double value) { return value == 0 ? "" : format_fixed(value, kDecimals); }

/// What follows a line break would be read back as lines of its own.
constexpr auto kFormatText = [](const auto& text) { return std::string(first_line(text)); };

constexpr auto kParseNumber = [](TextScanner& scanner, auto& value) { return scanner.read(value); };

constexpr auto kParseText = [](TextScanner& scanner, auto& text) {
  text = first_line(scanner.rest());
  return true;
};

bool parse_boolean(TextScanner& scanner, std::uint8_t& value) {
  std::int32_t number = 0;
  const bool read = scanner.read(number);
  value = number != 0;
  return read;
}

bool parse_point(TextScanner& scanner, rpc_se_point& point) {
  const std::optional<rpc_se_point> literal = parse_point_literal(scanner.rest());
  if (literal) point = *literal;
  return literal.has_value();
}

void read_memo(std::string_view line, se_prog_file& program) {
  for (const auto& [table, prefix] : kMemoPrefixes) {
    if (!line.starts_with(prefix)) continue;
    read_entry(program.name.view(), line, prefix, program.memos_of(table), kParseText);
    return;
  }
  // Older files have the program's memo straight after the "@".
  const std::string_view memo =
      first_line(line.substr(line.starts_with(kProgramMemoPrefix) ? kProgramMemoPrefix.size() : 1));
  if (!trim(memo).empty()) program.memo = memo;
}

void read_program_line(std::string_view line, int line_number, se_prog_file& program) {
  if (line.size() > kMaxLineLength) kSeMessages.error(SeMsg::LineTooLong, program.name.c_str(), line_number);
  if (program.line_count() == kMaxLines) {
    kSeMessages.error(SeMsg::TooManyLines, program.name.c_str(), line_number, kMaxLines);
  } else {
    program.lines.push_back(parse_prog_line(line));
  }
}

void read_frames_line(std::string_view line, se_global_stack& globals) {
  const std::string_view file = name_of(DataFile::Frames);
  read_entry(file, line, "TOOL", globals.TOOL, [](TextScanner& scanner, rpc_se_tool& tool) {
    return parse_record(scanner, fields_of(tool.pose), {&tool.stationary});
  });
  read_entry(file, line, "USER", globals.USER, [](TextScanner& scanner, rpc_se_user& user) {
    return parse_record(scanner, fields_of(user.pose), {&user.mounting, &user.reserved});
  });
  read_entry(file, line, "LOAD", globals.LOAD,
             [](TextScanner& scanner, rpc_se_load& load) { return parse_record(scanner, fields_of(load)); });

  TextScanner scanner(line);
  const auto read_active = [&](std::string_view key, std::int32_t& index) {
    scanner.skip_blanks();
    return scanner.skip(key) && scanner.read(index);
  };
  // What the setters refuse is no active frame either; none of the three is taken then.
  const auto is_frame = [](std::int32_t index) { return index == kNoFrame || valid_index(index, kFrameCount); };
  std::int32_t tool = 0, user = 0, load = 0;
  if (read_active("act_tool=", tool) && read_active("act_user=", user) && read_active("act_load=", load) &&
      is_frame(tool) && is_frame(user) && is_frame(load)) {
    globals.active_tool = tool;
    globals.active_user = user;
    globals.active_load = load;
  }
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

void read_program(std::string_view text, se_prog_file& program) {
  for (int line_number = 1; !text.empty(); ++line_number) {
    const std::string_view line = take_line(text);
    if (is_program_line(line)) {
      read_program_line(line, line_number, program);
    } else if (line.starts_with('@')) {
      read_memo(line, program);
    } else {
      read_entry(std::string(program.name.view()).append(kProgramExtension), line, kInitialPointPrefix, program.lp_init,
                 parse_point);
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

void read_data(DataFile file, std::string_view text, se_global_stack& globals) {
  const auto parse_clock = [](TextScanner& scanner, se_clock& clock) { return scanner.read(clock.value); };
  while (!text.empty()) {
    const std::string_view line = take_line(text);
    switch (file) {
      case DataFile::Frames: read_frames_line(line, globals); break;
      case DataFile::B: read_entry(name_of(file), line, "B", globals.B, parse_boolean); break;
      case DataFile::I: read_entry(name_of(file), line, "I", globals.I, kParseNumber); break;
      case DataFile::D: read_entry(name_of(file), line, "D", globals.D, kParseNumber); break;
      case DataFile::S: read_entry(name_of(file), line, "S", globals.S, kParseText); break;
      case DataFile::Clock: read_entry(name_of(file), line, "CLOCK", globals.CLOCK, parse_clock); break;
      case DataFile::P: read_entry(name_of(file), line, "P", globals.P, parse_point); break;
    }
  }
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

}  // namespace tesmar
