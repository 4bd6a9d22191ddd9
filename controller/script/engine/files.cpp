#include "controller/script/engine/files.h"

#include <strings.h>

#include <algorithm>
#include <functional>

#include "controller/core/files.h"
#include "controller/core/format.h"
#include "controller/core/line_values.h"
#include "controller/script/engine/control.h"
#include "controller/script/engine/storage.h"
#include "controller/script/engine/templates.h"

namespace tesmar {
namespace {

se_engine& engine = g_SEMain;

/// What `read` makes of a program, or an empty result for a bad slot.
template <typename Result>
Result read_slot(int index, auto read) {
  const auto lock = lock_engine();
  const ProgramSlot* slot = engine.slot(index);
  return slot ? Result(read(slot->program)) : Result();
}

/// Refuses an edit that the program's file could not hold as it is sent, and says why.
bool refused(const se_prog_file& program, const std::optional<std::string>& reason) {
  if (!reason) return false;
  report_set_refused(program_path(program.name), *reason);
  return true;
}

bool set_memo(ProgramSlot& slot, se_memo& field, std::string_view memo, std::string_view what) {
  if (refused(slot.program, text_refusal(memo, se_memo::kMaxLength, what))) return false;
  field = memo;
  slot.save.modified = true;
  return true;
}

/// The name becomes part of a path, so it must not be able to leave the directory.
bool require_valid_name(std::string_view name) {
  const auto is_forbidden = [](unsigned char c) { return c == '/' || c < ' ' || c == 0x7F; };
  if (!name.empty() && name.size() <= kMaxNameLength && std::ranges::none_of(name, is_forbidden)) return true;
  kSeMessages.error(SeMsg::FileNameInvalid);
  return false;
}

bool require_unused_name(std::string_view name, SeMsg refusal) {
  if (get_file_index_by_name(name) == kNoProgram) return true;
  kSeMessages.error(refusal);
  return false;
}

bool require_free_slot() {
  if (!require_closed()) return false;
  if (engine.file_num() < kMaxPrograms) return true;
  kSeMessages.error(SeMsg::FileListFull);
  return false;
}

bool require_new_name(std::string_view name) {
  return require_valid_name(name) && require_unused_name(name, SeMsg::FileExists);
}

struct Added {
  int slot;
  bool written;  ///< A program whose file could not be written stays, and the periodic save keeps trying.
};

/// Gives a program its place in the alphabet.
int insert_program(se_prog_file program, std::string_view name) {
  program.name = name;
  const auto place = std::ranges::find_if(
      engine.files, [&](const auto& slot) { return strcasecmp(slot->program.name.c_str(), program.name.c_str()) > 0; });
  const auto added = engine.files.insert(place, std::make_unique<ProgramSlot>(ProgramSlot{std::move(program), {}}));
  return static_cast<int>(added - engine.files.begin());
}

/// Gives a program its place in the alphabet, and its file.
Added add_program(se_prog_file program, std::string_view name) {
  const int slot = insert_program(std::move(program), name);
  return {slot, save_prog_file(*engine.files[slot])};
}

bool delete_program(int index) {
  if (!sys_file_del(program_path(engine.files[index]->program.name))) return false;
  engine.files.erase(engine.files.begin() + index);
  return true;
}

/// The line that `text` makes as line `line` (from 0) of the program, or nothing, said why, when its file could not
/// hold it as it is sent.
std::optional<se_prog_line> line_from(const se_prog_file& program, std::string_view text, int line) {
  if (refused(program, line_refusal(text, line + 1))) return std::nullopt;
  se_prog_line parsed = parse_prog_line(text);
  bind_line(parsed, engine.ins_list);
  return parsed;
}

/// Applies an edit to a program while the foreground does not run. `edit` answers whether it did.
bool edit_program(int index, auto edit) {
  const auto lock = lock_engine();
  ProgramSlot* slot = require_not_running() ? engine.slot(index) : nullptr;
  if (!slot || !edit(slot->program)) return false;
  slot->save.modified = true;
  invalidate_interrupted_motion();
  return true;
}

/// Calls `adjust` for every frame that runs a program, and tells it whether that frame waits on a
/// CALL line for another one to return.
void for_frames_of(int index, auto adjust) {
  for (se_local_stack& frame : engine.frames()) {
    if (frame.pp_file != index) continue;
    adjust(frame, &frame != &engine.top());
    frame.rob_pp = frame.pp_ins;
  }
}

/// The loop counters are kept by line, so they move with the lines.
void insert_counter(auto& counters, int line) {
  std::shift_right(counters.begin() + line, counters.end(), 1);
  counters[line] = {};
}

void erase_counter(auto& counters, int line) {
  std::shift_left(counters.begin() + line, counters.end(), 1);
  counters.back() = {};
}

}  // namespace

int get_file_index_by_name(std::string_view name) {
  for (int i = 0; i < engine.file_num(); ++i) {
    if (equal_ignoring_case(engine.files[i]->program.name, name)) return i;
  }
  return kNoProgram;
}

int se_file_get_num() {
  const auto lock = lock_engine();
  return engine.file_num();
}

int se_file_get_index_by_name(std::string_view name) {
  const auto lock = lock_engine();
  return get_file_index_by_name(name);
}

std::optional<se_name> se_file_get_name(int slot) {
  return read_slot<std::optional<se_name>>(slot, [](const se_prog_file& program) { return program.name; });
}

std::optional<sys_datetime_t> se_file_get_time(int slot) {
  const std::optional<se_name> name = se_file_get_name(slot);
  return name ? sys_file_get_time(program_path(*name)) : std::nullopt;
}

int se_file_get_ins_num(int slot) {
  return read_slot<std::optional<int>>(slot, std::mem_fn(&se_prog_file::line_count)).value_or(-1);
}

std::optional<std::string> se_file_get_ins(int slot, int line) {
  return read_slot<std::optional<std::string>>(slot, [&](const se_prog_file& program) {
    return valid_index(line, program.line_count()) ? std::optional(program.lines[line].text.view()) : std::nullopt;
  });
}

std::optional<rpc_se_point> se_file_get_LP_init_value(int slot, int index) {
  if (!valid_index(index, kPointCount)) return std::nullopt;
  return read_slot<std::optional<rpc_se_point>>(slot,
                                                [&](const se_prog_file& program) { return program.lp_init[index]; });
}

std::optional<se_memo> se_file_get_memo(int slot) {
  return read_slot<std::optional<se_memo>>(slot, [](const se_prog_file& program) { return program.memo; });
}

bool se_file_set_memo(int slot, std::string_view memo) {
  const auto lock = lock_engine();
  ProgramSlot* found = engine.slot(slot);
  return found && set_memo(*found, found->program.memo, memo, "the memo of the program");
}

std::vector<se_memo> se_file_local_memo_get_all(int slot, LocalTable table) {
  return read_slot<std::vector<se_memo>>(slot, [&](const se_prog_file& program) {
    return std::vector(program.memos_of(table).begin(), program.memos_of(table).end());
  });
}

bool se_file_local_memo_set(int slot, LocalTable table, int index, std::string_view memo) {
  const auto lock = lock_engine();
  ProgramSlot* found = engine.slot(slot);
  if (!found) return false;
  const std::span<se_memo> memos = found->program.memos_of(table);
  if (!valid_index(index, memos.size())) return false;
  constexpr std::string_view kNames[] = {"LB", "LI", "LD", "LP", "LS"};
  const std::string what =
      "the memo of " + std::string(kNames[static_cast<std::size_t>(table)]) + "[" + std::to_string(index + 1) + "]";
  return set_memo(*found, memos[index], memo, what);
}

bool se_file_load(int slot) {
  const StorageLock lock;
  return require_closed() && engine.slot(slot) && load_prog_file(*engine.slot(slot));
}

bool se_file_load_all() {
  const StorageLock lock;
  if (!require_closed()) return false;
  load_prog_file_all();
  return true;
}

bool se_file_receive(std::string_view name, const std::function<bool()>& place) {
  const StorageLock lock;
  if (!require_closed() || !require_valid_name(name)) return false;
  int slot = get_file_index_by_name(name);
  // Two files whose names differ only in case would be one program.
  if (slot != kNoProgram && engine.files[slot]->program.name.view() != name) {
    kSeMessages.error(SeMsg::FileExists);
    return false;
  }
  if (slot == kNoProgram && engine.file_num() >= kMaxPrograms) {
    kSeMessages.error(SeMsg::FileListFull);
    return false;
  }
  if (!place()) return false;
  if (slot == kNoProgram) slot = insert_program({}, name);
  if (load_prog_file(*engine.files[slot])) return true;
  engine.files.erase(engine.files.begin() + slot);
  return false;
}

namespace {

/// The program whose file bears `name`, or the global data file so named.
std::optional<std::string_view> program_of(std::string_view name) {
  if (!name.ends_with(kProgramExtension) || name.find('/') != std::string_view::npos) return std::nullopt;
  return name.substr(0, name.size() - kProgramExtension.size());
}

std::optional<DataFile> data_file_of(std::string_view name) {
  for (const DataFile file : kDataFiles) {
    if (name_of(file) == name) return file;
  }
  return std::nullopt;
}

}  // namespace

void se_file_add_taker() {
  add_file_taker({.module = "programs",
                  .folder = engine.prog_dir,
                  .owns = [](std::string_view name) { return program_of(name) || data_file_of(name); },
                  .take =
                      [](const PlacedFile& file) {
                        const std::string_view name = std::string_view(file.path).substr(file.path.rfind('/') + 1);
                        if (const auto program = program_of(name)) return se_file_receive(*program, file.place);
                        return take_data_file(*data_file_of(name), file);
                      },
                  .take_all = se_reload_all});
}

int se_file_new(std::string_view name) { return se_file_new_from_template(name, kNoTemplate); }

int se_file_new_from_template(std::string_view name, int template_number) {
  const StorageLock lock;
  if (!require_free_slot() || !require_new_name(name)) return kNoProgram;
  se_prog_file program;
  for (const std::string_view text : se_prog_template_get(template_number))
    program.lines.push_back(parse_prog_line(text));
  const auto [slot, written] = add_program(std::move(program), name);
  bind_program(engine.files[slot]->program);
  if (written) kSeMessages.info(SeMsg::FileCreated, name);
  return slot;
}

int se_file_copy(int source_slot, std::string_view name) {
  const StorageLock lock;
  const ProgramSlot* source = engine.slot(source_slot);
  if (!require_free_slot() || !source || !require_new_name(name)) return kNoProgram;
  const se_name source_name = source->program.name;
  const auto [slot, written] = add_program(source->program, name);
  if (written) kSeMessages.info(SeMsg::FileCopied, source_name.c_str(), name);
  return slot;
}

bool se_file_rename(int slot, std::string_view name) {
  const StorageLock lock;
  ProgramSlot* found = engine.slot(slot);
  if (!require_closed() || !found || !require_valid_name(name) || !require_unused_name(name, SeMsg::NameInUse))
    return false;
  // The file under the old name goes: one that is held would be lost.
  if (found->save.held) {
    report_held(program_path(found->program.name));
    return false;
  }
  ProgramSlot renamed = *found;
  renamed.program.name = name;
  if (!save_prog_file(renamed)) return false;

  const se_name old_name = found->program.name;
  *found = std::move(renamed);
  sys_file_del(program_path(old_name));
  kSeMessages.info(SeMsg::FileRenamed, old_name.c_str(), name);
  return true;
}

bool se_file_del(int slot) {
  const StorageLock lock;
  if (!require_closed() || !engine.slot(slot)) return false;
  const se_name name = engine.slot(slot)->program.name;
  if (!delete_program(slot)) return false;
  kSeMessages.info(SeMsg::FileDeleted, name.c_str());
  return true;
}

bool se_file_del_all() {
  const StorageLock lock;
  if (!require_closed()) return false;
  while (!engine.files.empty()) {
    if (!delete_program(0)) return false;
  }
  kSeMessages.info(SeMsg::AllFilesDeleted);
  return true;
}

bool se_file_save(int slot) {
  const StorageLock lock;
  return require_not_running() && engine.slot(slot) && save_prog_file(*engine.slot(slot));
}

bool se_file_save_changes(int slot) {
  const StorageLock lock;
  ProgramSlot* found = engine.slot(slot);
  if (!found) return false;
  return !(found->save.modified || found->save.failing) || save_prog_file(*found);
}

bool se_file_save_all(bool force) {
  if (const auto lock = lock_engine(); !require_not_running()) return false;
  return save_all_files(force ? SaveScope::Everything : SaveScope::Modified);
}

bool se_file_modify_ins(int slot, int line, std::string_view text) {
  return edit_program(slot, [&](se_prog_file& program) {
    if (!valid_index(line, program.line_count())) return false;
    const std::optional<se_prog_line> parsed = line_from(program, text, line);
    if (!parsed) return false;
    program.lines[line] = *parsed;
    for_frames_of(slot, [&](se_local_stack& frame, bool) {
      if (frame.pp_ins == line && parsed->kind != se_line_kind::Call) clear_line_flags(frame);
    });
    kSeMessages.info(SeMsg::LineUpdated, program.name.c_str(), line + 1);
    return true;
  });
}

bool se_file_insert_ins(int slot, int line, std::string_view text) {
  return edit_program(slot, [&](se_prog_file& program) {
    if (line < 0 || line > program.line_count()) return false;
    if (program.line_count() >= kMaxLines) {
      return !refused(program, std::string(format_text("it holds %d lines, the most that a program keeps", kMaxLines)));
    }
    const std::optional<se_prog_line> parsed = line_from(program, text, line);
    if (!parsed) return false;
    program.lines.insert(program.lines.begin() + line, *parsed);
    for_frames_of(slot, [&](se_local_stack& frame, bool) {
      if (frame.pp_ins >= line) frame.pp_ins = std::min(frame.pp_ins + 1, program.line_count() - 1);
      insert_counter(frame.repeat_count, line);
      insert_counter(frame.for_started, line);
    });
    kSeMessages.info(SeMsg::LineInserted, program.name.c_str(), line + 1);
    return true;
  });
}

bool se_file_del_ins(int slot, int line) {
  return edit_program(slot, [&](se_prog_file& program) {
    if (!valid_index(line, program.line_count())) return false;
    program.lines.erase(program.lines.begin() + line);
    for_frames_of(slot, [&](se_local_stack& frame, bool is_caller) {
      if (is_caller && frame.pp_ins == line) {
        clear_line_flags(frame);  // Its CALL is gone: the return leads to the line that followed it.
      } else if (frame.pp_ins >= line && frame.pp_ins > 0) {
        --frame.pp_ins;
      }
      erase_counter(frame.repeat_count, line);
      erase_counter(frame.for_started, line);
    });
    kSeMessages.info(SeMsg::LineDeleted, program.name.c_str(), line + 1);
    return true;
  });
}

bool se_file_clear_ins(int slot) {
  return edit_program(slot, [&](se_prog_file& program) {
    program.lines.clear();
    for_frames_of(slot, [](se_local_stack& frame, bool) { rewind(frame); });
    kSeMessages.info(SeMsg::AllLinesDeleted, program.name.c_str());
    return true;
  });
}

bool se_file_set_LP_init_value(int slot, int index, const rpc_se_point& point) {
  return edit_program(slot, [&](se_prog_file& program) {
    if (!valid_index(index, kPointCount) ||
        refused(program, initial_point_refusal(point, index + 1, program_path(program.name)))) {
      return false;
    }
    program.lp_init[index] = point;
    return true;
  });
}

}  // namespace tesmar
