#include "controller/core/files.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <system_error>

#include "controller/core/main_messages.h"
#include "controller/core/placed_files.h"
#include "controller/platform/file_descriptor.h"
#include "controller/platform/kept_file.h"
#include "controller/platform/paths.h"

namespace tesmar {
namespace {

constexpr unsigned kDefaultMode = 0644;
constexpr unsigned kGroupAndOthers = 0077;

thread_local int t_quiet_saves = 0;

/// A refusal is said once, where it is found; errno keeps EXDEV for the caller (`path_was_refused`).
void report_refusal(std::string_view path) {
  kMainMessages.error(MainMessage::PathLeadsOut, path);
  errno = EXDEV;
}

FileDescriptor opened_or_reported(std::string_view path, platform::Opened opened) {
  if (opened.leads_out) report_refusal(path);
  if (!opened) errno = opened.error;
  return std::move(opened.handle);
}

/// For questions, which change nothing: a path that leads out has no answer, and is not reported.
std::optional<struct stat> examine(std::string_view path) {
  const platform::Opened opened = platform::open_path(path, O_PATH);
  struct stat status {};
  if (!opened || fstat(opened.handle.get(), &status) != 0) return std::nullopt;
  return status;
}

bool is_regular(const std::optional<struct stat>& status) { return status && S_ISREG(status->st_mode); }

/// Why a file may not take a mode, if it may not: nothing gives a set-ID bit; a file with a second name, a hard link
/// that may lie anywhere, is not changed through the cell; and the passwords stay their owner's.
std::optional<std::string> mode_refusal(const FileDescriptor& file, bool beneath, unsigned mode) {
  struct stat status {};
  if (fstat(file.get(), &status) != 0) return std::generic_category().message(errno);
  if ((mode & platform::kSetIdBits) != 0) return "no file is given a set-user-ID or set-group-ID bit";
  if (beneath && !S_ISDIR(status.st_mode) && status.st_nlink > 1) {
    return "it has " + std::to_string(status.st_nlink) + " names (hard links), and the others may lie outside the cell";
  }
  const std::string itself = platform::link_at(AT_FDCWD, platform::descriptor_path(file.get())).value_or("");
  if ((mode & kGroupAndOthers) != 0 && holds_passwords(itself)) {
    return "it holds the passwords, which stay its owner's alone";
  }
  return std::nullopt;
}

}  // namespace

bool path_was_refused() { return errno == EXDEV; }

FileDescriptor open_by_rule(std::string_view path, int flags, unsigned mode) {
  return opened_or_reported(path, platform::open_path(path, flags, mode));
}

platform::Place place_by_rule(std::string_view path) {
  platform::Place place = platform::open_place(path);
  if (place.folder.leads_out) report_refusal(path);
  if (!place) errno = place.folder.error;
  return place;
}

bool sys_file_exists(std::string_view path) {
  const platform::Place place = platform::open_place(path);
  struct stat status {};
  return examine(path).has_value() ||
         (place && fstatat(place.fd(), place.name.c_str(), &status, AT_SYMLINK_NOFOLLOW) == 0);
}

bool sys_file_del(std::string_view path) {
  const platform::Place place = place_by_rule(path);
  return place && (unlinkat(place.fd(), place.name.c_str(), 0) == 0 || errno == ENOENT);
}

std::uint64_t sys_file_get_size(std::string_view path) {
  const auto status = examine(path);
  return status ? status->st_size : 0;
}

std::optional<sys_datetime_t> sys_file_get_time(std::string_view path) {
  const auto status = examine(path);
  if (!status) return std::nullopt;
  return to_datetime(status->st_mtime);
}

std::optional<unsigned> sys_file_get_mode(std::string_view path) {
  const auto status = examine(path);
  if (!status) return std::nullopt;
  return status->st_mode & platform::kPermissionBits;
}

// Through the descriptor of what the path was followed to, so that no link is followed again after the check.
bool sys_file_set_mode(std::string_view path, unsigned mode) {
  platform::Opened opened = platform::open_path(path, O_PATH);
  const bool beneath = opened.beneath;
  const FileDescriptor file = opened_or_reported(path, std::move(opened));
  if (!file) return false;
  if (const auto refusal = mode_refusal(file, beneath, mode)) {
    kMainMessages.error(MainMessage::SetRefused, path, *refusal);
    errno = EPERM;
    return false;
  }
  return chmod(platform::descriptor_path(file.get()).c_str(), mode) == 0;
}

bool sys_file_sync(std::string_view path) {
  const FileDescriptor file = open_by_rule(path, O_RDONLY | O_NONBLOCK);
  return file && fsync(file.get()) == 0;
}

bool sys_file_rename(std::string_view from, std::string_view to) {
  const platform::Place source = place_by_rule(from);
  if (!source) return false;
  const platform::Place target = place_by_rule(to);
  if (!target || renameat(source.fd(), source.name.c_str(), target.fd(), target.name.c_str()) != 0) return false;
  // The new name is durable only once its folder is.
  target.sync();
  return true;
}

bool sys_file_exchange(std::string_view first, std::string_view second) {
  const platform::Place one = place_by_rule(first);
  if (!one) return false;
  const platform::Place other = place_by_rule(second);
  if (!other || renameat2(one.fd(), one.name.c_str(), other.fd(), other.name.c_str(), RENAME_EXCHANGE) != 0) {
    return false;
  }
  one.sync();
  other.sync();
  return true;
}

std::optional<std::string> read_part(std::string_view path, std::int64_t offset, std::size_t limit) {
  // Without O_NONBLOCK, opening a pipe that bears a file's name would wait for ever.
  const FileDescriptor file = open_by_rule(path, O_RDONLY | O_NONBLOCK | O_NOCTTY);
  const auto unreadable = [&](std::string_view reason) {
    kMainMessages.error(MainMessage::FileUnreadable, path, reason);
    return std::nullopt;
  };
  const auto failed = [&] {
    return errno == ENOENT || path_was_refused() ? std::nullopt : unreadable(std::generic_category().message(errno));
  };
  struct stat status {};
  if (!file || fstat(file.get(), &status) != 0) return failed();
  if (!S_ISREG(status.st_mode)) return unreadable(platform::kind_of(status.st_mode));
  if (lseek(file.get(), offset, SEEK_SET) < 0) return failed();
  std::string content;
  for (char chunk[16384];;) {
    const ssize_t count = read(file.get(), chunk, std::min(sizeof chunk, limit - content.size()));
    if (count == 0) return content;
    if (count > 0) content.append(chunk, count);
    if (count < 0 && errno != EINTR) return failed();
  }
}

bool holds_passwords(std::string_view path) {
  while (path.ends_with('/')) path.remove_suffix(1);
  const std::string_view name = path.substr(path.rfind('/') + 1);
  // Also a copy set aside ("main.yml.bad") or one being written ("main.yml.tmp", "main.yml.client3.tmp").
  return name == kPasswordFileName || (name.starts_with(kPasswordFileName) && name[kPasswordFileName.size()] == '.');
}

namespace {

/// The mode that a file written whole at `path` is given.
unsigned mode_of_saved(std::string_view path, std::optional<unsigned> asked) {
  return holds_passwords(path) ? platform::kOwnerOnly
                               : asked.value_or(sys_file_get_mode(path).value_or(kDefaultMode)) & ~platform::kSetIdBits;
}

/// Nothing for a step of a file in parts that was done; otherwise why not, with errno set. A path that leads out has
/// been named.
std::optional<std::string> part_outcome(std::string_view path, const platform::Saved& saved) {
  if (saved.saved) return std::nullopt;
  if (saved.leads_out) {
    report_refusal(path);
    return "it leads out of the cell";
  }
  errno = saved.error;
  return saved.refusal.empty() ? std::generic_category().message(saved.error) : std::string(saved.refusal);
}

}  // namespace

std::optional<std::string> start_in_parts(std::string_view path, std::string_view writer) {
  return part_outcome(path, platform::start_unfinished(path, writer, mode_of_saved(path, std::nullopt)));
}

std::optional<std::string> add_part(std::string_view path, std::string_view writer, std::string_view content) {
  return part_outcome(path, platform::add_to_unfinished(path, writer, content));
}

std::optional<std::string> finish_in_parts(std::string_view path, std::string_view writer) {
  return part_outcome(path, platform::finish_unfinished(path, writer));
}

bool save_file(std::string_view path, std::string_view content, SaveOptions options) {
  const KeptSave saving;
  if (held_for_start(path)) {
    if (options.log_failure && t_quiet_saves == 0) report_held_for_start(path);
    errno = EBUSY;
    return false;
  }
  const platform::Saved saved = platform::save_whole(path, content, mode_of_saved(path, options.mode));
  if (saved.saved) return true;
  // A refusal is said where it is found.
  if (saved.leads_out) {
    report_refusal(path);
    return false;
  }
  if (options.log_failure && t_quiet_saves == 0) {
    kMainMessages.error(MainMessage::FileNotSaved, path, std::generic_category().message(saved.error));
  }
  errno = saved.error;
  return false;
}

QuietSaves::QuietSaves() { ++t_quiet_saves; }
QuietSaves::~QuietSaves() { --t_quiet_saves; }

// A link so named is removed as a link; a folder so named is no save's, and is looked into as any other. Below the top
// only what stands at a name is opened, never through a link, so the walk reaches nothing out of the cell, nothing of
// another of its folders and no loop. It walks without recursing, holding a descriptor for each folder on the way down:
// a tree deeper than the descriptors of the process reach keeps what lies below that.
void remove_unfinished_saves(std::string_view folder) {
  struct Walked {
    FileDescriptor folder;
    std::vector<FolderEntry> entries;
    std::size_t next = 0;
  };
  std::vector<Walked> down;
  const auto enter = [&](FileDescriptor opened) {
    if (!opened) return;
    std::vector<FolderEntry> entries = folder_entries(opened);
    down.push_back({std::move(opened), std::move(entries)});
  };
  enter(open_by_rule(folder, O_RDONLY | O_DIRECTORY));
  while (!down.empty()) {
    Walked& here = down.back();
    if (here.next == here.entries.size()) {
      down.pop_back();
      continue;
    }
    const FolderEntry entry = here.entries[here.next++];
    const int at = here.folder.get();
    if (entry.type == EntryType::Folder) {
      enter(FileDescriptor(openat(at, entry.name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC)));
    } else if (platform::is_unfinished(entry.name) &&
               (entry.type == EntryType::File || entry.type == EntryType::Link)) {
      unlinkat(at, entry.name.c_str(), 0);
    }
  }
}

// Each missing step is made in the step before it, which has been followed by the rule: nothing is made out there.
bool make_folder(std::string_view path) {
  // What the system gave as the reason a folder could not be made, rather than that the path is then missing.
  int refused = 0;
  const auto make = [&](std::string_view folder) {
    const platform::Place place = platform::open_place(folder);
    if (place && mkdirat(place.fd(), place.name.c_str(), platform::kFolderMode) != 0 && errno != EEXIST) {
      refused = errno;
    }
  };
  for (std::size_t end = path.find('/', 1); end != std::string_view::npos; end = path.find('/', end + 1)) {
    make(path.substr(0, end));
  }
  make(path);
  if (open_by_rule(path, O_PATH | O_DIRECTORY)) return true;
  if (errno == ENOENT && refused != 0) errno = refused;
  return false;
}

std::vector<FolderEntry> folder_entries(const FileDescriptor& folder) {
  std::vector<FolderEntry> entries;
  const int listed = folder ? openat(folder.get(), ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC) : -1;
  DIR* const stream = listed >= 0 ? fdopendir(listed) : nullptr;
  if (!stream) {
    if (listed >= 0) close(listed);
    return entries;
  }
  while (const dirent* entry = readdir(stream)) {
    const std::string_view name = entry->d_name;
    if (name == "." || name == "..") continue;
    struct stat status {};
    EntryType type = EntryType::Other;
    if (fstatat(dirfd(stream), entry->d_name, &status, AT_SYMLINK_NOFOLLOW) == 0) {
      type = S_ISREG(status.st_mode)   ? EntryType::File
             : S_ISDIR(status.st_mode) ? EntryType::Folder
             : S_ISLNK(status.st_mode) ? EntryType::Link
                                       : EntryType::Other;
    }
    entries.push_back({std::string(name), type});
  }
  closedir(stream);
  return entries;
}

std::optional<std::vector<std::string>> list_files(std::string_view folder, Entries entries) {
  const FileDescriptor listed = open_by_rule(folder, O_RDONLY | O_DIRECTORY);
  if (!listed) return std::nullopt;
  std::vector<std::string> names;
  const std::string prefix = std::string(folder) + (folder.ends_with('/') ? "" : "/");
  for (const auto& [name, type] : folder_entries(listed)) {
    // A link counts as the file that it leads to, where that stays inside.
    const bool is_file = type == EntryType::File || (type == EntryType::Link && is_regular(examine(prefix + name)));
    if (entries == Entries::All || is_file) names.push_back(name);
  }
  std::ranges::sort(names);
  return names;
}

}  // namespace tesmar
