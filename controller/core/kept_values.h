/// Setting a value that a file keeps: the one rule of every setter, chosen by the kind of what it keeps.
///
///   if (!gives_back(value)) return false;  // checked first, by the rule that the file's reader uses
///   return set_kept(Keeping::SavedFirst, path,
///                   {.apply = [&] { return put_in_force(value); },
///                    .save = [&] { return save_to(path, value); },
///                    .restore = [before = in_force()] { return save_to(path, before); }});
///
/// `gives_back` and the save are `yaml::reads_back` and its kin: the file's text, read by the file's own reader and
/// written again, must be the very text, so that a value the file would give back otherwise (a real cut to its
/// decimals, a text cut to its field, bytes that are not UTF-8) is refused, and what is answered, what is in force
/// and what the next start reads are one value. Whatever the kind, the answer is true only once the change is in force
/// and on disk, and a failure has been said in the log, naming the file. So too for a value set to the one in force: no
/// setter answers it by itself, but says so (`KeptChange::unchanged`), and this piece alone decides whether the file
/// holds it already. Any thread but the real-time ones; a setter may hold its module's mutex while it calls, which the
/// retries below take through `save` without holding any of this piece's own.
#pragma once

#include <cstdint>
#include <functional>
#include <string_view>
#include <utility>

namespace tesmar {

enum class Keeping {
  /// The robot's own description, which moves it (motor zeros, motion configuration, calibration, compensation), and
  /// the cell's setup that a page saves, and a retained output or register that a program or the pendant writes: saved
  /// first, and only then put in force. A save that fails leaves in force what was, so that the robot never runs on
  /// what the next start will not read.
  SavedFirst,
  /// What changes while the cell works and cannot wait for a disk with room: programs and their data, the override,
  /// the run mode and the welding switch, and what the cycles, the PLC and the fieldbus clients change of the retained
  /// outputs and registers. Put in force at once; a save that fails is said once, naming the file, and `save` is tried
  /// again once a second until it works, which is said too.
  Retried,
};

struct KeptChange {
  /// Puts the change in force; false when it refuses, having said why. Nothing is then saved.
  std::function<bool()> apply;
  /// Writes the file. For `Retried` it is kept and called again later, from another thread: it writes what is in force
  /// when it runs, under its module's mutex (or on the housekeeping thread alone) so that no two threads write the file
  /// at once, and holds nothing by reference that ends with the call.
  std::function<bool()> save;
  /// For `SavedFirst`: writes back what was in force, should `apply` refuse once the file holds the change.
  std::function<bool()> restore = {};
  /// The change leaves the file's values as they are. It is answered by `apply` alone, without a save, only while the
  /// file holds what is in force: not while it waits for the next start (refused, as any change is), nor while an
  /// earlier save waits for its retry, nor once a client has removed the file (`note_out_of_step`). Otherwise it is
  /// saved as any change is, so that what is answered is what the next start reads, whatever the value.
  bool unchanged = false;
};

/// An `apply` that never refuses: it puts the change in force with `put`.
inline std::function<bool()> always(std::function<void()> put) {
  return [put = std::move(put)] {
    put();
    return true;
  };
}

/// Puts `change` in force and on disk by the rule of `keeping`. `path` names the file in the log.
[[nodiscard]] bool set_kept(Keeping keeping, std::string_view path, const KeptChange& change);

/// How often a kept change that could not be saved is tried again.
inline constexpr std::uint64_t kSaveRetryMs = 1000;

/// Tries again every `Retried` save that has failed. The housekeeping loop calls it once a second.
void retry_kept_saves();

/// Whether a change to `path` is in force but not yet on disk.
bool save_pending(std::string_view path);

/// For a module that writes its files by itself and cannot hand this piece one `save` for both its first write and the
/// retries (the script engine, whose periodic save writes many files under one lock): says that a change to `path`
/// could not be saved and stays in force, once for each run of failures, and leaves `retry` to `retry_kept_saves`, as
/// `set_kept` leaves a `Retried` save. `retry` is bound as `KeptChange::save` is. Once a write of the module's own
/// saves the file, `report_saved_at_last` says so and drops the retry.
void report_kept_in_memory(std::string_view path, std::function<bool()> retry);
void report_saved_at_last(std::string_view path);

/// Says that the file at `path` may no longer hold what its module has in force, as once a client has removed it: until
/// a kept change saves it again, a change that leaves its values as they are is saved all the same. Known by what the
/// path leads to, as the holds of `core/placed_files.h` know a file.
void note_out_of_step(std::string_view path);

/// Whether the file at `path` has been said to be out of step (`note_out_of_step`) and no kept change has saved it
/// since. A loop that saves what is in force only once it has changed (the retained outputs and registers, the
/// operating state) offers it unchanged while this is so, for `set_kept` to save: what the clients were answered is
/// what the next start reads, though none of them changed anything.
bool out_of_step_since_saved(std::string_view path);

/// Forgets every kept change and every file out of step: at each start, which reads what the disk holds, also of a
/// controller that a test starts anew in the same process.
void forget_kept_saves();

}  // namespace tesmar
