#include "controller/core/placed_files.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <algorithm>
#include <map>
#include <set>
#include <shared_mutex>
#include <vector>

#include "controller/core/files.h"
#include "controller/core/kept_values.h"
#include "controller/core/main_messages.h"
#include "controller/core/mutex.h"
#include "controller/platform/kept_file.h"
#include "controller/platform/paths.h"
#include "controller/platform/trial_read.h"

namespace tesmar {
namespace {

/// A held folder, and what has been taken out of the hold since.
struct HeldFolder {
  std::vector<std::string> modules_took;     ///< Whose files were read again after the folder was put in place.
  std::set<std::string, std::less<>> taken;  ///< Paths of files taken one by one since.
};

/// Guards all below; held for a look-up only, never while a taker runs or a message is logged.
sys_mutex_t g_mutex;
std::vector<FileTaker> g_takers;
std::vector<FileChecker> g_checkers;
std::map<std::string, HeldFolder, std::less<>> g_held_folders;
std::set<std::string, std::less<>> g_held_files;
/// Shared by every save of a kept file while it runs (`KeptSave`), and taken whole by a hold once it is in force, so
/// that the hold waits for a save that looked at the holds before it. Never taken under `g_mutex`.
std::shared_mutex g_saves;
/// Whose refusal has been said: once for each file, so that a file saved every second does not fill the log.
std::set<std::string, std::less<>> g_reported;

/// The one spelling of a file, so that "../prog/./GD.data", "../prog//GD.data" and "../plc/proglink/GD.data" with a
/// link "proglink" to "../prog" are all held as "../prog/GD.data".
std::string spelled(std::string_view path) { return platform::resolved_path(path); }

std::string_view folder_of(std::string_view path) { return path.substr(0, path.rfind('/') + 1); }

/// Whether the name `name` of `folder` (spelled) leads to the file at `path` (spelled) at this moment.
bool leads_to(std::string_view folder, std::string_view name, std::string_view path) {
  return spelled(std::string(folder).append(name)) == path;
}

/// A file's taker, and the name of the taker's folder by which its module reads the file.
struct TakenAs {
  FileTaker taker;
  std::string path;  ///< The taker's folder and the name, "../plc/plc_prg.lst".
};

/// The taker that reads the file at `path` (spelled): the one that owns its name where it stands, or one that owns a
/// link of its folder that leads to it. Not under the mutex: the takers' folders are looked at.
std::optional<TakenAs> taker_of(std::string_view path) {
  std::vector<FileTaker> takers;
  {
    const std::lock_guard lock(g_mutex);
    takers = g_takers;
  }
  const std::string_view folder = folder_of(path);
  for (FileTaker& taker : takers) {
    if (taker.folder == folder && taker.owns(path.substr(folder.size()))) return TakenAs{taker, std::string(path)};
  }
  for (FileTaker& taker : takers) {
    for (const FolderEntry& entry : folder_entries(open_by_rule(taker.folder, O_RDONLY | O_DIRECTORY))) {
      if (entry.type == EntryType::Link && taker.owns(entry.name) && leads_to(taker.folder, entry.name, path)) {
        std::string taken_as = taker.folder + entry.name;
        return TakenAs{std::move(taker), std::move(taken_as)};
      }
    }
  }
  return std::nullopt;
}

/// The checkers whose names lead to the file at `path` (spelled) at this moment, of a start that reads it now: an older
/// file that the start reads only in the place of a missing newer one is not read while that stands. Not under the
/// mutex.
std::vector<FileChecker> checkers_of(std::string_view path) {
  std::vector<FileChecker> checkers;
  {
    const std::lock_guard lock(g_mutex);
    checkers = g_checkers;
  }
  std::erase_if(checkers, [&](const FileChecker& checker) {
    return !leads_to(checker.folder, checker.name, path) ||
           (!checker.read_without.empty() && sys_file_exists(checker.folder + checker.read_without));
  });
  return checkers;
}

/// Whether the start would use the file at `path` as the checker's file, read on trial, its messages naming it `name`;
/// a file that the start reads only without a newer one beside it, `folder` holding that, is not read while it is
/// there. Nothing where the process was told to end while the file was read: the reader gave it up, and nothing is
/// known against it.
std::optional<bool> reads_at_start(const FileChecker& checker, const std::string& path, std::string_view folder,
                                   std::string name = {}) {
  if (!checker.read_without.empty() && sys_file_exists(std::string(folder).append(checker.read_without))) return true;
  const platform::TrialRead trial(path, std::move(name));
  const bool reads = checker.reads(path) && !trial.refused();
  if (trial.ended()) return std::nullopt;
  return reads;
}

/// Whether the file at `path`, which its reader would not use whole, carries the mark that a start left beside it on
/// finding it so: its ".bad", a file of its own, holding the same bytes, the copy of what that start read. A file
/// damaged after that, or with no start to find it, has no such mark, or one that holds other bytes. Nothing where the
/// process was told to end while the two were read.
std::optional<bool> marked_as_found_damaged(const std::string& path) {
  const std::string mark = platform::set_aside_name(path);
  const platform::Place place = place_by_rule(mark);
  struct stat status {};
  if (!place || fstatat(place.fd(), place.name.c_str(), &status, AT_SYMLINK_NOFOLLOW) != 0 ||
      !S_ISREG(status.st_mode)) {
    return false;
  }
  // Nothing is set aside: this is a look at bytes, not a reading of the file.
  constexpr std::size_t kBound = std::max(platform::kSettingsFileBound, platform::kLineFileBound);
  const platform::KeptFile file = platform::read_kept_file(path, kBound, platform::Refused::Left);
  const platform::KeptFile copy = platform::read_kept_file(mark, kBound, platform::Refused::Left);
  using enum platform::KeptFile::Status;
  if (file.status == Ended || copy.status == Ended) return std::nullopt;
  return file.status == Read && copy.status == Read && file.content == copy.content;
}

/// Under the mutex. `taker`: the file's, by `taker_of`.
bool held(std::string_view path, const std::optional<TakenAs>& taker) {
  if (g_held_files.contains(path)) return true;
  for (const auto& [folder, hold] : g_held_folders) {
    if (!path.starts_with(folder) || hold.taken.contains(path)) continue;
    if (!taker) return true;
    const auto own = g_held_folders.find(taker->taker.folder);
    return own == g_held_folders.end() ||
           std::ranges::find(own->second.modules_took, taker->taker.module) == own->second.modules_took.end();
  }
  return false;
}

/// Whether the file at `path` (spelled) is held; its taker is looked for only where a folder's hold may end for it.
bool is_held(std::string_view path) {
  {
    const std::lock_guard lock(g_mutex);
    if (!held(path, std::nullopt)) return false;
    if (g_held_files.contains(path)) return true;
  }
  const std::optional<TakenAs> taker = taker_of(path);
  const std::lock_guard lock(g_mutex);
  return held(path, taker);
}

/// Under the mutex: `path` is in force again, taken by its module.
void release(const std::string& path) {
  g_held_files.erase(path);
  for (auto& [folder, hold] : g_held_folders) {
    if (path.starts_with(folder)) hold.taken.insert(path);
  }
}

/// After a hold is in force: every save that began before it, and so may not have seen it, has ended.
void wait_for_saves_under_way() { const std::unique_lock drained(g_saves); }

}  // namespace

void add_file_taker(FileTaker taker) {
  taker.folder = spelled(taker.folder);
  const std::lock_guard lock(g_mutex);
  std::erase_if(g_takers, [&](const FileTaker& other) { return other.module == taker.module; });
  g_takers.push_back(std::move(taker));
}

void add_file_checker(FileChecker checker) {
  checker.folder = spelled(checker.folder);
  const std::lock_guard lock(g_mutex);
  std::erase_if(g_checkers,
                [&](const FileChecker& other) { return other.folder == checker.folder && other.name == checker.name; });
  g_checkers.push_back(std::move(checker));
}

std::optional<StartRefusal> refused_at_start(std::string_view folder, std::string_view built) {
  std::vector<FileChecker> checkers;
  {
    const std::lock_guard lock(g_mutex);
    std::ranges::copy_if(g_checkers, std::back_inserter(checkers),
                         [&](const FileChecker& checker) { return checker.folder == spelled(folder); });
  }
  // Each name is followed by the links of the built folder, as the start will follow them once it stands in place.
  for (const FileChecker& checker : checkers) {
    const std::string path = std::string(built) + checker.name;
    if (!sys_file_exists(path)) continue;
    std::optional<bool> reads = reads_at_start(checker, path, built);
    // One that the start found damaged comes back as it stood, for the next start to name again, as the last did.
    if (reads == false) reads = marked_as_found_damaged(path);
    if (reads != true) return StartRefusal{.path = path, .ended = !reads};
  }
  return std::nullopt;
}

bool place_kept_file(const PlacedFile& file) {
  const std::string path = spelled(file.path);
  // Read by whatever reads it at the start, by the start's own name that leads to it now.
  const std::optional<TakenAs> taker = taker_of(path);
  const std::vector<FileChecker> checkers = taker ? std::vector<FileChecker>() : checkers_of(path);
  // A file that no start reads is only put in place: nothing holds it for one.
  if (!taker && checkers.empty()) return file.place();
  // Read as the next start reads it before anything is held or changed.
  for (const FileChecker& checker : checkers) {
    // Named by the name that the start reads it by, as the refusal names it, not by where its bytes stand.
    const std::string name = checker.folder + checker.name;
    const std::optional<bool> reads = reads_at_start(checker, file.unfinished, checker.folder, name);
    if (reads != true) {
      kMainMessages.error(MainMessage::SetRefused, name,
                          reads ? "the next start would not use what is put in its place"
                                : "the controller was told to stop while it read what is put in its place");
      return false;
    }
  }
  bool was_held = false;
  {
    const std::lock_guard lock(g_mutex);
    was_held = held(path, taker);
    // Held before it is in place, so that no save can come between.
    if (!taker) g_held_files.insert(path);
    g_reported.erase(path);
  }
  if (!taker) wait_for_saves_under_way();
  if (taker) {
    // Once the file stands in place, its module reads it whole though the stop comes meanwhile: the file is the one
    // that the next start reads, and a reading given up would say otherwise.
    std::optional<platform::WholeReads> whole;
    const auto place = [&] {
      if (!file.place()) return false;
      whole.emplace();
      return true;
    };
    if (!taker->taker.take({.path = taker->path, .unfinished = file.unfinished, .place = place})) return false;
    const std::lock_guard lock(g_mutex);
    release(path);
    return true;
  }
  if (!file.place()) {
    const std::lock_guard lock(g_mutex);
    if (!was_held) g_held_files.erase(path);
    return false;
  }
  kMainMessages.info(MainMessage::WaitsForStart, file.path);
  return true;
}

void hold_placed_folders(std::span<const std::string_view> folders) {
  {
    const std::lock_guard lock(g_mutex);
    for (const std::string_view folder : folders) {
      g_held_folders[spelled(folder)] = {};
      std::erase_if(g_reported, [&](const std::string& path) { return path.starts_with(spelled(folder)); });
    }
  }
  wait_for_saves_under_way();
}

KeptSave::KeptSave() { g_saves.lock_shared(); }
KeptSave::~KeptSave() { g_saves.unlock_shared(); }

void take_placed_folders(std::span<const std::string_view> folders) {
  // The folders stand in place: what each module reads of them is what the next start reads, stop or not.
  const platform::WholeReads whole;
  for (const std::string_view named : folders) {
    const std::string folder = spelled(named);
    std::vector<FileTaker> takers;
    {
      const std::lock_guard lock(g_mutex);
      std::ranges::copy_if(g_takers, std::back_inserter(takers),
                           [&](const FileTaker& taker) { return taker.folder == folder; });
    }
    std::vector<std::string> took;
    for (const FileTaker& taker : takers) {
      if (taker.take_all()) took.push_back(taker.module);
    }
    {
      const std::lock_guard lock(g_mutex);
      g_held_folders[folder].modules_took = took;
    }
    bool waits = false;
    for (const std::string& name : list_files(folder).value_or(std::vector<std::string>())) {
      waits |= is_held(spelled(folder + name));
    }
    if (waits) kMainMessages.info(MainMessage::WaitsForStart, named);
  }
}

void forget_removed_file(std::string_view path) {
  note_out_of_step(path);
  const std::string spelling = spelled(path);
  if (!is_held(spelling)) return;
  {
    const std::lock_guard lock(g_mutex);
    release(spelling);
    g_reported.erase(spelling);
  }
  kMainMessages.info(MainMessage::NoLongerWaits, path);
}

bool held_for_start(std::string_view path) { return is_held(spelled(path)); }

bool first_refusal_since_placed(std::string_view path) {
  const std::lock_guard lock(g_mutex);
  return g_reported.insert(spelled(path)).second;
}

void report_held_for_start(std::string_view path) {
  if (!first_refusal_since_placed(path)) return;
  kMainMessages.error(MainMessage::SetRefused, path,
                      "a download or a restore has put it in place for the next start, which reads it; until then "
                      "nothing writes it");
}

void forget_placed_files() {
  const std::lock_guard lock(g_mutex);
  g_held_folders.clear();
  g_held_files.clear();
  g_reported.clear();
}

}  // namespace tesmar
