#include "controller/platform/kept_file.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <cerrno>
#include <climits>
#include <condition_variable>
#include <csignal>
#include <cstdio>
#include <mutex>
#include <optional>
#include <set>
#include <system_error>
#include <tuple>

#include "controller/platform/file_descriptor.h"
#include "controller/platform/paths.h"
#include "controller/platform/trial_read.h"

namespace tesmar::platform {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
constexpr std::size_t kChunk = 65536;

std::string system_reason(int error) { return std::generic_category().message(error); }

KeptFile unreadable(std::string reason) {
  return {.status = KeptFile::Status::Unreadable, .content = {}, .reason = std::move(reason)};
}

/// What a link at `path` says, or nothing when no link stands there.
std::optional<std::string> link_target(std::string_view path) {
  const Place place = open_place(path);
  return place ? link_at(place.fd(), place.name) : std::nullopt;
}

/// Sets aside what stands at `path` where it is a regular file or a link, so that no save can write over bytes that
/// were never read.
KeptFile set_aside_unread(std::string_view path, KeptFile file, Refused refused) {
  if (refused == Refused::SetAside && on_trial()) {
    note_trial_refusal(path);
    return file;
  }
  const Place place = open_place(path);
  struct stat status {};
  file.set_aside = refused == Refused::SetAside && place &&
                   fstatat(place.fd(), place.name.c_str(), &status, AT_SYMLINK_NOFOLLOW) == 0 &&
                   (S_ISREG(status.st_mode) || S_ISLNK(status.st_mode)) && set_aside(place) == Aside::Renamed;
  return file;
}

/// Why the file at `path` could not be opened: the system's reason, or for a link, where it leads.
std::string open_failure(std::string_view path, const Opened& opened) {
  const int error = opened.error;
  const std::optional<std::string> target =
      error == ENOENT || error == ELOOP || opened.leads_out ? link_target(path) : std::nullopt;
  if (opened.leads_out) {
    return target ? "it is a link to " + *target + ", which leads out of the cell" : "it leads out of the cell";
  }
  if (target && error == ENOENT) return "it is a link to " + *target + ", which does not exist";
  if (target) return "it is a link to " + *target + ", which leads round in a loop";
  return system_reason(error);
}

std::string too_large(std::uint64_t size, std::size_t bound) {
  return "it holds " + std::to_string(size) + " bytes, more than the " + std::to_string(bound) +
         " that a file of its kind may hold";
}

}  // namespace

bool write_all(int file, std::string_view content) {
  while (!content.empty()) {
    const ssize_t written = write(file, content.data(), content.size());
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return false;
    content.remove_prefix(written);
  }
  return true;
}

namespace {

/// `name` made in the open `folder`, where nothing may stand, so that nothing that stood there is written through, with
/// exactly `mode` whatever the umask.
FileDescriptor make_new(int folder, const std::string& name, unsigned mode) {
  FileDescriptor file(openat(folder, name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode & 0777));
  if (file && fchmod(file.get(), mode) != 0) return FileDescriptor();
  return file;
}

std::string unfinished_name(const Place& place, std::string_view writer = {}) {
  std::string name = place.name;
  if (!writer.empty()) name.append(".").append(writer);
  return name.append(kUnfinishedEnding);
}

/// The saves of the process under way, each as the folder and name that it replaces: the unfinished file of a save
/// is the name's alone while it lasts, so a second save of the file waits for the first rather than remove or
/// collide with its unfinished file.
class SaveTurns {
 public:
  using Key = std::tuple<dev_t, ino_t, std::string>;

  /// Nothing when the folder cannot be examined; the save then fails as it would.
  static std::optional<Key> key_of(const Place& place) {
    struct stat status {};
    if (fstat(place.fd(), &status) != 0) return std::nullopt;
    return Key{status.st_dev, status.st_ino, place.name};
  }

  void take(const Key& key) {
    std::unique_lock lock(mutex_);
    freed_.wait(lock, [&] { return !under_way_.contains(key); });
    under_way_.insert(key);
  }

  void give_back(const Key& key) {
    {
      const std::scoped_lock lock(mutex_);
      under_way_.erase(key);
    }
    freed_.notify_all();
  }

 private:
  std::mutex mutex_;
  std::condition_variable freed_;
  std::set<Key> under_way_;
};

SaveTurns& save_turns() {
  static SaveTurns turns;
  return turns;
}

/// The turn of one save of a name, from its unfinished file to its rename.
class SaveTurn {
 public:
  explicit SaveTurn(const Place& place) : key_(SaveTurns::key_of(place)) {
    if (key_) save_turns().take(*key_);
  }
  ~SaveTurn() {
    if (key_) save_turns().give_back(*key_);
  }
  SaveTurn(const SaveTurn&) = delete;
  SaveTurn& operator=(const SaveTurn&) = delete;

