#include "controller/core/kept_values.h"

#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "controller/core/files.h"
#include "controller/core/main_messages.h"
#include "controller/core/mutex.h"
#include "controller/core/placed_files.h"
#include "controller/platform/paths.h"

namespace tesmar {
namespace {

/// A file whose change is in force but not on disk.
struct Pending {
  std::function<bool()> save;
  std::uint64_t generation = 0;
};

/// Guards the three below; held for a look-up only, never while a file is written or a message logged.
sys_mutex_t g_mutex;
std::map<std::string, Pending, std::less<>> g_pending;
std::uint64_t g_generation = 0;
/// Files that may not hold what is in force though no save of theirs waits, by what their paths lead to, each with the
/// generation of its note: a save that began before a later note does not end it.
std::map<std::string, std::uint64_t, std::less<>> g_out_of_step;

/// True when the file was not waiting yet: the first failure of a run.
bool note_pending(std::string_view path, std::function<bool()> save) {
  const std::lock_guard lock(g_mutex);
  const auto [place, added] = g_pending.try_emplace(std::string(path));
  place->second = {std::move(save), ++g_generation};
  return added;
}

/// True when the file was waiting. With a generation, only if nothing has been noted for it since.
bool forget(std::string_view path, std::optional<std::uint64_t> generation = std::nullopt) {
  const std::lock_guard lock(g_mutex);
  const auto place = g_pending.find(path);
  if (place == g_pending.end() || (generation && place->second.generation != *generation)) return false;
  g_pending.erase(place);
  return true;
}

/// The generation of the note that the file at `path` is out of step, if there is one. The path is followed only when
/// some file is.
std::optional<std::uint64_t> out_of_step(std::string_view path) {
  {
    const std::lock_guard lock(g_mutex);
    if (g_out_of_step.empty()) return std::nullopt;
  }
  const std::string spelled = platform::resolved_path(path);
  const std::lock_guard lock(g_mutex);
  const auto place = g_out_of_step.find(spelled);
  return place == g_out_of_step.end() ? std::nullopt : std::optional(place->second);
}

/// After a save of `path` that began while `note` was its note: the file holds what is in force, unless a later note
/// came meanwhile.
void back_in_step(std::string_view path, std::optional<std::uint64_t> note) {
  if (!note) return;
  const std::string spelled = platform::resolved_path(path);
  const std::lock_guard lock(g_mutex);
  if (const auto place = g_out_of_step.find(spelled); place != g_out_of_step.end() && place->second == *note) {
    g_out_of_step.erase(place);
  }
}

}  // namespace

bool set_kept(Keeping keeping, std::string_view path, const KeptChange& change) {
  // Neither put in force nor kept waiting: the next start reads what was put in place.
  if (held_for_start(path)) {
    report_held_for_start(path);
    return false;
  }
  const std::optional<std::uint64_t> note = out_of_step(path);
  // The file holds what is in force already, and so what the change leaves as it is.
  if (change.unchanged && !note && !save_pending(path)) return change.apply();
  if (keeping == Keeping::SavedFirst) {
    if (!change.save()) return false;
    if (!change.apply()) {
      // The file holds the change that was refused until what was in force is written back.
      if (!change.restore || !change.restore()) note_out_of_step(path);
      return false;
    }
  } else {
    if (!change.apply()) return false;
    if (!change.save()) {
      if (note_pending(path, change.save)) kMainMessages.warning(MainMessage::KeptInMemory, path);
      return false;
    }
  }
  // The file now holds all that is in force, also what an earlier change left waiting.
  back_in_step(path, note);
  report_saved_at_last(path);
  return true;
}

void retry_kept_saves() {
  std::vector<std::pair<std::string, Pending>> due;
  {
    const std::lock_guard lock(g_mutex);
    due.assign(g_pending.begin(), g_pending.end());
  }
  // Each failure has been said once; the retries say only when one works.
  const QuietSaves quiet;
  for (const auto& [path, pending] : due) {
    if (pending.save() && forget(path, pending.generation)) kMainMessages.info(MainMessage::SavedAtLast, path);
  }
}

bool save_pending(std::string_view path) {
  const std::lock_guard lock(g_mutex);
  return g_pending.contains(path);
}

void report_kept_in_memory(std::string_view path, std::function<bool()> retry) {
  if (note_pending(path, std::move(retry))) kMainMessages.warning(MainMessage::KeptInMemory, path);
}

void report_saved_at_last(std::string_view path) {
  if (forget(path)) kMainMessages.info(MainMessage::SavedAtLast, path);
}

void note_out_of_step(std::string_view path) {
  const std::string spelled = platform::resolved_path(path);
  const std::lock_guard lock(g_mutex);
  g_out_of_step[spelled] = ++g_generation;
}

bool out_of_step_since_saved(std::string_view path) { return out_of_step(path).has_value(); }

void forget_kept_saves() {
  const std::lock_guard lock(g_mutex);
  g_pending.clear();
  g_out_of_step.clear();
}

}  // namespace tesmar
