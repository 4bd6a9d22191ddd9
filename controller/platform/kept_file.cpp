#include "controller/platform/kept_file.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <system_error>

#include "controller/platform/file_descriptor.h"
#include "controller/platform/host.h"

namespace tesmar::platform {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
constexpr std::size_t kChunk = 65536;
constexpr unsigned kPermissionBits = 07777;

std::string system_reason(int error) { return std::generic_category().message(error); }

/// What stands in the place of a file, when it is not one.
std::string_view kind_of(mode_t mode) {
  if (S_ISDIR(mode)) return "it is a directory";
  if (S_ISFIFO(mode)) return "it is a FIFO";
  if (S_ISCHR(mode) || S_ISBLK(mode)) return "it is a device";
  if (S_ISSOCK(mode)) return "it is a socket";
  return "it is not a regular file";
}

KeptFile unreadable(std::string reason) {
  return {.status = KeptFile::Status::Unreadable, .content = {}, .reason = std::move(reason)};
}

std::string too_large(std::uint64_t size, std::size_t bound) {
  return "it holds " + std::to_string(size) + " bytes, more than the " + std::to_string(bound) +
         " that a file of its kind may hold";
}

bool write_all(int file, std::string_view content) {
  while (!content.empty()) {
    const ssize_t written = write(file, content.data(), content.size());
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return false;
    content.remove_prefix(written);
  }
  return true;
}

}  // namespace

std::string_view KeptFile::text() const {
  const std::string_view all = content;
  return all.starts_with(kByteOrderMark) ? all.substr(kByteOrderMark.size()) : all;
}

KeptFile read_kept_file(std::string_view path, std::size_t bound) {
  // Without O_NONBLOCK, opening a FIFO that bears a file's name would wait for a writer for ever.
  const FileDescriptor file(::open(resolve_path(path).c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
  if (!file) {
    if (errno == ENOENT) return {};
    return unreadable(system_reason(errno));
  }
  struct stat status {};
  if (fstat(file.get(), &status) != 0) return unreadable(system_reason(errno));
  if (!S_ISREG(status.st_mode)) return unreadable(std::string(kind_of(status.st_mode)));
  if (static_cast<std::uint64_t>(status.st_size) > bound) return unreadable(too_large(status.st_size, bound));

  KeptFile kept{.status = KeptFile::Status::Read, .mode = static_cast<unsigned>(status.st_mode & kPermissionBits)};
  kept.content.reserve(status.st_size);
  for (char chunk[kChunk];;) {
    if (end_requested()) return {.status = KeptFile::Status::Ended};
    const ssize_t count = read(file.get(), chunk, sizeof chunk);
    if (count == 0) return kept;
    if (count < 0 && errno == EINTR) continue;
    if (count < 0) return unreadable(system_reason(errno));
    // A file that grows while it is read is held to the same bound.
    if (kept.content.size() + count > bound) return unreadable(too_large(kept.content.size() + count, bound));
    kept.content.append(chunk, count);
  }
}

bool keep_bad_copy(std::string_view path, const KeptFile& file) {
  if (file.status != KeptFile::Status::Read) return false;
  const std::string copy = resolve_path(std::string(path) + ".bad");
  const std::string temporary = copy + ".tmp";
  bool kept = false;
  {
    FileDescriptor out(::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, file.mode));
    kept = out && fchmod(out.get(), file.mode) == 0 && write_all(out.get(), file.content) && fsync(out.get()) == 0 &&
           out.close() && std::rename(temporary.c_str(), copy.c_str()) == 0;
  }
  if (!kept) {
    unlink(temporary.c_str());
    return false;
  }
  // The new name is durable only once its folder is. Some file systems refuse this sync and need none.
  const std::size_t slash = copy.rfind('/');
  const std::string folder = slash == std::string::npos ? "." : copy.substr(0, slash + 1);
  if (const FileDescriptor handle(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)); handle) {
    fsync(handle.get());
  }
  return true;
}

bool end_requested() {
  sigset_t pending;
  sigemptyset(&pending);
  sigpending(&pending);
  return sigismember(&pending, SIGTERM) == 1 || sigismember(&pending, SIGINT) == 1;
}

}  // namespace tesmar::platform
