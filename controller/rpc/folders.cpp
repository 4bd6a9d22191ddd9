#include "controller/rpc/folders.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <iterator>
#include <system_error>
#include <utility>

#include "controller/core/files.h"
#include "controller/core/text.h"
#include "controller/platform/kept_file.h"
#include "controller/platform/paths.h"

namespace tesmar {
namespace {

constexpr int kOpenFolder = O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC;
/// A copy keeps a file's permissions but no set-id bit.
constexpr unsigned kFileBits = 0777;
constexpr std::size_t kChunk = 65536;

/// EXDEV comes only from the rule of `core/files.h`, which has named the path.
std::string system_reason(int error) {
  return error == EXDEV ? "it leads out of the cell" : std::generic_category().message(error);
}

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

/// Makes the names made in a folder of the copy durable; its files have been synced each.
std::optional<CopyFailure> synced(const FileDescriptor& made, const std::string& path) {
  if (fsync(made.get()) == 0 || errno == EINVAL) return std::nullopt;
  return CopyFailure{path, "its copy cannot be synced: " + system_reason(errno)};
}

/// Where a link stands and what it says, for the reason it is refused.
std::string link_refusal(const FileDescriptor& folder, const std::string& name, const FileDescriptor& followed,
                         int error) {
  const std::string link = "it is a link to " + platform::link_at(folder.get(), name).value_or("");
  if (followed) return link + ", which leads to nothing that can be copied";
  if (error == EXDEV) return link + ", which leads out of the cell";
  if (error == ENOENT) return link + ", which does not exist";
  if (error == ELOOP) return link + ", which leads round in a loop";
  return link + ", which cannot be followed (" + system_reason(error) + ")";
}

/// A folder that stands for the cell in a tree that is to take the place of some of its folders: the folder's
/// descriptor, and its name as the controller names it, "../restore.tmp/".
struct LinkBound {
  const FileDescriptor& folder;
  std::string_view path;
};

/// Copies one tree by the descriptors of its folders, so that no path is followed again below the top, nor any link
/// inside it: a link is copied as a link once its path has been followed by the rule to a file or folder of the cell,
/// or of the folder that stands for it.
class TreeCopy {
 public:
  /// Without a destination, only looks that everything could be copied.
  explicit TreeCopy(const FileDescriptor* destination, std::optional<LinkBound> bound = std::nullopt) : bound_(bound) {
    struct stat status {};
    if (destination && fstat(destination->get(), &status) == 0) into_ = {status.st_dev, status.st_ino};
  }

  std::optional<CopyFailure> copy(const FileDescriptor& from, const std::string& path, const FileDescriptor* to,
                                  int depth) {
    for (const FolderEntry& entry : folder_entries(from)) {
      const std::string inner = inside(path, entry.name);
      if (auto failure = copy_entry(from, entry.name, inner, to, depth)) return failure;
    }
    return std::nullopt;
  }

 private:
  std::optional<CopyFailure> copy_entry(const FileDescriptor& from, const std::string& name, const std::string& path,
                                        const FileDescriptor* to, int depth) {
    struct stat status {};
    if (fstatat(from.get(), name.c_str(), &status, AT_SYMLINK_NOFOLLOW) != 0) {
      // Another thread's temporary file may have been renamed since the folder was read.
      if (errno == ENOENT && platform::is_unfinished(name)) return std::nullopt;
      return CopyFailure{path, system_reason(errno)};
    }
    // A writer's unfinished file is none of the cell's files, as the start, which clears it, knows.
    if ((S_ISREG(status.st_mode) || S_ISLNK(status.st_mode)) && platform::is_unfinished(name)) return std::nullopt;
    if (S_ISDIR(status.st_mode)) return copy_folder(from, name, path, to, status, depth + 1);
    if (S_ISREG(status.st_mode)) return copy_file(from, name, path, to);
    if (S_ISLNK(status.st_mode)) return copy_link(from, name, path, to);
    return CopyFailure{path, std::string(platform::kind_of(status.st_mode))};
  }