 private:
  std::optional<SaveTurns::Key> key_;
};

Saved failed(int error, std::string_view refusal = {}) { return {.error = error, .refusal = refusal}; }

/// Why nothing but a regular file may stand at `name`, when something else does; nothing otherwise.
std::string_view not_regular(const Place& place, const std::string& name) {
  struct stat status {};
  if (fstatat(place.fd(), name.c_str(), &status, AT_SYMLINK_NOFOLLOW) != 0 || S_ISREG(status.st_mode)) return {};
  return S_ISLNK(status.st_mode) ? "it is a link" : kind_of(status.st_mode);
}

/// The unfinished file, made anew so that no link, FIFO or other file at that name is written through, and given its
/// mode whatever the umask.
FileDescriptor make_unfinished(const Place& place, std::string_view writer, unsigned mode) {
  const std::string name = unfinished_name(place, writer);
  if (unlinkat(place.fd(), name.c_str(), 0) != 0 && errno != ENOENT) return FileDescriptor();
  return make_new(place.fd(), name, mode);
}

/// The unfinished file as it stands, only when it is a regular file: never through a link at its name, and never
/// waiting for a FIFO's other end.
Saved open_unfinished(const Place& place, std::string_view writer, int flags, FileDescriptor& file) {
  const std::string name = unfinished_name(place, writer);
  file = FileDescriptor(openat(place.fd(), name.c_str(), flags | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
  const int error = errno;
  struct stat status {};
  if (!file || fstat(file.get(), &status) != 0 || !S_ISREG(status.st_mode)) {
    const std::string_view refusal = not_regular(place, name);
    return failed(refusal.empty() ? error : EINVAL, refusal);
  }
  return {.saved = true};
}

/// Syncs the unfinished file, gives it the final name in one step (a link that stands there is replaced, not
/// followed) and makes the new name durable.
bool put_in_place(const Place& place, std::string_view writer, FileDescriptor& file) {
  if (fsync(file.get()) != 0 || !file.close() ||
      renameat(place.fd(), unfinished_name(place, writer).c_str(), place.fd(), place.name.c_str()) != 0) {
    return false;
  }
  place.sync();
  return true;
}

Saved unplaced(const Place& place) { return {.error = place.folder.error, .leads_out = place.folder.leads_out}; }

}  // namespace

int append_plain(const Place& place, std::string_view content, unsigned mode, bool anew) {
  constexpr int kAppending = O_WRONLY | O_APPEND | O_CREAT | O_NONBLOCK | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC;
  FileDescriptor file(openat(place.fd(), place.name.c_str(), kAppending | (anew ? O_TRUNC : 0), mode));
  struct stat status {};
  if (!file || fstat(file.get(), &status) != 0) return errno;
  if (!S_ISREG(status.st_mode)) return S_ISDIR(status.st_mode) ? EISDIR : ENXIO;
  if (status.st_nlink != 1) return EMLINK;
  return write_all(file.get(), content) && file.close() ? 0 : errno;
}

bool write_new_file(int folder, const std::string& name, unsigned mode, const std::function<bool(int file)>& write) {
  FileDescriptor file = make_new(folder, name, mode);
  return file && write(file.get()) && fsync(file.get()) == 0 && file.close();
}

Saved save_whole(std::string_view path, std::string_view content, unsigned mode) {
  const Place place = open_place(path);
  if (!place) return unplaced(place);
  const SaveTurn turn(place);
  FileDescriptor file = make_unfinished(place, {}, mode);
  if (!file || !write_all(file.get(), content) || !put_in_place(place, {}, file)) {
    const int error = errno;
    unlinkat(place.fd(), unfinished_name(place).c_str(), 0);
    return failed(error);
  }
  return {.saved = true};
}

Saved start_unfinished(std::string_view path, std::string_view writer, unsigned mode) {
  const Place place = open_place(path);
  if (!place) return unplaced(place);
  // Nothing is made for a file that could never take its place.
  struct stat standing {};
  if (fstatat(place.fd(), place.name.c_str(), &standing, 0) == 0 && S_ISDIR(standing.st_mode)) {
    return failed(EISDIR, kind_of(standing.st_mode));
  }
  FileDescriptor file = make_unfinished(place, writer, mode);
  if (!file || !file.close()) {
    // The error of the call that failed, before the look at what stands there sets another.
    const int error = errno;
    return failed(error, not_regular(place, unfinished_name(place, writer)));
  }
  return {.saved = true};
}

Saved add_to_unfinished(std::string_view path, std::string_view writer, std::string_view content) {
  const Place place = open_place(path);
  if (!place) return unplaced(place);
  FileDescriptor file;
  if (Saved opened = open_unfinished(place, writer, O_WRONLY | O_APPEND, file); !opened.saved) return opened;
  if (!write_all(file.get(), content) || !file.close()) return failed(errno);
  return {.saved = true};
}

Saved finish_unfinished(std::string_view path, std::string_view writer) {
  const Place place = open_place(path);
  if (!place) return unplaced(place);
  FileDescriptor file;
  if (Saved opened = open_unfinished(place, writer, O_RDONLY, file); !opened.saved) return opened;
  if (!put_in_place(place, writer, file)) return failed(errno);
  return {.saved = true};
}

std::string unfinished_path(std::string_view path, std::string_view writer) {
  std::string unfinished(path);
  if (!writer.empty()) unfinished.append(".").append(writer);
  return unfinished.append(kUnfinishedEnding);
}

bool is_unfinished(std::string_view name) { return name.ends_with(kUnfinishedEnding); }

std::string set_aside_name(std::string_view name) { return std::string(name) + std::string(kSetAsideEnding); }

bool is_set_aside(std::string_view name) { return name.ends_with(kSetAsideEnding); }

std::string_view kind_of(mode_t mode) {
  if (S_ISDIR(mode)) return "it is a directory";
  if (S_ISFIFO(mode)) return "it is a FIFO";
  if (S_ISCHR(mode) || S_ISBLK(mode)) return "it is a device";
  if (S_ISSOCK(mode)) return "it is a socket";
  return "it is not a regular file";
}

std::string_view KeptFile::text() const {
  const std::string_view all = content;
  return all.starts_with(kByteOrderMark) ? all.substr(kByteOrderMark.size()) : all;
}

Aside set_aside(const Place& place, bool or_remove) {
  Aside aside = Aside::Stuck;
  if (renameat(place.fd(), place.name.c_str(), place.fd(), set_aside_name(place.name).c_str()) == 0) {
    aside = Aside::Renamed;
  } else if (or_remove && unlinkat(place.fd(), place.name.c_str(), 0) == 0) {
    aside = Aside::Removed;
  }
  if (aside != Aside::Stuck) place.sync();
  return aside;
}

KeptFile read_kept_file(std::string_view path, std::size_t bound, Refused refused) {
  const auto refuse = [&](std::string reason) {
    return set_aside_unread(path, unreadable(std::move(reason)), refused);
  };
  // Without O_NONBLOCK, opening a FIFO that bears a file's name would wait for a writer for ever.
  const Opened opened = open_path(path, kOpenToRead);
  const FileDescriptor& file = opened.handle;
  if (!file) {
    if (opened.error == ENOENT && !link_target(path)) return {};
    return refuse(open_failure(path, opened));
  }
  struct stat status {};
  if (fstat(file.get(), &status) != 0) return refuse(system_reason(errno));
  if (!S_ISREG(status.st_mode)) return unreadable(std::string(kind_of(status.st_mode)));
  if (static_cast<std::uint64_t>(status.st_size) > bound) {
    return refuse(too_large(status.st_size, bound));
  }

  KeptFile kept{.status = KeptFile::Status::Read, .mode = static_cast<unsigned>(status.st_mode & kPermissionBits)};
  kept.content.reserve(status.st_size);
  for (char chunk[kChunk];;) {
    if (reading_ends()) return {.status = KeptFile::Status::Ended};
    const ssize_t count = read(file.get(), chunk, sizeof chunk);
    if (count == 0) return kept;
    if (count < 0 && errno == EINTR) continue;
    if (count < 0) return refuse(system_reason(errno));
    // A file that grows while it is read is held to the same bound.
    if (kept.content.size() + count > bound) {
      return refuse(too_large(kept.content.size() + count, bound));
    }
    kept.content.append(chunk, count);
  }
}

bool keep_bad_copy(std::string_view path, const KeptFile& file) {
  if (on_trial()) {
    note_trial_refusal(path);
    return false;
  }
  return file.status == KeptFile::Status::Read &&
         save_whole(set_aside_name(path), file.content, file.mode & ~kSetIdBits).saved;
}

bool end_requested() {
  sigset_t pending;
  sigemptyset(&pending);
  sigpending(&pending);
  return sigismember(&pending, SIGTERM) == 1 || sigismember(&pending, SIGINT) == 1;
}

bool reading_ends() {
  if (reads_whole() || !end_requested()) return false;
  note_trial_ended();
  return true;
}

}  // namespace tesmar::platform
