#include "controller/core/placed_files.h"

#include <fcntl.h>

#include <algorithm>
#include <map>
#include <set>
#include <shared_mutex>
#include <vector>

#include "controller/core/files.h"
#include "controller/core/kept_values.h"
#include "controller/core/main_messages.h"
#include "controller/core/mutex.h"
#include "controller/platform/paths.h"
#include "controller/platform/trial_read.h"

namespace tesmar {
namespace {

/// The folders whose files the modules keep.
constexpr std::string_view kKeptFolders[] = {kConfigFolder, kProgramFolder, kPlcFolder};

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

bool in_kept_folder(std::string_view path) {
  return std::ranges::any_of(kKeptFolders, [&](std::string_view folder) { return path.starts_with(folder); });
}

/// Under the mutex.
const FileTaker* taker_of(std::string_view path) {
  const std::string_view folder = folder_of(path);
  const std::string_view name = path.substr(folder.size());
  for (const FileTaker& taker : g_takers) {
    if (taker.folder == folder && taker.owns(name)) return &taker;
  }
  return nullptr;
}

/// Under the mutex.
std::optional<FileChecker> checker_of(std::string_view path) {
  const std::string_view folder = folder_of(path);
  const std::string_view name = path.substr(folder.size());
  for (const FileChecker& checker : g_checkers) {
    if (checker.folder == folder && checker.name == name) return checker;
  }
  return std::nullopt;
}

/// Under the mutex: whether a module reads the file at `path`, as spelled, at its start by that name.
bool named_by_a_module(std::string_view path) { return taker_of(path) != nullptr || checker_of(path).has_value(); }

/// Whether a start reads the file at `path`, as spelled: by that name, or by the name of a link in a kept folder that
/// leads to it ("../config/main.yml" to "main_real.yml").
bool some_start_reads(const std::string& path) {
  std::vector<std::string> links;
  for (const std::string_view folder : kKeptFolders) {
    const std::string spelling = spelled(folder);
    for (const FolderEntry& entry : folder_entries(open_by_rule(spelling, O_RDONLY | O_DIRECTORY))) {
      if (entry.type == EntryType::Link && spelled(spelling + entry.name) == path)
        links.push_back(spelling + entry.name);
    }
  }
  const std::lock_guard lock(g_mutex);
  return named_by_a_module(path) || std::ranges::any_of(links, named_by_a_module);
}

/// Whether the start would use the file at `path` as the checker's file, read on trial. Nothing where the process was
/// told to end while the file was read: the reader gave it up, and nothing is known against it.
std::optional<bool> reads_at_start(const FileChecker& checker, const std::string& path) {
  const platform::TrialRead trial;
  const bool reads = checker.reads(path) && !trial.refused();
  if (trial.ended()) return std::nullopt;
  return reads;
}

/// Under the mutex.
bool held(std::string_view path) {
  if (g_held_files.contains(path)) return true;
  for (const auto& [folder, hold] : g_held_folders) {
    if (!path.starts_with(folder) || hold.taken.contains(path)) continue;
    const FileTaker* taker = taker_of(path);
    return !taker || std::ranges::find(hold.modules_took, taker->module) == hold.modules_took.end();
  }
  return false;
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
  for (const FileChecker& checker : checkers) {
    const std::string path = std::string(built) + checker.name;
    if (!sys_file_exists(path)) continue;
    const std::optional<bool> reads = reads_at_start(checker, path);
    if (reads != true) return StartRefusal{.path = path, .ended = !reads};
  }
  return std::nullopt;
}

bool place_kept_file(const PlacedFile& file) {
  const std::string path = spelled(file.path);
  if (!in_kept_folder(path)) return file.place();
  std::optional<FileTaker> taker;
  std::optional<FileChecker> checker;
  {
    const std::lock_guard lock(g_mutex);
    if (const FileTaker* found = taker_of(path)) taker = *found;
    checker = checker_of(path);
  }
  // A file that no start reads is only put in place: nothing holds it for one.
  if (!taker && !checker && !some_start_reads(path)) return file.place();
  // Read as the next start reads it before anything is held or changed.
  if (!taker && checker) {
    const std::optional<bool> reads = reads_at_start(*checker, file.unfinished);
    if (reads != true) {
      kMainMessages.error(MainMessage::SetRefused, file.path,
                          reads ? "the next start would not use what is put in its place"
                                : "the controller was told to stop while it read what is put in its place");
      return false;
    }
  }
  bool was_held = false;
  {
    const std::lock_guard lock(g_mutex);
    if (const FileTaker* found = taker_of(path)) taker = *found;
    was_held = held(path);
    // Held before it is in place, so that no save can come between.
    if (!taker) g_held_files.insert(path);
    g_reported.erase(path);
  }
  if (!taker) wait_for_saves_under_way();
  if (taker) {
    if (!taker->take(file)) return false;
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
    const std::vector<std::string> names = list_files(folder).value_or(std::vector<std::string>());
    bool waits = false;
    {
      const std::lock_guard lock(g_mutex);
      g_held_folders[folder].modules_took = took;
      for (const std::string& name : names) waits |= held(folder + name);
    }
    if (waits) kMainMessages.info(MainMessage::WaitsForStart, named);
  }
}

void forget_removed_file(std::string_view path) {
  const std::string spelling = spelled(path);
  {
    const std::lock_guard lock(g_mutex);
    if (!held(spelling)) return;
    release(spelling);
    g_reported.erase(spelling);
  }
  kMainMessages.info(MainMessage::NoLongerWaits, path);
}

bool held_for_start(std::string_view path) {
  const std::string spelling = spelled(path);
  const std::lock_guard lock(g_mutex);
  return held(spelling);
}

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