  std::optional<CopyFailure> copy_folder(const FileDescriptor& from, const std::string& name, const std::string& path,
                                         const FileDescriptor* to, const struct stat& status, int depth) {
    if (into_ == std::pair{status.st_dev, status.st_ino}) return CopyFailure{path, "it is the folder copied into"};
    if (depth > kDeepestCopiedFolder) {
      return CopyFailure{path, "it lies more than " + std::to_string(kDeepestCopiedFolder) + " folders deep"};
    }
    const FileDescriptor below(openat(from.get(), name.c_str(), kOpenFolder));
    if (!below) return CopyFailure{path, system_reason(errno)};
    if (!to) return copy(below, path, nullptr, depth);
    FileDescriptor made;
    // Writable by its owner alone, as every folder that the controller makes, whatever the umask.
    if (mkdirat(to->get(), name.c_str(), status.st_mode & platform::kFolderMode) == 0) {
      made = FileDescriptor(openat(to->get(), name.c_str(), kOpenFolder));
    }
    if (!made) return CopyFailure{path, "its copy cannot be made: " + system_reason(errno)};
    if (auto failure = copy(below, path, &made, depth)) return failure;
    return synced(made, path);
  }

  static std::optional<CopyFailure> copy_file(const FileDescriptor& from, const std::string& name,
                                              const std::string& path, const FileDescriptor* to) {
    const FileDescriptor source(openat(from.get(), name.c_str(), platform::kOpenToRead | O_NOFOLLOW | O_CLOEXEC));
    struct stat opened {};
    if (!source || fstat(source.get(), &opened) != 0) return CopyFailure{path, system_reason(errno)};
    // Something else put in its place since it was looked at. A save or a download that has put a new file there
    // meanwhile has put a whole one, and that is copied.
    if (!S_ISREG(opened.st_mode)) return CopyFailure{path, std::string(platform::kind_of(opened.st_mode))};
    if (!to) return std::nullopt;
    const unsigned mode = holds_passwords(path) ? platform::kOwnerOnly : opened.st_mode & kFileBits;
    bool read_failed = false;
    const auto copy_all = [&](int copy) {
      for (char chunk[kChunk];;) {
        const ssize_t count = read(source.get(), chunk, sizeof chunk);
        if (count < 0 && errno == EINTR) continue;
        if (count <= 0) return !(read_failed = count < 0);
        if (!platform::write_all(copy, {chunk, static_cast<std::size_t>(count)})) return false;
      }
    };
    if (!platform::write_new_file(to->get(), name, mode, copy_all)) {
      if (read_failed) return CopyFailure{path, system_reason(errno)};
      return CopyFailure{path, "its copy cannot be written: " + system_reason(errno)};
    }
    return std::nullopt;
  }

  std::optional<CopyFailure> copy_link(const FileDescriptor& from, const std::string& name, const std::string& path,
                                       const FileDescriptor* to) const {
    FileDescriptor followed;
    int error = 0;
    if (bound_) {
      platform::Opened opened =
          platform::open_beneath(bound_->folder.get(), std::string_view(path).substr(bound_->path.size()), O_PATH);
      error = opened.error;
      followed = std::move(opened.handle);
    } else {
      followed = open_by_rule(path, O_PATH);
      error = errno;
    }
    // A link that a reader set aside because it led to nothing marks its name as found damaged, and holds no bytes:
    // it is copied as it stands, so that a restore brings the mark back.
    const bool mark = platform::is_set_aside(name) && !followed && (error == ENOENT || error == ELOOP);
    struct stat status {};
    if (!mark &&
        (!followed || fstat(followed.get(), &status) != 0 || !(S_ISREG(status.st_mode) || S_ISDIR(status.st_mode)))) {
      return CopyFailure{path, link_refusal(from, name, followed, error)};
    }
    if (!to) return std::nullopt;
    const std::optional<std::string> target = platform::link_at(from.get(), name);
    if (!target) return CopyFailure{path, system_reason(errno)};
    if (symlinkat(target->c_str(), to->get(), name.c_str()) != 0) {
      return CopyFailure{path, "its copy cannot be made: " + system_reason(errno)};
    }
    return std::nullopt;
  }

