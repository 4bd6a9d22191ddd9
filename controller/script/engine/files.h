// The loaded programs as the pendant and the register map see them: list, create, edit, save.
//
// A program is addressed by its slot, from 0. Creating, copying and deleting move the slots, so
// look a name up before each use. Lines and local variables count from 0. A bad slot or index is
// refused without a message. Every function takes the engine lock (see engine.h).
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "controller/core/clock.h"
#include "controller/script/engine/program.h"

namespace tesmar {

/// The slot that stands for no program. Every function refuses it, so a look-up needs no test.
inline constexpr int kNoProgram = -1;

// At any time.

int se_file_get_num();
/// Names compare without regard to case.
int se_file_get_index_by_name(std::string_view name);
std::optional<se_name> se_file_get_name(int slot);
/// When the program's file was last written.
std::optional<sys_datetime_t> se_file_get_time(int slot);
/// The number of lines; -1 for a bad slot.
int se_file_get_ins_num(int slot);
std::optional<std::string> se_file_get_ins(int slot, int line);
std::optional<rpc_se_point> se_file_get_LP_init_value(int slot, int index);

/// A memo of more than 47 bytes, or with a line break, is refused and said why: its file could not hold it.
std::optional<se_memo> se_file_get_memo(int slot);
bool se_file_set_memo(int slot, std::string_view memo);
/// The memos of all variables of a local table; empty for a bad slot.
std::vector<se_memo> se_file_local_memo_get_all(int slot, LocalTable table);
bool se_file_local_memo_set(int slot, LocalTable table, int index, std::string_view memo);

// While no program is open. The three that make a program answer its slot, or kNoProgram.

bool se_file_load(int slot);
bool se_file_load_all();
/// For a program file that arrives from outside: `place` puts it where the file of program `name` belongs, and the
/// program is then loaded, into its slot or into a new one. Refused with a message that says why, before `place` is
/// called, while a program is open, for a name that is no program's or that another program has in another case, and
/// with every slot taken. False too when `place` fails (it reports that) or the file then cannot be read.
bool se_file_receive(std::string_view name, const std::function<bool()>& place);
/// Makes the programs and the global data files the engine's to take when a client puts them in place, by a download
/// or a restore (`core/placed_files.h`): a program as `se_file_receive` does, a data file by `take_data_file`, and the
/// whole folder by reloading it, which waits for the next start while a program is open. At the start.
void se_file_add_taker();
int se_file_new(std::string_view name);
int se_file_new_from_template(std::string_view name, int template_number);
int se_file_copy(int source_slot, std::string_view name);
bool se_file_rename(int slot, std::string_view name);
bool se_file_del(int slot);
bool se_file_del_all();

// While the foreground does not run. An edit discards the rest of an interrupted motion, and
// reaches the file with the next periodic save. A line that its file could not hold as it is sent (longer than 255
// bytes, with a line break or a control character in it, or beyond the 1000 of a program) is refused and said why.

bool se_file_save(int slot);
/// For a caller that answers whether an edit is stored: writes the program now if it has changes, and tells whether
/// its file holds them. A failure is reported once; the edit stays in force for the next periodic save.
bool se_file_save_changes(int slot);
/// The changed programs and global tables; with `force` all of them.
bool se_file_save_all(bool force);
bool se_file_modify_ins(int slot, int line, std::string_view text);
bool se_file_insert_ins(int slot, int line, std::string_view text);
bool se_file_del_ins(int slot, int line);
bool se_file_clear_ins(int slot);
bool se_file_set_LP_init_value(int slot, int index, const rpc_se_point& point);

}  // namespace tesmar
