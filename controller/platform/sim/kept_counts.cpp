#include "controller/platform/sim/kept_counts.h"

#include <mutex>
#include <stdexcept>

#include "controller/platform/host.h"
#include "controller/platform/kept_file.h"
#include "controller/platform/paths.h"
#include "controller/platform/realtime.h"
#include "controller/platform/sim/bus_settings.h"

namespace tesmar::platform {
namespace {

constexpr auto kCountsFile = kLocalFolder + "encoders.yml";
/// How long every count must stand still before the drives count as at rest; the slowest jog moves one far sooner.
constexpr std::int64_t kRestNs = 200'000'000;

struct Kept {
  KeptCounts found;
  bool active = false;  ///< The bus has been powered on with what was found.
  std::vector<std::int32_t> offered;
  std::vector<std::int32_t> seen;
  std::int64_t still_since_ns = 0;
};

std::mutex g_mutex;
Kept g_kept;

}  // namespace

void sim::restore_kept_counts(bus::Description& description) {
  KeptCounts found{.found = KeptCounts::Found::Missing, .file = kCountsFile};
  std::vector<std::int32_t> restored;
  const KeptFile file = read_kept_file(kCountsFile, kSettingsFileBound);
  if (file.status == KeptFile::Status::Unreadable) {
    found = {.found = KeptCounts::Found::Unreadable,
             .file = kCountsFile,
             .reason = file.reason,
             .copy_kept = file.set_aside};
  } else if (file.status == KeptFile::Status::Read) {
    const yaml::Document document = yaml::Document::parse(file.text(), kCountsFile);
    try {
      if (!document) throw std::invalid_argument(document.error());
      bus::read_kept_counts(document.root(), description);
      found.found = KeptCounts::Found::Restored;
      for (const bus::SlaveDescription& slave : description.slaves) {
        restored.insert(restored.end(), slave.positions.begin(), slave.positions.begin() + slave.axes);
      }
    } catch (const std::invalid_argument& error) {
      // Kept before the next rest writes the file anew.
      found = {.found = KeptCounts::Found::Damaged,
               .file = kCountsFile,
               .reason = error.what(),
               .copy_kept = keep_bad_copy(kCountsFile, file)};
    }
  }
  const std::lock_guard lock(g_mutex);
  // Counts that were not restored are saved at the first rest, so that the file is whole again.
  g_kept = {.found = std::move(found), .active = true, .offered = std::move(restored)};
}

void sim::forget_kept_counts() {
  const std::lock_guard lock(g_mutex);
  g_kept = {};
}

KeptCounts kept_counts() {
  const std::lock_guard lock(g_mutex);
  return g_kept.found;
}

std::optional<std::string> counts_to_save(bool closing) {
  const std::vector<std::int32_t> counts = sim::bus::drive_positions();
  const std::int64_t now_ns = monotonic_ns();
  const std::lock_guard lock(g_mutex);
  if (!g_kept.active) return std::nullopt;
  if (counts != g_kept.seen) {
    g_kept.seen = counts;
    g_kept.still_since_ns = now_ns;
  }
  const bool at_rest = closing || now_ns - g_kept.still_since_ns >= kRestNs;
  if (!at_rest || counts == g_kept.offered) return std::nullopt;
  g_kept.offered = counts;
  return sim::bus::kept_counts_text(counts);
}

}  // namespace tesmar::platform
