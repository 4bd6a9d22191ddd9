#include "controller/platform/paths.h"

#include <fcntl.h>
#include <linux/openat2.h>
#include <sys/syscall.h>

#include <cerrno>
#include <climits>
#include <deque>
#include <filesystem>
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

/// What a link at `name` in `folder` says, or nothing when no link stands there (errno tells why).
std::optional<std::string> link_at(int folder, const std::string& name) {
  std::string target(PATH_MAX, '\0');
  const ssize_t length = readlinkat(folder, name.c_str(), target.data(), target.size());
  if (length < 0) return std::nullopt;
  target.resize(length);
  return target;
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

Opened open_beneath(int bound, std::string_view path, int flags, unsigned mode) {
  if (auto opened = open_by_kernel(bound, path, flags, mode)) return std::move(*opened);
  return open_by_walking(bound, path, flags, mode);
}

/// The folder that bounds a path, opened, and the path beneath it; or no bound at all, where `/` is the machine's own.
struct Bounded {
  Opened bound;
  std::string path;
  bool unbounded = false;
};

/// The cell's own folders are reached from its `bin/`, the working directory.
Bounded bound_in_cell(std::string_view path) {
  Bounded bounded{.bound = {.handle = FileDescriptor(::open("..", O_PATH | O_DIRECTORY | O_CLOEXEC))}};
  if (!bounded.bound) return {.bound = failed(errno), .path = {}};
  if (path == ".." || path.starts_with("../")) {
    bounded.path = path.substr(std::min<std::size_t>(path.size(), 3));
    return bounded;
  }
  char here[PATH_MAX];
  if (!getcwd(here, sizeof here)) return {.bound = failed(errno)};
  const std::string_view folder(here);
  bounded.path = std::string(folder.substr(folder.rfind('/') + 1)) + "/" + std::string(path);
  return bounded;
}

Bounded bound_of(std::string_view path) {
  if (!path.starts_with('/')) return bound_in_cell(path);
  const std::optional<std::string> root = root_in_cell();
  if (!root) return {.bound = {}, .path = std::string(path), .unbounded = true};
  // Its ".." steps end at the root, as they do at `/`; its links may lead anywhere in the cell.
  Bounded cell = bound_in_cell("../");
  if (cell.bound) cell.path = *root + std::filesystem::path(path).lexically_normal().string();
  return cell;
}

}  // namespace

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

Opened open_path(std::string_view path, int flags, unsigned mode) {
  Bounded bounded = bound_of(path);
  if (bounded.unbounded) {
    FileDescriptor opened(::open(bounded.path.c_str(), flags | O_CLOEXEC, mode));
    return opened ? Opened{.handle = std::move(opened)} : failed(errno);
  }
  if (!bounded.bound) return std::move(bounded.bound);
  return open_beneath(bounded.bound.handle.get(), bounded.path, flags, mode);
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

}  // namespace tesmar::platform
