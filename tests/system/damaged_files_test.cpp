// Every file that the controller keeps, replaced or damaged as a bad card, a hand edit or a cut-off upload would do it,
// under the real program: it starts, names the file and the key or line in a bounded number of records, keeps what it
// could not use whole as `.bad` (a copy) and sets aside what it could not read at all (renamed), changes no other file,
// and keeps the drives off where the file describes the robot. Then every call that saves leaves the bytes that stood
// there whole, as the file or its `.bad`. A file written by hand in another editor's way (a byte order mark, CRLF,
// tabs) loads without a word.
#include <gmock/gmock.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <optional>
#include <random>
#include <regex>
#include <sstream>
#include <thread>

#include "controller/devices/io/io.h"
#include "pendant/rpc/files.h"
#include "pendant/rpc/io.h"
#include "pendant/rpc/motion_status.h"
#include "pendant/rpc/recplay.h"
#include "pendant/rpc/system.h"
#include "tests/system/running_cell.h"
#include "tests/system/saving_calls.h"

namespace tesmar::test {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using testing::HasSubstr;
using Clock = std::chrono::steady_clock;

/// How a file's text is laid out, which decides what a damage can hit in it.
enum class Format { Yaml, Data, Program, Plc };

Format format_of(const std::string& file) {
  if (file.ends_with(".data")) return Format::Data;
  if (file.ends_with(".prog")) return Format::Program;
  if (file.ends_with(".lst")) return Format::Plc;
  return Format::Yaml;
}

/// What a damage did to a file's text, and where: the key whose value it spoiled, or the line (counted from 1).
struct Damaged {
  std::string text;
  std::string key;
  int line = 0;
};

/// What the controller is to make of a row.
enum class Effect {
  NotAFile,  ///< Something else stands at the file's name: nothing of it can be read or kept.
  /// It cannot be read at all, so none of its bytes could be copied: named as a file that "cannot be read", and what
  /// stood at its name, a link as a link, is renamed `.bad` before anything can save over it.
  SetAside,
  Damaged,  ///< It cannot be used whole: named, and kept as `.bad`.
  /// The name is a link to another file of the cell, which is read as this one. What it reads is not this file: it is
  /// named as this file, a robot file leaves no robot, the `.bad` copy of what it read is announced, and the other file
  /// is never written through the link.
  Linked,
  Valid,  ///< It loads without a word.
  /// A number beyond every integer: where an integer belongs it is named, saturated or refused; a key of reals may
  /// hold it. Either way it is no damage of the file's form.
  Huge,
};

/// How a row's file is put in its place.
enum class Placing {
  Written,  ///< The damaged text, or the impostor.
  /// The damaged text, of mode 000, and the controller runs as a user whose rights do not pass that mode.
  Closed,
  /// A link to another file of the cell, which the controller then reads as this one.
  LinkedToOther,
};

struct Damage {
  const char* name;
  Effect effect;
  /// Nothing where the file has nothing that this damage could hit.
  std::optional<Damaged> (*apply)(const std::string& text, Format format);
  /// What stands in the file's place, for a row that puts no text there.
  std::optional<TempCell::Impostor> impostor = std::nullopt;
  Placing placing = Placing::Written;
};

std::optional<Damaged> whole(const std::string&, Format) { return Damaged{}; }

std::optional<Damaged> as_it_stands(const std::string& text, Format) { return Damaged{text}; }

/// The file that a row of `Placing::LinkedToOther` leads to: the I/O configuration, or for that one the motion's.
std::string other_of(const std::string& file) {
  return file == "config/io.yml" ? "config/motion.yml" : "config/io.yml";
}

/// The text's lines, each with the offset at which it starts.
std::vector<std::pair<std::size_t, std::string>> lines_of(const std::string& text) {
  std::vector<std::pair<std::size_t, std::string>> lines;
  for (std::size_t start = 0; start < text.size();) {
    const std::size_t end = std::min(text.find('\n', start), text.size());
    lines.emplace_back(start, text.substr(start, end - start));
    start = end + 1;
  }
  return lines;
}

std::string_view comment_of(Format format) {
  switch (format) {
    case Format::Yaml: return "#";
    case Format::Program: return "//";
    default: return "";
  }
}

bool is_comment(const std::string& line, Format format) {
  const std::string_view comment = comment_of(format);
  const std::size_t first = line.find_first_not_of(" \t");
  return !comment.empty() && first != std::string::npos && std::string_view(line).substr(first).starts_with(comment);
}

/// A stretch of the text and what names it.
struct Spot {
  std::size_t begin = 0;
  std::size_t end = 0;
  std::string key;
  int line = 0;
};

/// The first line outside comments that the pattern matches; its group 1 is the key (perhaps empty), group 2 the spot.
std::optional<Spot> first_in_lines(const std::string& text, Format format, const std::regex& pattern) {
  int number = 0;
  for (const auto& [offset, line] : lines_of(text)) {
    ++number;
    std::smatch found;
    if (is_comment(line, format) || !std::regex_search(line, found, pattern)) continue;
    const std::size_t begin = offset + static_cast<std::size_t>(found.position(2));
    return Spot{begin, begin + static_cast<std::size_t>(found.length(2)), found[1], number};
  }
  return std::nullopt;
}

/// The first number of the file: a YAML value, a data file's entry, a program's or the PLC's operand.
std::optional<Spot> first_number(const std::string& text, Format format) {
  static const std::regex kYaml(R"(([A-Za-z_][A-Za-z0-9_]*): *(-?[0-9][0-9.eE+-]*)(?=[\s,}]|$))");
  static const std::regex kData(R"(^([A-Za-z_]+\[[0-9]+\])=\[*(-?[0-9][0-9.eE+-]*))");
  // A program's numbers are its taught points; its instructions' operands are code, checked when it is opened.
  static const std::regex kProgram(R"(^\$(LP\[[0-9]+\])=\[*(-?[0-9][0-9.eE+-]*))");
  static const std::regex kPlc(R"(() K(-?[0-9]+)(?=\s|$))");
  switch (format) {
    case Format::Yaml: return first_in_lines(text, format, kYaml);
    case Format::Data: return first_in_lines(text, format, kData);
    case Format::Program: return first_in_lines(text, format, kProgram);
    case Format::Plc: return first_in_lines(text, format, kPlc);
  }
  return std::nullopt;
}

std::string spelled(const std::string& yaml_text, Format format) {
  // The line formats spell numbers as C does.
  return format != Format::Yaml && yaml_text.starts_with('.') ? yaml_text.substr(1) : yaml_text;
}

std::optional<Damaged> number_replaced(const std::string& text, Format format, const std::string& by) {
  const std::optional<Spot> spot = first_number(text, format);
  if (!spot) return std::nullopt;
  return Damaged{text.substr(0, spot->begin) + spelled(by, format) + text.substr(spot->end), spot->key, spot->line};
}

/// A key with a number of its own on its line, or a data file's entry: the first such line, written twice.
std::optional<Damaged> duplicated(const std::string& text, Format format) {
  static const std::regex kYaml(R"(^ *()([A-Za-z_][A-Za-z0-9_]*): +-?[0-9])");
  static const std::regex kData(R"(^()([A-Za-z_]+\[[0-9]+\])=)");
  if (format != Format::Yaml && format != Format::Data) return std::nullopt;
  const std::optional<Spot> spot = first_in_lines(text, format, format == Format::Yaml ? kYaml : kData);
  if (!spot) return std::nullopt;
  const std::size_t line_start =
      text.rfind('\n', spot->begin) == std::string::npos ? 0 : text.rfind('\n', spot->begin) + 1;
  const std::size_t line_end = std::min(text.find('\n', spot->begin), text.size());
  const std::string line = text.substr(line_start, line_end - line_start);
  const std::string key = text.substr(spot->begin, spot->end - spot->begin);
  return Damaged{text.substr(0, line_end) + "\n" + line + text.substr(line_end), key, spot->line + 1};
}

bool is_document_mark(const std::string& line) { return line.starts_with("---") || line.starts_with("..."); }

/// The root's keys, each made an item of a list: the mapping that the file is becomes a list of little ones.
std::optional<Damaged> root_made_list(const std::string& text, Format format) {
  if (format != Format::Yaml) return std::nullopt;
  std::string changed;
  bool hit = false;
  for (const auto& [offset, line] : lines_of(text)) {
    const bool content = !line.empty() && !is_document_mark(line) && !is_comment(line, format);
    const bool key = content && std::isalpha(static_cast<unsigned char>(line[0]));
    hit |= key;
    changed += (key ? "- " : content ? "  " : "") + line + "\n";
  }
  if (!hit) return std::nullopt;
  return Damaged{changed};
}

/// The first list of the file, a flow list or a block list, written as a mapping.
std::optional<Damaged> list_made_map(const std::string& text, Format format) {
  if (format != Format::Yaml) return std::nullopt;
  static const std::regex kKey(R"(^ *-? *([A-Za-z_][A-Za-z0-9_]*): *(\[|$|#))");
  const auto lines = lines_of(text);
  for (std::size_t i = 0; i < lines.size(); ++i) {
    std::smatch found;
    const std::string& line = lines[i].second;
    if (is_comment(line, format) || !std::regex_search(line, found, kKey)) continue;
    if (found[2] == "[") {
      // A flow list: up to its closing bracket, on this line.
      const std::size_t open = lines[i].first + static_cast<std::size_t>(found.position(2));
      int depth = 0;
      for (std::size_t at = open; at < lines[i].first + line.size(); ++at) {
        depth += text[at] == '[' ? 1 : text[at] == ']' ? -1 : 0;
        if (depth == 0) return Damaged{text.substr(0, open) + "{a: 1}" + text.substr(at + 1), found[1], int(i) + 1};
      }
      continue;
    }
    // A block list below the key: its items become keys of a map, those that are maps themselves below their key.
    static const std::regex kMapStart(R"(^[A-Za-z_][A-Za-z0-9_]*:( |$))");
    const std::size_t indent = line.find_first_not_of(' ');
    std::size_t j = i + 1;
    std::string items;
    int count = 0;
    std::size_t item_indent = std::string::npos;
    for (; j < lines.size(); ++j) {
      const std::string& item = lines[j].second;
      const std::size_t at = item.find_first_not_of(' ');
      if (is_comment(item, format) || at == std::string::npos) {
        items += item + "\n";
        continue;
      }
      const bool dash = item.compare(at, 2, "- ") == 0;
      if (item_indent == std::string::npos && dash && at >= indent) item_indent = at;
      if (dash && at == item_indent) {
        const std::string rest = item.substr(at + 2);
        const std::string key = item.substr(0, at) + "item" + std::to_string(++count) + ":";
        items += std::regex_search(rest, kMapStart) ? key + "\n" + std::string(at + 2, ' ') + rest + "\n"
                                                    : key + " " + rest + "\n";
      } else if (item_indent != std::string::npos && at > item_indent) {
        items += item + "\n";
      } else {
        break;
      }
    }
    if (count == 0) continue;
    const std::size_t from = lines[i + 1].first;
    const std::size_t to = j < lines.size() ? lines[j].first : text.size();
    return Damaged{text.substr(0, from) + items + text.substr(to), found[1], int(i) + 1};
  }
  return std::nullopt;
}

/// Deeper than any bound for nesting: this many flow sequences, each inside the one before.
constexpr int kDeepNesting = 100'000;

std::string deeply_nested() {
  return "nest: " + std::string(kDeepNesting, '[') + std::string(kDeepNesting, ']') + "\n";
}

std::string random_bytes() {
  std::mt19937 generator(20261229);
  std::string bytes(4096, '\0');
  for (char& byte : bytes) byte = static_cast<char>(generator());
  return bytes;
}

/// A tab where a space separates words: after the colon of every key in YAML, after the first word of every line in
/// the programs and the PLC's list.
std::optional<Damaged> tabbed(const std::string& text, Format format) {
  if (format == Format::Data) return std::nullopt;
  std::string changed;
  for (const auto& [offset, line] : lines_of(text)) {
    std::string tabbed_line = line;
    if (!is_comment(line, format)) {
      if (format == Format::Yaml) {
        char quote = 0;
        for (std::size_t at = 0; at + 1 < tabbed_line.size(); ++at) {
          const char c = tabbed_line[at];
          if (quote) {
            quote = c == quote ? 0 : quote;
          } else if (c == '"' || c == '\'') {
            quote = c;
          } else if (c == '#') {
            break;
          } else if (c == ':' && tabbed_line[at + 1] == ' ') {
            tabbed_line[at + 1] = '\t';
          }
        }
      } else if (const std::size_t word = line.find_first_not_of(' '); word != std::string::npos) {
        if (const std::size_t space = line.find(' ', word); space != std::string::npos) tabbed_line[space] = '\t';
      }
    }
    changed += tabbed_line + "\n";
  }
  if (!text.ends_with('\n')) changed.pop_back();
  if (changed == text) return std::nullopt;
  return Damaged{changed};
}

std::optional<Damaged> crlf(const std::string& text, Format) {
  std::string changed;
  for (std::size_t at = 0; at < text.size(); ++at) {
    if (text[at] == '\n' && (at == 0 || text[at - 1] != '\r')) changed += '\r';
    changed += text[at];
  }
  if (changed == text) return std::nullopt;
  return Damaged{changed};
}

/// Every line end, LF or CR LF, made a CR alone, as an old editor writes it: still a line end.
std::optional<Damaged> lone_cr(const std::string& text, Format) {
  std::string changed;
  for (std::size_t at = 0; at < text.size(); ++at) {
    if (text[at] == '\n' && (at == 0 || text[at - 1] != '\r')) changed += '\r';
    if (text[at] != '\n') changed += text[at];
  }
  if (changed == text) return std::nullopt;
  return Damaged{changed};
}

/// A stray document before the file, as a hand edit that kept an old value leaves it: "J5: 0", "---", the file.
std::optional<Damaged> document_before(const std::string& text, Format format) {
  if (format != Format::Yaml) return std::nullopt;
  const std::optional<Spot> spot = first_number(text, format);
  return Damaged{(spot ? spot->key : "x") + ": 0\n---\n" + text, "", 2};
}

/// The file, then a copy of itself as a second document.
std::optional<Damaged> document_after(const std::string& text, Format format) {
  if (format != Format::Yaml) return std::nullopt;
  const std::string first = text.ends_with('\n') ? text : text + "\n";
  return Damaged{first + "---\n" + text, "", static_cast<int>(std::ranges::count(first, '\n')) + 1};
}

/// The first number of the file tagged as a text, which it then is whatever it spells.
std::optional<Damaged> tagged_text(const std::string& text, Format format) {
  if (format != Format::Yaml) return std::nullopt;
  const std::optional<Spot> spot = first_number(text, format);
  if (!spot) return std::nullopt;
  const std::string tagged = "!!str " + text.substr(spot->begin, spot->end - spot->begin);
  return Damaged{text.substr(0, spot->begin) + tagged + text.substr(spot->end), spot->key, spot->line};
}

/// The first number that stands alone on its line written as a block text below its key.
std::optional<Damaged> block_text(const std::string& text, Format format) {
  if (format != Format::Yaml) return std::nullopt;
  static const std::regex kAlone(R"(^( *)([A-Za-z_][A-Za-z0-9_]*): +(-?[0-9][0-9.eE+-]*) *$)");
  int number = 0;
  for (const auto& [offset, line] : lines_of(text)) {
    ++number;
    std::smatch found;
    if (is_comment(line, format) || !std::regex_search(line, found, kAlone)) continue;
    const std::string block = found[1].str() + found[2].str() + ": |\n" + found[1].str() + "  " + found[3].str();
    return Damaged{text.substr(0, offset) + block + text.substr(offset + line.size()), found[2], number};
  }
  return std::nullopt;
}

bool is_program_line(const std::string& line) { return !line.starts_with('@') && !line.starts_with('$'); }

/// A program padded with comment lines before its own, up to `count` program lines in all: beyond 1,000 it is over its
/// bound, and the line named is the first that finds no room.
std::optional<Damaged> lengthened(const std::string& text, Format format, int count) {
  if (format != Format::Program) return std::nullopt;
  const auto lines = lines_of(text);
  const int own =
      static_cast<int>(std::ranges::count_if(lines, [](const auto& line) { return is_program_line(line.second); }));
  std::string padded;
  for (int i = own; i < count; ++i) padded += "// padding\r\n";
  padded += text;
  int program_lines = 0;
  int line = 0;
  for (const auto& [offset, each] : lines_of(padded)) {
    ++line;
    if (is_program_line(each) && ++program_lines == 1001) break;
  }
  return Damaged{padded, "", line};
}

const Damage kDamages[] = {
    {"a FIFO", Effect::NotAFile, whole, TempCell::Impostor::Fifo},
    {"a directory", Effect::NotAFile, whole, TempCell::Impostor::Directory},
    {"a link out of the cell, to /dev/zero", Effect::SetAside, whole, TempCell::Impostor::LinkToZeros},
    {"a link in a loop", Effect::SetAside, whole, TempCell::Impostor::LinkLoop},
    {"a link to nothing", Effect::SetAside, whole, TempCell::Impostor::LinkToNothing},
    {"over its bound", Effect::SetAside, whole, TempCell::Impostor::Oversized},
    {"closed to the controller", Effect::SetAside, as_it_stands, std::nullopt, Placing::Closed},
    {"a link to another file of the cell", Effect::Linked, whole, std::nullopt, Placing::LinkedToOther},
    {"empty", Effect::Damaged, whole},
    {"cut in half", Effect::Damaged,
     [](const std::string& text, Format) -> std::optional<Damaged> {
       // Inside a line: a file cut where a line ends or begins may read as a shorter file of whole items.
       std::size_t half = text.size() / 2;
       if (half > 0 && text[half] == '\n') --half;
       if (half > 0 && text[half - 1] == '\n') ++half;
       return Damaged{text.substr(0, half)};
     }},
    {"cut inside its first comment", Effect::Damaged,
     [](const std::string& text, Format format) -> std::optional<Damaged> {
       const std::string_view marker = comment_of(format);
       const std::size_t comment = marker.empty() ? std::string::npos : text.find(marker);
       if (comment == std::string::npos) return std::nullopt;
       const std::size_t end = std::min(text.find('\n', comment), text.size());
       return Damaged{text.substr(0, comment + (end - comment) / 2)};
     }},
    // A NUL, bytes that are no UTF-8, an escape and unbalanced brackets, in the middle.
    {"garbage bytes", Effect::Damaged,
     [](const std::string& text, Format) -> std::optional<Damaged> {
       using namespace std::string_literals;
       const std::size_t middle = text.size() / 2;
       return Damaged{text.substr(0, middle) + "\x00\xff\xfe\x1b[\xc3(:{\x80\x9f\""s + text.substr(middle)};
     }},
    {"random bytes", Effect::Damaged,
     [](const std::string&, Format) -> std::optional<Damaged> { return Damaged{random_bytes()}; }},
    {"a list where a map belongs", Effect::Damaged, root_made_list},
    {"a map where a list belongs", Effect::Damaged, list_made_map},
    {"a null value", Effect::Damaged,
     [](const std::string& text, Format format) { return number_replaced(text, format, ""); }},
    {"a duplicate key or entry", Effect::Damaged, duplicated},
    {"a word for a number", Effect::Damaged,
     [](const std::string& text, Format format) { return number_replaced(text, format, "abc"); }},
    {".nan", Effect::Damaged,
     [](const std::string& text, Format format) { return number_replaced(text, format, ".nan"); }},
    {".inf", Effect::Damaged,
     [](const std::string& text, Format format) { return number_replaced(text, format, ".inf"); }},
    {"1e999", Effect::Damaged,
     [](const std::string& text, Format format) { return number_replaced(text, format, "1e999"); }},
    {"2^63", Effect::Huge,
     [](const std::string& text, Format format) { return number_replaced(text, format, "9223372036854775808"); }},
    {"100,000 levels of nesting", Effect::Damaged,
     [](const std::string& text, Format format) -> std::optional<Damaged> {
       if (format != Format::Yaml) return std::nullopt;
       const std::size_t start = text.starts_with("---\n") ? 4 : 0;
       return Damaged{text.substr(0, start) + deeply_nested() + text.substr(start)};
     }},
    {"a second document before the real one", Effect::Damaged, document_before},
    {"a second document after the real one", Effect::Damaged, document_after},
    {"a number tagged as a text", Effect::Damaged, tagged_text},
    {"a block text where a number belongs", Effect::Damaged, block_text},
    {"1,001 lines", Effect::Damaged,
     [](const std::string& text, Format format) { return lengthened(text, format, 1001); }},
    {"100,000 lines", Effect::Damaged,
     [](const std::string& text, Format format) { return lengthened(text, format, 100'000); }},
    {"a first line of 1 MB", Effect::Damaged,
     [](const std::string& text, Format format) -> std::optional<Damaged> {
       if (format != Format::Program) return std::nullopt;
       return Damaged{"//" + std::string(std::size_t{1} << 20, 'x') + "\r\n" + text, "", 1};
     }},
    {"a byte order mark", Effect::Valid,
     [](const std::string& text, Format) -> std::optional<Damaged> { return Damaged{"\xEF\xBB\xBF" + text}; }},
    {"CRLF line ends", Effect::Valid, crlf},
    {"lone CR line ends", Effect::Valid, lone_cr},
    {"tabs between words", Effect::Valid, tabbed},
};

/// Whether the reports name the file, or give the file's own message for one that parses but lacks what it must hold.
/// A program may be named by its name alone.
bool names_file(const std::string& said, const std::string& file) {
  const bool own = file == "config/cnvtrack.yml" && said.find("Conveyor track load config file's") != std::string::npos;
  const fs::path path(file);
  const bool program = format_of(file) == Format::Program &&
                       std::regex_search(said, std::regex("prog file " + path.stem().string() + "\\b"));
  return own || program || said.find(path.filename().string()) != std::string::npos;
}

/// Ten faults named, the line that says that more follow, and what is said of the file as a whole (it cannot be read,
/// it is cut short, it is not used whole and kept, its module's own verdict): however damaged, a file gets no more, so
/// that it cannot push other reports out of the log.
constexpr int kMostReportsOfAFile = 16;

/// The reports that name the file, and of those only the ones that hold a text, where one is given.
int reports_naming(const std::string& said, const std::string& file, std::string_view holding = "") {
  int count = 0;
  std::istringstream in(said);
  for (std::string line; std::getline(in, line);) {
    count += names_file(line, file) && line.find(holding) != std::string::npos ? 1 : 0;
  }
  return count;
}

/// Whether the reports name the key or the line that the damage hit.
bool names_place(const std::string& said, const Damaged& damaged) {
  if (damaged.key.empty() && damaged.line == 0) return true;
  if (!damaged.key.empty() && said.find(damaged.key) != std::string::npos) return true;
  return damaged.line > 0 && std::regex_search(said, std::regex("line " + std::to_string(damaged.line) + "\\b"));
}

/// The files that describe the robot: without them sound, the drives stay off.
bool describes_robot(const std::string& file) {
  return file == "config/motion.yml" || file == "config/motor_zero.conf" || file == "config/robot_calib.conf";
}

/// The files of a cell that the controller keeps, by name relative to the cell.
bool is_kept(const std::string& name) {
  if (name.ends_with(".bad") || name.ends_with(".tmp")) return false;
  if (name.starts_with("prog/")) return name.ends_with(".prog") || name.ends_with(".data");
  return name.starts_with("config/") || name.starts_with("local/") || name.starts_with("plc/");
}

/// Every regular file of a cell's own folders, by name relative to the cell.
std::map<std::string, std::string> files_below(const fs::path& cell) {
  std::map<std::string, std::string> files;
  for (const char* folder : {"config", "prog", "plc", "local"}) {
    if (!fs::exists(cell / folder)) continue;
    for (const auto& entry : fs::recursive_directory_iterator(cell / folder)) {
      // A link is not followed: it may lead nowhere, round in a loop, or to another file of these. A save of the
      // running controller may rename its temporary file away meanwhile: what is gone by the time it is read is
      // passed over, and the name is taken as it stands, without asking the file system again.
      std::error_code error;
      if (entry.is_symlink(error) || !entry.is_regular_file(error)) continue;
      std::ifstream file(entry.path(), std::ios::binary);
      if (!file) continue;
      std::ostringstream content;
      content << file.rdbuf();
      files[entry.path().lexically_relative(cell).string()] = content.str();
    }
  }
  return files;
}

/// The files that the controller keeps: those of the example cell, and those that it writes when everything is saved,
/// each with the text it has there.
const std::map<std::string, std::string>& kept_files() {
  static const std::map<std::string, std::string> files = [] {
    std::string folder = fs::temp_directory_path() / "tesmar-written-XXXXXX";
    if (!mkdtemp(folder.data())) throw std::runtime_error("cannot create a folder for the written cell");
    const std::string command = "'" + build_path("tests/written_cell") + "' '" + folder + "'";
    if (std::system(command.c_str()) != 0) throw std::runtime_error(command + " failed");
    std::map<std::string, std::string> kept = files_below(source_path("examples/cell"));
    kept.merge(files_below(folder));  // The example's own text stands where both have a file.
    fs::remove_all(folder);
    std::erase_if(kept, [](const auto& file) { return !is_kept(file.first); });
    return kept;
  }();
  return files;
}

/// What stands at a path, a link as a link: where a link leads, or a regular file's bytes.
std::string entry_at(const std::string& path) {
  const fs::file_status status = fs::symlink_status(path);
  if (status.type() == fs::file_type::not_found) return "nothing";
  if (status.type() == fs::file_type::symlink) return "a link to " + fs::read_symlink(path).string();
  if (status.type() != fs::file_type::regular) return "neither a file nor a link";
  std::ifstream in(path, std::ios::binary);
  if (!in) return "a file that the test may not read, of " + std::to_string(fs::file_size(path)) + " bytes";
  std::ostringstream content;
  content << in.rdbuf();
  return "a file of " + content.str();
}

std::string file_entry(const std::string& text) { return "a file of " + text; }

/// The lines of the log that an operator is warned by.
std::string reports(const std::string& log) {
  std::string lines;
  std::istringstream in(log);
  for (std::string line; std::getline(in, line);) {
    if (line.find("[error]") != std::string::npos || line.find("[warn ]") != std::string::npos) lines += line + '\n';
  }
  return lines;
}

bool drives_stay_off(RunningCell& cell) {
  Client* client = cell.client();
  const bool automatic = eventually([&] { return cell.motion().ecat_ready; }) &&
                         rpc_io_write_sys_di(client, kSysDiAutoMode, true) &&
                         eventually([&] { return cell.motion().mode == rpc_mot_mode_enum::Automatic; });
  if (!automatic) return false;
  static_cast<void>(rpc_mot_auto_enable(client));
  std::this_thread::sleep_for(500ms);
  return cell.motion().state <= rpc_mot_state_enum::Disable;
}

/// Asks the controller to end, as the system does, and waits a bounded time. False when it had to be killed.
bool ends_when_asked(ControllerProcess& process) {
  if (process.pid() > 0) kill(process.pid(), SIGTERM);
  if (eventually([&] { return !process.running(); }, 8)) return process.wait() == 0;
  static_cast<void>(process.stop(SIGKILL));
  return false;
}

/// The rows run side by side in this many parts; each part takes every so-many-th row.
constexpr int kShards = 24;

struct Row {
  std::string file;
  const Damage* damage;
};

std::vector<Row> rows_of_shard(int shard) {
  std::vector<Row> rows;
  int index = 0;
  for (const auto& [file, text] : kept_files()) {
    for (const Damage& damage : kDamages) {
      if (index++ % kShards == shard) rows.push_back({file, &damage});
    }
  }
  return rows;
}

struct Start {
  double seconds = 0;
  std::string row;
};

/// What the controller is to make of a row. An empty calibration is none, as a missing one is: a restore from a backup
/// without one clears the calibration so.
Effect effect_of(const Row& row) {
  const bool cleared = row.file == "config/robot_calib.conf" && std::string_view(row.damage->name) == "empty";
  return cleared ? Effect::Valid : row.damage->effect;
}

/// Calls every function that saves, with the rights to all of them, and lets the controller end, which saves what
/// the periodic writers hold.
void save_everything(RunningCell& cell) {
  Client* client = cell.client();
  EXPECT_TRUE(rpc_sys_set_user_prio(client, rpc_sys_user_enum::Manufacturer));
  for (const SavingCall& each : saving_calls()) static_cast<void>(each.call(client, 1));
}

void run_row(const Row& row, Start& slowest) {
  const std::string& file = row.file;
  const Damage& damage = *row.damage;
  const Effect effect = effect_of(row);
  const std::string& original = kept_files().at(file);
  std::optional<Damaged> damaged = damage.apply(original, format_of(file));
  const std::string name = file + ", " + damage.name;
  if (!damaged) {
    std::cout << name << ": the file has nothing that this damage could hit\n";
    return;
  }
  std::optional<UserIds> user;
  if (damage.placing == Placing::Closed) {
    user = user_without_rights();
    if (!user) {
      std::cout << name << ": skipped, for this machine has no user but root, whom no mode keeps out\n";
      return;
    }
  }
  // What the controller reads there: for a link to another file, that file's text.
  if (damage.placing == Placing::LinkedToOther) damaged->text = kept_files().at(other_of(file));
  SCOPED_TRACE(name);
  const std::string bad = file + ".bad";
  Clock::time_point start;
  std::map<std::string, std::string> before;
  std::string standing;
  RunningCell cell(
      [&](const TempCell& files) {
        if (damage.impostor) {
          files.put(file, *damage.impostor);
        } else if (damage.placing == Placing::LinkedToOther) {
          files.write(other_of(file), damaged->text);
          files.link(file, other_of(file));
        } else {
          files.write(file, damaged->text);
        }
        if (damage.placing == Placing::Closed) chmod(files.path(file).c_str(), 0);
        before = files_below(files.path());
        standing = entry_at(files.path(file));
        start = Clock::now();
      },
      "tesmar", "", user);
  // It has read every file once it answers. The drives, and with them the motor zeros, take longer.
  const std::chrono::duration<double> took = Clock::now() - start;
  if (took.count() > slowest.seconds) slowest = {took.count(), name};
  EXPECT_LT(took.count(), 8) << "to answer";
  const bool harmful = effect == Effect::Damaged || effect == Effect::NotAFile || effect == Effect::SetAside;
  // Another file's content read through a link holds none of this one's keys: a robot file so read leaves no robot.
  const bool robot = describes_robot(file) && (harmful || effect == Effect::Linked);
  if (robot) {
    EXPECT_TRUE(drives_stay_off(cell)) << cell.process().log();
  }
  // The log reaches its file a moment later.
  if (harmful) {
    static_cast<void>(eventually(
        [&] {
          const std::string said = reports(cell.process().log());
          return names_file(said, file) && names_place(said, *damaged);
        },
        3));
  }
  // Where every save is tried next, what the start said and did is taken before: the saves have reports of their own,
  // and change files.
  const bool saved = (harmful && effect != Effect::NotAFile) || effect == Effect::Linked;
  std::map<std::string, std::string> after;
  std::string said;
  if (saved) {
    std::this_thread::sleep_for(200ms);
    said = reports(cell.process().log());
    after = files_below(cell.files().path());
    save_everything(cell);
  }
  EXPECT_TRUE(ends_when_asked(cell.process()));
  if (!saved) {
    said = reports(cell.process().log());
    after = files_below(cell.files().path());
  }
  const int records = reports_naming(said, file);
  std::cout << name << ": answers after " << took.count() << " s, " << records << " reports name the file\n" << said;
  EXPECT_LE(records, kMostReportsOfAFile) << said;

  if (effect == Effect::Valid) {
    EXPECT_EQ(said, "");
  } else if (effect == Effect::Huge) {
    if (said.find(spelled("9223372036854775808", format_of(file))) != std::string::npos) {
      EXPECT_TRUE(names_file(said, file) && names_place(said, *damaged)) << said;
    }
  } else if (effect == Effect::Linked) {
    EXPECT_TRUE(names_file(said, file)) << said;
  } else {
    EXPECT_TRUE(names_file(said, file)) << said;
    EXPECT_TRUE(names_place(said, *damaged)) << "key " << damaged->key << ", line " << damaged->line << "\n" << said;
  }
  if (robot) {
    EXPECT_THAT(said, HasSubstr("no robot is configured"));
  }
  const bool has_bad = entry_at(cell.files().path(bad)) != "nothing";
  if (effect == Effect::SetAside) {
    EXPECT_EQ(reports_naming(said, file, "cannot be read"), 1) << said;
    EXPECT_THAT(said, HasSubstr("set aside with the ending .bad"));
    EXPECT_TRUE(entry_at(cell.files().path(bad)) == standing) << bad << " is not what stood at " << file;
  }
  // An empty file has nothing that a copy could keep. What is left of a program cut short is loaded, and its file is
  // left as it is, for the operator to mend.
  const bool cut_program = format_of(file) == Format::Program && std::string_view(damage.name).starts_with("cut");
  if (cut_program) {
    EXPECT_EQ(after.count(file) ? after.at(file) : "", damaged->text) << file << " has changed";
  } else if (effect == Effect::Damaged && !damaged->text.empty()) {
    EXPECT_TRUE(has_bad) << "no " << bad;
  }
  if (effect == Effect::Linked && has_bad) {
    EXPECT_EQ(reports_naming(said, file, ".bad"), 1) << "the .bad of " << file << " is not announced once\n" << said;
  }
  if (effect == Effect::Damaged || effect == Effect::Huge || effect == Effect::Linked) {
    if (has_bad) {
      EXPECT_EQ(cell.files().read(bad), damaged->text) << bad << " holds something else";
    }
  } else if (effect != Effect::SetAside) {
    EXPECT_FALSE(has_bad) << bad;
  }
  if (!has_bad) {
    EXPECT_THAT(said, testing::Not(HasSubstr(".bad"))) << "it says that a .bad is kept, which is not there";
  }
  // No save destroys bytes that were not used whole: they stand as the file, or as its .bad. An empty file holds none,
  // and what is left of a program cut short is used whole, line by line, and saved so.
  if (effect == Effect::Linked) {
    const std::string target = entry_at(cell.files().path(other_of(file))), now = entry_at(cell.files().path(file));
    EXPECT_TRUE(target.starts_with("a file of ")) << other_of(file) << " is gone";
    EXPECT_TRUE(target == file_entry(damaged->text) || target != now)
        << "a save of " << file << " was written through its link into " << other_of(file);
  } else if (saved && standing != file_entry("") && !cut_program && (effect != Effect::Huge || has_bad)) {
    const std::string now = entry_at(cell.files().path(file)), aside = entry_at(cell.files().path(bad));
    const std::string read = file_entry(damaged->text);
    EXPECT_TRUE(now == standing || aside == standing || now == read || aside == read)
        << "the bytes that stood at " << file << " are lost: it is now " << now.substr(0, 80) << "..., its .bad "
        << aside.substr(0, 80) << "...";
    const bool in_bad = aside == standing || aside == read;
    std::cout << name << ": after every save, "
              << (standing.starts_with("a link") ? "the link stands" : "its bytes stand") << " as "
              << (in_bad ? bad : file) << " ("
              << (standing.starts_with("a link") ? standing
                                                 : std::to_string(standing.size() - file_entry("").size()) + " bytes")
              << ")\n";
  }

  after.erase(file);
  after.erase(bad);
  // The simulated drives keep where they stand whenever they come to rest, damage or none.
  for (const char* counts : {"local/encoders.yml", "local/encoders.yml.tmp"}) {
    before.erase(counts);
    after.erase(counts);
  }
  for (const auto& [other, content] : before) {
    if (other != file) {
      EXPECT_EQ(after[other], content) << other << " has changed";
    }
  }
  for (const auto& [other, content] : after) EXPECT_TRUE(before.contains(other)) << other << " is new";
}

class DamagedFile : public testing::TestWithParam<int> {};

TEST_P(DamagedFile, IsNamedKeptChangesNoOtherFileAndLeavesNoRobotWhereItDescribesOne) {
  Start slowest;
  for (const Row& row : rows_of_shard(GetParam())) run_row(row, slowest);
  std::cout << "The slowest start of these rows: " << slowest.seconds << " s, " << slowest.row << "\n";
}

INSTANTIATE_TEST_SUITE_P(EveryKeptFile, DamagedFile, testing::Range(0, kShards));

// A file that the table's rows leave alone, because nothing reads it at the start: a recording, loaded when asked.
TEST(DamagedRecording, IsNamedKeptAndNotLoaded) {
  std::mt19937 generator(1);
  std::string noise(5000, '\0');
  for (char& byte : noise) byte = static_cast<char>(generator());
  const std::string damaged = std::string(48, '\0').replace(0, 6, "a memo") + noise;
  RunningCell cell([&](const TempCell& files) { files.write("prog/1.rec", damaged); });
  ASSERT_TRUE(cell.process().await_ready());
  const RpcResult loaded = rpc_recplay_load(cell.client(), 1);
  EXPECT_TRUE(loaded.exchanged);
  EXPECT_FALSE(loaded);
  rpc_recplay_info info;
  ASSERT_TRUE(rpc_recplay_get_info(cell.client(), info));
  EXPECT_EQ(info.slot, 0);
  static_cast<void>(eventually([&] { return reports(cell.process().log()).find("1.rec") != std::string::npos; }, 3));
  const std::string log = cell.process().log();
  EXPECT_THAT(reports(log), HasSubstr("File ../prog/1.rec is damaged (its recording does not unpack into a whole one); "
                                      "it is kept with the ending .bad"));
  EXPECT_THAT(log, testing::Not(HasSubstr("Succeed to load record file 1")));
  EXPECT_EQ(cell.files().read("prog/1.rec.bad"), damaged);
  EXPECT_EQ(cell.files().read("prog/1.rec"), damaged);
}

// A value that its reader takes and a check of the start refuses, once the drives tell where the motors stand.
TEST(RefusedStartValue, NamesItsFileAsKeptOnceAndLeavesNoRobot) {
  std::string content;
  RunningCell cell([&](const TempCell& files) {
    files.replace("config/motor_zero.conf", "J5: -127.23450247038662", "J5: 1e308");
    content = files.read("config/motor_zero.conf");
  });
  ASSERT_TRUE(cell.process().await_ready());
  EXPECT_TRUE(drives_stay_off(cell));
  static_cast<void>(eventually([&] { return reports(cell.process().log()).find(".bad") != std::string::npos; }, 3));
  const std::string said = reports(cell.process().log());
  EXPECT_THAT(said, HasSubstr("Motor zero J5: 1e+308 of motor_zero.conf makes no sense"));
  EXPECT_THAT(said, HasSubstr("File ../config/motor_zero.conf is not used: its values do not pass the checks named "
                              "before; it is kept with the ending .bad"));
  EXPECT_EQ(reports_naming(said, "config/motor_zero.conf", ".bad"), 1) << said;
  EXPECT_FALSE(std::regex_search(said, std::regex("[0-9]{20}"))) << said;
  EXPECT_THAT(said, HasSubstr("no robot is configured"));
  EXPECT_EQ(cell.files().read("config/motor_zero.conf.bad"), content);
}

TEST(RemoteRoute, AnUploadedDeepMainYmlIsRefusedAtOnceAfterARemoteReboot) {
  RunningCell cell;
  ASSERT_TRUE(cell.process().await_ready());
  ASSERT_TRUE(eventually([&] { return cell.motion().ecat_ready; }));
  EXPECT_EQ(reports(cell.process().log()), "") << "the example cell as it stands";
  const std::string deep = "---\n" + deeply_nested();
  // A download is read as the start reads it, and refused at once; put there by other means, the start refuses it.
  EXPECT_FALSE(rpc_sys_download_file(cell.client(), rpc_sys_folder_enum::Config, "main.yml", deep));
  ASSERT_TRUE(cell.await_logged());
  EXPECT_THAT(reports(cell.process().log()), HasSubstr("File ../config/main.yml is not changed"));
  cell.files().write("config/main.yml", deep);
  int status = 0;
  ASSERT_TRUE(rpc_sys_system_call(cell.client(), "reboot", status));
  const Clock::time_point asked = Clock::now();

  rpc_sys_date_time time;
  ASSERT_TRUE(eventually([&] { return !rpc_sys_get_time(cell.client(), time); })) << "the old one still answers";
  cell.reconnect();
  const std::chrono::duration<double> answered = Clock::now() - asked;
  ASSERT_TRUE(cell.process().await_ready());
  const std::chrono::duration<double> ready = Clock::now() - asked;
  std::cout << "After the reboot the controller answers in " << answered.count() << " s and is ready in "
            << ready.count() << " s\n"
            << reports(cell.process().log());
  EXPECT_THAT(reports(cell.process().log()),
              HasSubstr("File ../config/main.yml is damaged (line 2: it is nested deeper than 64 levels); it is kept "
                        "with the ending .bad"));
  EXPECT_EQ(cell.files().read("config/main.yml.bad"), deep);
}

}  // namespace
}  // namespace tesmar::test
