#include "controller/rpc/folders.h"

#include <algorithm>
#include <filesystem>

#include "controller/core/files.h"
#include "controller/core/text.h"
#include "controller/platform/host.h"

namespace tesmar {
namespace {

namespace fs = std::filesystem;

/// False when the folder cannot be read or `visit` answers false.
bool for_each_entry(std::string_view folder, auto visit) {
  std::error_code error;
  for (fs::directory_iterator entry(platform::resolve_path(folder), error), end; !error && entry != end;
       entry.increment(error)) {
    std::error_code vanished;
    if (!visit(entry->path(), fs::is_directory(entry->symlink_status(vanished)))) return false;
  }
  return !error;
}

bool copy_durably(const fs::path& source, const fs::path& destination) {
  std::error_code error;
  fs::copy_file(source, destination, fs::copy_options::overwrite_existing, error);
  // Another thread's temporary file may have been renamed since the folder was read.
  if (error) return source.extension() == ".tmp" && !sys_file_exists(source.native());
  return sys_file_sync(destination.native());
}

}  // namespace

std::vector<FolderEntry> list_dir(std::string_view folder) {
  std::vector<FolderEntry> entries;
  for_each_entry(folder, [&](const fs::path& path, bool is_folder) {
    entries.push_back({path.filename(), is_folder});
    return true;
  });
  return entries;
}

bool copy_dir(std::string_view source, std::string_view destination) {
  if (!sys_file_exists(source) || !make_folder(destination)) return false;
  return for_each_entry(source, [&](const fs::path& path, bool is_folder) {
    const fs::path copy = platform::resolve_path(destination) / path.filename();
    return is_folder ? copy_dir(path.native(), copy.native()) : copy_durably(path, copy);
  });
}

bool clear_dir(std::string_view folder, std::span<const std::string_view> keep) {
  return for_each_entry(folder, [&](const fs::path& path, bool is_folder) {
    if (is_folder) return remove_dir(path.native());
    const std::string name = path.filename();
    const bool kept =
        std::ranges::any_of(keep, [&](std::string_view other) { return equal_ignoring_case(name, other); });
    return kept || sys_file_del(path.native());
  });
}

bool remove_dir(std::string_view folder) {
  std::error_code error;
  fs::remove_all(platform::resolve_path(folder), error);
  return !error;
}

}  // namespace tesmar
