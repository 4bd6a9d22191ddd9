#include "controller/script/engine/storage.h"

#include <algorithm>
#include <functional>
#include <memory>

#include "controller/core/files.h"
#include "controller/core/kept_values.h"
#include "controller/core/line_values.h"
#include "controller/core/main_messages.h"
#include "controller/core/placed_files.h"
#include "controller/script/engine/file_formats.h"
#include "controller/script/engine/text_scanner.h"

namespace tesmar {

sys_mutex_t g_SEStorageMutex;

namespace {

se_engine& engine = g_SEMain;

/// Older controllers kept I, D, S, CLOCK and P in this one file.
constexpr std::string_view kCombinedDataFile = "GlobalData.data";
constexpr DataFile kCombined[] = {DataFile::I, DataFile::D, DataFile::S, DataFile::Clock, DataFile::P};

std::string path_of(std::string_view file_name) { return engine.prog_dir + std::string(file_name); }

/// Names that begin with digits sort by that number: 9 before 10.
bool listed_before(const std::string& a, const std::string& b) {
  const auto leading_number = [](const std::string& name) {
    std::int64_t number = 0;
    return name[0] >= '0' && name[0] <= '9' && TextScanner(name).read(number) ? std::optional(number) : std::nullopt;
  };
  const std::optional<std::int64_t> first = leading_number(a), second = leading_number(b);
  return first && second && first != second ? first < second : a < b;
}

/// The programs that the folder holds, at most as many as the engine keeps; those beyond are named, and so is what
/// bears a program's name without being a file.
std::vector<std::string> program_names() {
  const std::vector<std::string> files = list_files(engine.prog_dir).value_or(std::vector<std::string>());
  std::vector<std::string> names;
  for (const std::string& entry : list_files(engine.prog_dir, Entries::All).value_or(std::vector<std::string>())) {
    if (!entry.ends_with(kProgramExtension)) continue;
    if (!std::ranges::binary_search(files, entry)) {
      static_cast<void>(read_line_file(path_of(entry)));  // Which says why it cannot be read.
      continue;
    }
    const std::string name = entry.substr(0, entry.size() - kProgramExtension.size());
    if (!name.empty() && name.size() <= kMaxNameLength) names.push_back(name);
  }
  if (std::ssize(names) > kMaxPrograms) {
    kSeMessages.error(SeMsg::ProgramsLeftOut, kMaxPrograms, std::ssize(names) - kMaxPrograms, names[kMaxPrograms]);
    names.resize(kMaxPrograms);
  }
  std::ranges::sort(names, listed_before);
  return names;
}

void load_global_data() {
  clear_in_place(engine.global_stack);
  engine.data_marks = {};
  const std::string combined_path = path_of(kCombinedDataFile);
  const platform::KeptFile combined = read_line_file(combined_path);
  const bool convert = combined.status == platform::KeptFile::Status::Read;
  engine.combined_file_read = convert;
  if (convert) {
    keep_unless_whole(combined_path, combined,
                      read_data(kCombined, combined.text(), combined_path, engine.global_stack));
  }
  for (const DataFile file : kDataFiles) {
    const bool converted = convert && file != DataFile::Frames;
    const std::string path = path_of(name_of(file));
    if (!converted) {
      // A file that is not used whole is kept as it was before the next save writes what was taken of it.
      const platform::KeptFile text = read_line_file(path);
      if (text.status == platform::KeptFile::Status::Read) {
        engine.mark(file).held =
            !keep_unless_whole(path, text, read_data({{file}}, text.text(), path, engine.global_stack));
      }
    }
    engine.mark(file).modified = converted;
  }
  engine.data_loaded = true;
  publish_user_frames();
  update_motion_act_load();
}

/// A file to be written from a copy of its contents.
struct PendingFile {
  std::string path;
  std::string name;  ///< For the message.
  std::function<std::string()> format;
  SaveMark* mark;
  bool held;
};

/// A file that failed waits for the retry of the kept values, which writes it once a second (`retry_file`).
bool is_wanted(const SaveMark& mark, SaveScope scope) {
  if (scope == SaveScope::Everything) return true;
  return mark.modified && (scope == SaveScope::Modified || !mark.failing);
}

/// With `only`, the file of that path alone.
std::vector<PendingFile> collect_pending_files(SaveScope scope, std::optional<std::string_view> only = std::nullopt) {
  const auto lock = lock_engine();
  std::vector<PendingFile> pending;
  for (const auto& slot : engine.files) {
    const std::string name(slot->program.name.view());
    if (!is_wanted(slot->save, scope) || (only && program_path(name) != *only)) continue;
    pending.push_back({program_path(name), name, [copy = slot->program] { return write_program(copy); }, &slot->save,
                       slot->save.held});
  }
  // Until the data has been loaded, the tables are empty and the files are the only truth.
  std::shared_ptr<const se_global_stack> copy;
  for (const DataFile file : kDataFiles) {
    if (!engine.data_loaded || !is_wanted(engine.mark(file), scope) || (only && data_path(file) != *only)) continue;
    if (!copy) copy = std::make_shared<const se_global_stack>(engine.global_stack);
    pending.push_back({data_path(file), std::string(name_of(file)), [file, copy] { return write_data(file, *copy); },
                       &engine.mark(file), engine.mark(file).held});
  }
  for (const PendingFile& file : pending) file.mark->modified = false;
  return pending;
}

/// Whether a failure that has been reported is reported again: each save that a caller asked for gets its answer in
/// the log, the periodic save reports a run of failures once.
enum class Report { Once, Always };

bool reported(const SaveMark& mark, Report report) { return !mark.failing || report == Report::Always; }

enum class Written { Yes, No, WaitsForStart };

/// A file that is held is not written over; the first refusal of a run says why, as each failure does. One that a
/// client has put in place for the next start (a restore or a clearing while a program is open) is not written either:
/// what is changed of it stays in force until then and is not kept, which is said once for each placing.
Written write_file(const std::string& path, std::string_view text, bool held, bool report) {
  const auto waits = [&] {
    if (first_refusal_since_placed(path)) kMainMessages.warning(MainMessage::ChangesNotKept, path);
    return Written::WaitsForStart;
  };
  if (held_for_start(path)) return waits();
  if (held && report) report_held(path);
  if (!held && save_file(path, text, {.mode = {}, .log_failure = false})) return Written::Yes;
  // Put in place since it was asked: the save found it so.
  return held_for_start(path) ? waits() : Written::No;
}

bool retry_file(const std::string& path);

/// Keeps a file that could not be written marked, for the retry of the kept values, and says so the first time; a
/// file that is held has said why it is not written, and is not tried again; nor is one that waits for the start,
/// which no retry could write.
void record_outcome(SaveMark& mark, std::string_view name, const std::string& path, Written outcome, Report report) {
  if (outcome == Written::WaitsForStart) {
    mark.modified = true;
    return;
  }
  const bool written = outcome == Written::Yes;
  if (!written && reported(mark, report)) kSeMessages.error(SeMsg::SaveFailed, name);
  if (!written && !mark.held) report_kept_in_memory(path, [path] { return retry_file(path); });
  if (written && mark.failing) report_saved_at_last(path);
  mark.failing = !written;
  mark.modified |= !written;
}

}  // namespace

std::string program_path(std::string_view name) { return path_of(name).append(kProgramExtension); }

std::string data_path(DataFile file) { return path_of(name_of(file)); }

void bind_program(se_prog_file& program, LineValues* reports) {
  for (int i = 0; i < program.line_count(); ++i) {
    se_prog_line& line = program.lines[i];
    bind_line(line, engine.ins_list);
    if (line.kind == se_line_kind::Instruction && !line.instruction && (!reports || reports->count_notice()))
      kSeMessages.error(SeMsg::UnknownCommand, program.name.c_str(), i + 1);
  }
}

bool load_prog_file(ProgramSlot& slot) {
  const se_name name = slot.program.name;
  slot = {};
  slot.program.name = name;
  const std::string path = program_path(name);
  const platform::KeptFile file = read_line_file(path);
  if (file.status != platform::KeptFile::Status::Read) {
    kSeMessages.error(SeMsg::LoadFailed, name.c_str());
    return false;
  }
  // What is left of a program cut short is loaded all the same, and its file stays as it is.
  if (is_cut_short(file.text())) kSeMessages.error(SeMsg::LoadFailed, name.c_str());
  LineValues reports(path);
  read_program(file.text(), reports, slot.program);
  slot.save.held = !keep_unless_whole(path, file, reports.whole());
  bind_program(slot.program, &reports);
  return true;
}

void load_prog_file_all() {
  engine.files.clear();
  for (const std::string& name : program_names()) {
    ProgramSlot& slot = *engine.files.emplace_back(std::make_unique<ProgramSlot>());
    slot.program.name = name;
    load_prog_file(slot);
  }
}

bool save_prog_file(ProgramSlot& slot) {
  const Written written =
      write_file(program_path(slot.program.name), write_program(slot.program), slot.save.held, true);
  slot.save = {.failing = slot.save.failing, .held = slot.save.held};
  record_outcome(slot.save, slot.program.name, program_path(slot.program.name), written, Report::Always);
  return written == Written::Yes;
}

namespace {

bool write_pending(const std::vector<PendingFile>& pending, Report report) {
  bool all_written = true;
  for (const PendingFile& file : pending) {
    const Written written = write_file(file.path, file.format(), file.held, reported(*file.mark, report));
    all_written &= written == Written::Yes;
    const auto lock = lock_engine();
    record_outcome(*file.mark, file.name, file.path, written, report);
  }
  return all_written;
}

/// What is in force of the file at `path`, written again while it waits: the retry of the kept values calls it once a
/// second, on the housekeeping thread, which may wait for the storage lock as any saver does. A failure has been said.
/// A program removed meanwhile has nothing to write, and is not said to be saved.
bool retry_file(const std::string& path) {
  const std::lock_guard storage_lock(g_SEStorageMutex);
  const std::vector<PendingFile> pending = collect_pending_files(SaveScope::Modified, path);
  return !pending.empty() && write_pending(pending, Report::Once);
}

}  // namespace

bool save_data_file(DataFile file) {
  const std::lock_guard storage_lock(g_SEStorageMutex);
  const bool written = write_pending(collect_pending_files(SaveScope::Modified, data_path(file)), Report::Always);
  const auto lock = lock_engine();
  return written && !engine.mark(file).failing;
}

bool save_all_files(SaveScope scope) {
  const std::lock_guard storage_lock(g_SEStorageMutex);
  const bool all_written =
      write_pending(collect_pending_files(scope), scope == SaveScope::Due ? Report::Once : Report::Always);
  // The storage lock is enough for these two: nothing else changes them. One that a client has put in place since is
  // the next start's to read.
  if (engine.combined_file_read && std::ranges::none_of(engine.data_marks, &SaveMark::failing) &&
      !held_for_start(path_of(kCombinedDataFile))) {
    engine.combined_file_read = !sys_file_del(path_of(kCombinedDataFile));
  }
  return all_written;
}

bool take_data_file(DataFile file, const PlacedFile& placed) {
  const std::lock_guard storage_lock(g_SEStorageMutex);
  const platform::KeptFile text = read_line_file(placed.unfinished);
  if (text.status != platform::KeptFile::Status::Read) {
    report_unread_placed(placed.path, text);
    return false;
  }
  // Read as the start reads it, and taken only whole: what the next start would read otherwise is not what is answered.
  const auto read = std::make_unique<se_global_stack>();
  if (!read_data({{file}}, text.text(), placed.path, *read)) {
    report_set_refused(placed.path, "not all of it is read as it is written, as said above");
    return false;
  }
  if (!placed.place()) return false;
  const auto lock = lock_engine();
  copy_tables(file, *read, engine.global_stack);
  // The file holds what is in force now: nothing that was in force before is written over it.
  engine.mark(file) = {};
  report_saved_at_last(placed.path);
  if (file == DataFile::Frames) {
    publish_user_frames();
    update_motion_act_load();
  }
  return true;
}

void se_save_loop() { save_all_files(SaveScope::Due); }

bool se_reload_all() {
  {
    const StorageLock lock;
    if (engine.state != se_run_state::Closed) {
      kSeMessages.error(SeMsg::ReloadWhileOpen);
      return false;
    }
    engine.run_mode = SE_RUN_ONCE;
    engine.statis.reported = {};
    engine.statis.check_file = engine.statis.check_ins = 0;
    load_global_data();
    load_prog_file_all();
  }
  save_all_files(SaveScope::Modified);
  return true;
}

void se_add_combined_data_checker() {
  add_file_checker(
      {.folder = engine.prog_dir, .name = std::string(kCombinedDataFile), .reads = [](const std::string& path) {
         const platform::KeptFile combined = read_line_file(path);
         const auto read = std::make_unique<se_global_stack>();
         return combined.status == platform::KeptFile::Status::Read &&
                read_data(kCombined, combined.text(), path, *read);
       }});
}

}  // namespace tesmar
