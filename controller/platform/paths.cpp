#include "controller/platform/paths.h"

#include <fcntl.h>
#include <linux/openat2.h>
#include <sys/syscall.h>

#include <atomic>
#include <cerrno>
#include <climits>
#include <deque>
#include <filesystem>
#include <functional>
#include <mutex>
#include <optional>
#include <vector>

#include "controller/platform/host.h"

namespace tesmar::platform {
namespace {

/// As many links as the kernel follows on one path before it gives up with ELOOP.
constexpr int kMaxLinks = 40;

Opened refused() { return {.handle = {}, .error = EXDEV, .leads_out = true}; }

Opened failed(int error) { return {.handle = {}, .error = error}; }

std::deque<std::string> steps_of(std::string_view path) {
  std::deque<std::string> steps;
  while (!path.empty()) {
    const std::size_t slash = path.find('/');
    if (slash != 0) steps.emplace_back(path.substr(0, slash));
    path.remove_prefix(slash == std::string_view::npos ? path.size() : slash + 1);
  }
  return steps;
}

long call_openat2(int folder, const char* path, const open_how& how) {
  return syscall(SYS_openat2, folder, path, &how, sizeof how);
}

/// Whether the kernel offers openat2: older kernels and user-mode emulators answer ENOSYS, and some sandboxes EPERM,
/// which a plain open of "." never gets.
bool kernel_has_openat2() {
  static const bool available = [] {
    const open_how how{.flags = O_PATH | O_CLOEXEC, .mode = 0, .resolve = RESOLVE_BENEATH};
    const FileDescriptor probe(static_cast<int>(call_openat2(AT_FDCWD, ".", how)));
    return static_cast<bool>(probe) || (errno != ENOSYS && errno != EPERM);
  }();
  return available;
}

/// The kernel follows the path itself, so nothing can move a folder between two steps. Nothing where it has no
/// openat2.
std::optional<Opened> open_by_kernel(int bound, std::string_view path, int flags, unsigned mode) {
  if (!kernel_has_openat2()) return std::nullopt;
  const open_how how{.flags = static_cast<std::uint64_t>(flags | O_CLOEXEC),
                     .mode = (flags & O_CREAT) != 0 ? mode : 0,
                     .resolve = RESOLVE_BENEATH | RESOLVE_NO_MAGICLINKS};
  const std::string beneath = path.empty() ? "." : std::string(path);
  for (;;) {
    const long handle = call_openat2(bound, beneath.c_str(), how);
    if (handle >= 0) return Opened{.handle = FileDescriptor(static_cast<int>(handle))};
    // EAGAIN: a rename elsewhere raced a ".." step, and the kernel asks to try again.
    if (errno != EINTR && errno != EAGAIN) return errno == EXDEV ? refused() : failed(errno);
  }
}

/// The folder that bounds a path and the path beneath it; or no bound at all, where `/` is the machine's own.
struct Bounded {
  int bound = -1;
  int error = 0;  ///< errno, when the bound is not held.
  std::string path;
  bool unbounded = false;
};

struct Cell {
  std::mutex mutex;  // Guards the name; the descriptor's number, once given, never changes.
  std::atomic<int> folder{-1};
  std::string working_folder;  ///< The name of the working directory in the cell, "bin".
};

Cell& cell() {
  static Cell held;
  return held;
}

/// The cell's own folders are reached from the folder held, whatever has been moved since; a path that does not climb
/// to the cell counts from the working directory that was in it.
Bounded bound_in_cell(std::string_view path) {
  const int folder = cell_folder();
  if (folder < 0) return {.error = errno};
  Bounded bounded{.bound = folder};
  if (path == kCellFolder.view().substr(0, kCellFolder.view().size() - 1) || path.starts_with(kCellFolder)) {
    bounded.path = path.substr(std::min(path.size(), kCellFolder.view().size()));
    return bounded;
  }
  const std::lock_guard lock(cell().mutex);
  bounded.path = cell().working_folder + "/" + std::string(path);
  return bounded;
}

Bounded bound_of(std::string_view path) {
  if (!path.starts_with('/')) return bound_in_cell(path);
  const std::optional<std::string> root = root_in_cell();
  if (!root) return {.path = std::string(path), .unbounded = true};
  // Its ".." steps end at the root, as they do at `/`; its links may lead anywhere in the cell.
  Bounded bounded = bound_in_cell(kCellFolder);
  bounded.path = *root + std::filesystem::path(path).lexically_normal().string();
  return bounded;
}

}  // namespace

std::optional<std::string> link_at(int folder, const std::string& name) {
  std::string target(PATH_MAX, '\0');
  const ssize_t length = readlinkat(folder, name.c_str(), target.data(), target.size());
  if (length < 0) return std::nullopt;
  target.resize(length);
  return target;
}

Opened open_beneath(int bound, std::string_view path, int flags, unsigned mode) {
  if (auto opened = open_by_kernel(bound, path, flags, mode)) return std::move(*opened);
  return open_by_walking(bound, path, flags, mode);
}

std::string descriptor_path(int file) { return "/proc/self/fd/" + std::to_string(file); }

Opened open_by_walking(int bound, std::string_view path, int flags, unsigned mode) {
  // A trailing slash asks for a folder, as it does of the kernel.
  if (path.ends_with('/') && (flags & O_CREAT) == 0) flags |= O_DIRECTORY;
  std::deque<std::string> steps = steps_of(path);
  std::vector<FileDescriptor> folders;  // The folders passed beneath the bound; ".." steps back out of the last.
  const auto here = [&] { return folders.empty() ? bound : folders.back().get(); };
  const auto open_here = [&](const char* name, int with) {
    return FileDescriptor(openat(here(), name, with | O_NOFOLLOW | O_CLOEXEC, mode));
  };
  for (int links = 0; !steps.empty();) {
    const std::string step = std::move(steps.front());
    steps.pop_front();
    const bool last = steps.empty();
    if (step == "." || step == "..") {
      if (step == ".." && folders.empty()) return refused();
      if (step == "..") folders.pop_back();
      if (last) break;
      continue;
    }
    // A link is read and its path walked in its place, with the same rule; the caller's O_NOFOLLOW or O_EXCL keeps
    // the last step as it stands.
    const bool follow = !last || (flags & (O_NOFOLLOW | O_EXCL)) == 0;
    if (const auto target = follow ? link_at(here(), step) : std::nullopt) {
      if (++links > kMaxLinks) return failed(ELOOP);
      if (target->starts_with('/')) return refused();
      std::deque<std::string> spliced = steps_of(*target);
      if (spliced.empty()) return failed(ENOENT);
      if (last && target->ends_with('/') && (flags & O_CREAT) == 0) flags |= O_DIRECTORY;
      steps.insert(steps.begin(), spliced.begin(), spliced.end());
      continue;
    }
    if (follow && errno != EINVAL && errno != ENOENT) return failed(errno);
    FileDescriptor opened = open_here(step.c_str(), last ? flags : O_PATH | O_DIRECTORY);
    if (!opened) {
      const int error = errno;
      // A link put there since it was looked at: look again.
      if (follow && (error == ELOOP || error == ENOTDIR) && link_at(here(), step) && ++links <= kMaxLinks) {
        steps.push_front(step);
        continue;
      }
      return failed(error);
    }
    if (last) return {.handle = std::move(opened)};
    folders.push_back(std::move(opened));
  }
  FileDescriptor itself = open_here(".", flags & ~(O_CREAT | O_EXCL));
  return itself ? Opened{.handle = std::move(itself)} : failed(errno);
}

int hold_cell() {
  FileDescriptor opened(::open(kCellFolder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  char here[PATH_MAX];
  if (!opened || !getcwd(here, sizeof here)) return -1;
  Cell& held = cell();
  const std::lock_guard lock(held.mutex);
  held.working_folder = std::filesystem::path(here).filename().string();
  // A cell held before is replaced under the same number, so that no other thread can meet a descriptor closed.
  if (const int folder = held.folder.load(); folder >= 0) {
    return dup3(opened.get(), folder, O_CLOEXEC) == folder ? folder : -1;
  }
  held.folder = opened.release();
  return held.folder;
}

int cell_folder() {
  const int folder = cell().folder.load();
  return folder >= 0 ? folder : hold_cell();
}

Opened open_path(std::string_view path, int flags, unsigned mode) {
  const Bounded bounded = bound_of(path);
  if (bounded.unbounded) {
    FileDescriptor opened(::open(bounded.path.c_str(), flags | O_CLOEXEC, mode));
    return opened ? Opened{.handle = std::move(opened)} : failed(errno);
  }
  if (bounded.bound < 0) return failed(bounded.error);
  Opened opened = open_beneath(bounded.bound, bounded.path, flags, mode);
  opened.beneath = true;
  return opened;
}

void Place::sync() const {
  if (const FileDescriptor readable(openat(fd(), ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC)); readable) {
    fsync(readable.get());
  }
}

Place open_place(std::string_view path) {
  while (path.size() > 1 && path.ends_with('/')) path.remove_suffix(1);
  const std::size_t slash = path.rfind('/');
  const std::string_view name = slash == std::string_view::npos ? path : path.substr(slash + 1);
  if (name.empty() || name == "." || name == "..") return {.folder = failed(EINVAL), .name = {}};
  const std::string_view folder = slash == std::string_view::npos ? "." : path.substr(0, slash + 1);
  return {.folder = open_path(folder, O_PATH | O_DIRECTORY), .name = std::string(name)};
}

namespace {

/// Where an open descriptor stands, as the kernel tells it.
std::optional<std::string> where(int descriptor) {
  std::string target(PATH_MAX, '\0');
  const ssize_t length = readlink(descriptor_path(descriptor).c_str(), target.data(), target.size());
  if (length <= 0) return std::nullopt;
  target.resize(length);
  return target;
}

/// An absolute place as the controller names it: beneath the cell, relative to its `bin/`.
std::optional<std::string> as_named(const std::string& absolute) {
  const auto cell = where(cell_folder());
  if (!cell) return std::nullopt;
  if (absolute == *cell) return std::string(kCellFolder);
  if (!absolute.starts_with(*cell + "/")) return absolute;
  return std::string(kCellFolder) + absolute.substr(cell->size() + 1);
}

}  // namespace

namespace {

std::string normal(std::string_view path) { return std::filesystem::path(path).lexically_normal().string(); }

/// Follows the last step of a path, spelled lexically normal, link by link by the rule above, and hands each place
/// passed to `passed`: as it was spelled, and as the controller names where it stands. What it leads to, named so, or
/// nothing where a link cannot be followed or leads out.
std::optional<std::string> follow_links(std::string current,
                                        const std::function<void(const std::string&, const std::string&)>& passed) {
  for (int links = 0; links <= kMaxLinks; ++links) {
    const Place place = open_place(current);
    if (!place) return std::nullopt;
    const auto folder = where(place.fd());
    if (!folder) return std::nullopt;
    auto named = as_named(*folder + "/" + place.name);
    if (!named) return std::nullopt;
    if (passed) passed(current, *named);
    const auto target = link_at(place.fd(), place.name);
    if (!target) return named;
    // A link that names an absolute path is refused where it is opened.
    if (target->starts_with('/')) return std::nullopt;
    const auto named_folder = as_named(*folder);
    if (!named_folder) return std::nullopt;
    current = normal(*named_folder + "/" + *target);
  }
  return std::nullopt;
}

}  // namespace

std::string resolved_path(std::string_view path) {
  const std::string spelled = normal(path);
  const auto reached = follow_links(spelled, {});
  return reached ? *reached + (spelled.ends_with('/') ? "/" : "") : spelled;
}

std::vector<std::string> way_of(std::string_view path) {
  std::vector<std::string> way;
  follow_links(normal(path), [&](const std::string& spelled, const std::string& named) {
    way.push_back(spelled);
    if (named != spelled) way.push_back(named);
  });
  return way;
}

}  // namespace tesmar::platform