  std::optional<LinkBound> bound_;
  /// The top of the destination, which is not copied into itself.
  std::optional<std::pair<dev_t, ino_t>> into_;
};

std::optional<CopyFailure> copy_tree(std::string_view source, std::optional<std::string_view> destination,
                                     std::optional<std::string_view> bound = std::nullopt) {
  const std::string top(source);
  const FileDescriptor listed = open_by_rule(top, O_RDONLY | O_DIRECTORY);
  if (!listed) return CopyFailure{top, system_reason(errno)};
  if (bound) {
    const FileDescriptor folder = open_by_rule(*bound, O_PATH | O_DIRECTORY);
    if (!folder) return CopyFailure{std::string(*bound), system_reason(errno)};
    return TreeCopy(nullptr, LinkBound{folder, *bound}).copy(listed, top, nullptr, 0);
  }
  if (!destination) return TreeCopy(nullptr).copy(listed, top, nullptr, 0);
  const std::string into(*destination);
  FileDescriptor made;
  if (make_folder(into)) made = open_by_rule(into, O_RDONLY | O_DIRECTORY);
  if (!made) return CopyFailure{top, "its copy " + into + " cannot be made: " + system_reason(errno)};
  if (auto failure = TreeCopy(&made).copy(listed, top, &made, 0)) return failure;
  return synced(made, top);
}

/// Whether `path` is a step of `way`, or a folder that one of them lies in.
bool on_the_way(const std::string& path, std::span<const std::string> way) {
  return std::ranges::any_of(way, [&](const std::string& step) {
    return step.starts_with(path) && (step.size() == path.size() || step[path.size()] == '/');
  });
}

/// Removes everything in a folder but what lies on `way`: a file or link on it stays, and a folder that it passes
/// through keeps only what of it lies there.
bool clear_beside(std::string_view folder, std::span<const std::string> way) {
  const FileDescriptor listed = open_by_rule(folder, O_RDONLY | O_DIRECTORY);
  if (!listed) return false;
  // The way names each step both as spelled from a link and by where it stands.
  const std::string standing = platform::resolved_path(inside(folder, ""));
  bool cleared = true;
  for (const FolderEntry& entry : folder_entries(listed)) {
    const std::string path = inside(folder, entry.name);
    if (!on_the_way(path, way) && !on_the_way(inside(standing, entry.name), way)) {
      cleared &= remove_dir(path);
    } else if (entry.type == EntryType::Folder) {
      cleared &= clear_beside(path, way);
    }
  }
  return cleared;
}

}  // namespace

std::vector<FolderEntry> list_dir(std::string_view folder) {
  return folder_entries(open_by_rule(folder, O_RDONLY | O_DIRECTORY));
}

std::optional<CopyFailure> copy_dir(std::string_view source, std::string_view destination) {
  return copy_tree(source, destination);
}

std::optional<CopyFailure> can_copy_dir(std::string_view source, std::optional<std::string_view> bound) {
  return copy_tree(source, std::nullopt, bound);
}

bool clear_dir(std::string_view folder, std::span<const std::string_view> keep) {
  const FileDescriptor listed = open_by_rule(folder, O_RDONLY | O_DIRECTORY);
  if (!listed) return false;
  const auto is_kept = [&](std::string_view entry, const auto& name_of) {
    return std::ranges::any_of(keep, [&](std::string_view name) { return equal_ignoring_case(entry, name_of(name)); });
  };
  const auto own_name = [](std::string_view name) { return std::string(name); };
  // The start takes a kept name that is missing while its ".bad" stands beside it for one found damaged, and names it.
  // A folder at the name holds none of its file and goes, as every sub-folder does, but leaves that mark in its place:
  // set aside, emptied. A save can then write the file anew.
  for (const FolderEntry& entry : folder_entries(listed)) {
    if (entry.type == EntryType::Folder && is_kept(entry.name, own_name)) {
      static_cast<void>(platform::set_aside(place_by_rule(inside(folder, entry.name))));
    }
  }
  // What the start reads by a kept name is what its way leads to: each link on it has to stay, or the name leads to
  // nothing. So does whatever else stands there for the start to refuse again, and the mark of a name found damaged.
  std::vector<std::string> way;
  for (const FolderEntry& entry : folder_entries(listed)) {
    if (is_kept(entry.name, own_name) || is_kept(entry.name, platform::set_aside_name)) {
      std::ranges::move(platform::way_of(inside(folder, entry.name)), std::back_inserter(way));
    }
  }
  return clear_beside(folder, way);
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
