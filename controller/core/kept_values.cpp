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

namespace tesmar {
namespace {

/// A file whose change is in force but not on disk.
struct Pending {
  std::function<bool()> save;
  std::uint64_t generation = 0;
};

/// Guards the two below; held for a look-up only, never while a file is written or a message logged.
sys_mutex_t g_mutex;
std::map<std::string, Pending, std::less<>> g_pending;
std::uint64_t g_generation = 0;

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

}  // namespace

bool set_kept(Keeping keeping, std::string_view path, const KeptChange& change) {
  // Neither put in force nor kept waiting: the next start reads what was put in place.
  if (held_for_start(path)) {
    report_held_for_start(path);
    return false;
  }
  if (keeping == Keeping::SavedFirst) {
    if (!change.save()) return false;
    if (!change.apply()) {
      if (change.restore) static_cast<void>(change.restore());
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

void forget_kept_saves() {
  const std::lock_guard lock(g_mutex);
  g_pending.clear();
}

}  // namespace tesmar
