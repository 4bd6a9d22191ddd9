// The text of the program files and of the global data files. These functions touch no file and
// no state of the engine. The readers take any bytes and skip what they cannot use.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "controller/core/line_values.h"
#include "controller/script/engine/program.h"

namespace tesmar {

inline constexpr std::string_view kProgramExtension = ".prog";

/// Fills an empty program, whose name is set, from the text of its file, reporting through `values`, which names the
/// file: a line or a memo that is too long and is cut, the lines beyond a program's bound, which are dropped, a
/// control character in a line, which is read as a blank, and a value that is refused. `values.whole()` then tells
/// whether everything was used as written.
void read_program(std::string_view text, LineValues& values, se_prog_file& program);
std::string write_program(const se_prog_file& program);

/// For an edit, before it is kept: why the file of a program could not hold `text` as line `line_number` (from 1) as
/// it is sent, by the rules the reader reads a line with; nothing when it can.
std::optional<std::string> line_refusal(std::string_view text, int line_number);
/// The same for the initial value of LP[`number`], which the reader must read back as it is written.
std::optional<std::string> initial_point_refusal(const rpc_se_point& point, int number, std::string_view path);
/// The writer ends a program with its memo line and no line break: a text that is empty, or ends inside any other
/// line, has lost its end.
bool is_cut_short(std::string_view program_text);

/// The global data files. They list the entries that are not zero.
enum class DataFile { Frames, B, I, D, S, Clock, P };
inline constexpr DataFile kDataFiles[] = {DataFile::Frames, DataFile::B,     DataFile::I, DataFile::D,
                                          DataFile::S,      DataFile::Clock, DataFile::P};

std::string_view name_of(DataFile file);

/// Takes from `text` the lines that belong to the tables of these files (one, or those that the older combined file
/// held), with every number read by the one rule for values; `path` names the file in reports. False when a line or a
/// value was not used as written, or the file was cut short.
bool read_data(std::span<const DataFile> files, std::string_view text, std::string_view path, se_global_stack& globals);
std::string write_data(DataFile file, const se_global_stack& globals);

/// Copies the tables that `file` holds, and nothing else.
void copy_tables(DataFile file, const se_global_stack& from, se_global_stack& to);

/// For a setter, before a change of the tables is kept: whether `file`, written as `globals` hold it, reads back whole
/// at the next start and gives back what they hold, so that written again it is the very same text. It is read by
/// `read_data`, which reports what it refuses naming `path`. A text is checked by `text_refusal` (`core/line_values.h`)
/// first, since the writer keeps only its first line.
bool reads_back(DataFile file, const se_global_stack& globals, std::string_view path);

}  // namespace tesmar
