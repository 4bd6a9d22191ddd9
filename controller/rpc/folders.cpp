#include "controller/rpc/folders.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <algorithm>

#include "controller/core/files.h"
#include "controller/core/text.h"
#include "controller/platform/kept_file.h"

namespace tesmar {
namespace {

std::string inside(std::string_view folder, std::string_view name) {
  return std::string(folder) + (folder.ends_with('/') ? "" : "/") + std::string(name);
}

/// Empties an open folder without following a link anywhere: a link is removed as a link, and a folder is opened only
/// as what stands at its name.
bool remove_contents(int folder) {
  bool removed = true;
  const FileDescriptor listed(openat(folder, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  for (const FolderEntry& entry : folder_entries(listed)) {
    if (entry.type == EntryType::Folder) {
      const FileDescriptor below(openat(folder, entry.name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
      removed &= below && remove_contents(below.get()) && unlinkat(folder, entry.name.c_str(), AT_REMOVEDIR) == 0;
    } else {
      removed &= unlinkat(folder, entry.name.c_str(), 0) == 0 || errno == ENOENT;
    }
  }
  return removed;
}

/// What a path is followed to, where that stays inside; nothing when it cannot be reached (errno says why).
std::optional<struct stat> reached(std::string_view path) {
  const FileDescriptor file = open_by_rule(path, O_PATH);
  struct stat status {};
  if (!file || fstat(file.get(), &status) != 0) return std::nullopt;
  return status;
}

bool copy_file(std::string_view source, std::string_view destination, unsigned mode) {
  const std::optional<std::string> content = read_file(source);
  // Another thread's temporary file may have been renamed since the folder was read.
  if (!content) return source.ends_with(platform::kUnfinishedEnding) && !sys_file_exists(source);
  return save_file(destination, *content, {.mode = mode, .log_failure = false});
}

/// Copies, or with no destination only looks that everything could be copied: every entry is followed by the rule, so
/// a link to another folder of the cell is copied as what it leads to, and one that leads out stops the copy.
bool copy_tree(std::string_view source, std::optional<std::string_view> destination) {
  const FileDescriptor listed = open_by_rule(source, O_RDONLY | O_DIRECTORY);
  if (!listed || (destination && !make_folder(*destination))) return false;
  for (const FolderEntry& entry : folder_entries(listed)) {
    const std::string from = inside(source, entry.name);
    const std::optional<std::string> to = destination ? std::optional(inside(*destination, entry.name)) : std::nullopt;
    const std::optional<struct stat> status = reached(from);
    if (status && S_ISDIR(status->st_mode)) {
      if (!copy_tree(from, to)) return false;
    } else if (status && S_ISREG(status->st_mode)) {
      if (to && !copy_file(from, *to, status->st_mode & platform::kPermissionBits)) return false;
    } else if (!(entry.name.ends_with(platform::kUnfinishedEnding) && !sys_file_exists(from))) {
      return false;
    }
  }
  return true;
}

}  // namespace

std::vector<FolderEntry> list_dir(std::string_view folder) {
  return folder_entries(open_by_rule(folder, O_RDONLY | O_DIRECTORY));
}

bool copy_dir(std::string_view source, std::string_view destination) { return copy_tree(source, destination); }

bool can_copy_dir(std::string_view source) { return copy_tree(source, std::nullopt); }

bool clear_dir(std::string_view folder, std::span<const std::string_view> keep) {
  const FileDescriptor listed = open_by_rule(folder, O_RDONLY | O_DIRECTORY);
  if (!listed) return false;
  bool cleared = true;
  for (const FolderEntry& entry : folder_entries(listed)) {
    const bool kept = entry.type != EntryType::Folder && std::ranges::any_of(keep, [&](std::string_view other) {
                        return equal_ignoring_case(entry.name, other);
                      });
    if (!kept) cleared &= remove_dir(inside(folder, entry.name));
  }
  return cleared;
}

bool remove_dir(std::string_view folder) {
  const platform::Place place = place_by_rule(folder);
  if (!place) return false;
  const char* const name = place.name.c_str();
  struct stat status {};
  if (fstatat(place.fd(), name, &status, AT_SYMLINK_NOFOLLOW) != 0) return errno == ENOENT;
  if (!S_ISDIR(status.st_mode)) return unlinkat(place.fd(), name, 0) == 0;
  const FileDescriptor below(openat(place.fd(), name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
  return below && remove_contents(below.get()) && unlinkat(place.fd(), name, AT_REMOVEDIR) == 0;
}

}  // namespace tesmar
