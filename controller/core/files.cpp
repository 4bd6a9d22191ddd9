#include "controller/core/files.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <filesystem>

#include "controller/core/main_messages.h"
#include "controller/platform/file_descriptor.h"
#include "controller/platform/host.h"

namespace tesmar {
namespace {

constexpr unsigned kDefaultMode = 0644;

thread_local int t_quiet_saves = 0;
constexpr unsigned kPermissionBits = 07777;

std::optional<struct stat> examine(std::string_view path) {
  struct stat status {};
  if (stat(platform::resolve_path(path).c_str(), &status) != 0) return std::nullopt;
  return status;
}

FileDescriptor open_file(std::string_view path, int flags, unsigned mode = kDefaultMode) {
  return FileDescriptor(open(platform::resolve_path(path).c_str(), flags | O_CLOEXEC, mode));
}

bool write_all(const FileDescriptor& file, std::string_view content) {
  while (!content.empty()) {
    const ssize_t written = write(file.get(), content.data(), content.size());
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return false;
    content.remove_prefix(written);
  }
  return true;
}

bool write_durably(std::string_view path, std::string_view content, unsigned mode) {
  FileDescriptor file = open_file(path, O_WRONLY | O_CREAT | O_TRUNC, mode);
  return file && fchmod(file.get(), mode) == 0 && write_all(file, content) && fsync(file.get()) == 0 && file.close();
}

}  // namespace

bool sys_file_exists(std::string_view path) {
  struct stat status {};
  return examine(path).has_value() || lstat(platform::resolve_path(path).c_str(), &status) == 0;
}

bool sys_file_del(std::string_view path) {
  return unlink(platform::resolve_path(path).c_str()) == 0 || errno == ENOENT;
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
  return status->st_mode & kPermissionBits;
}

bool sys_file_set_mode(std::string_view path, unsigned mode) {
  return chmod(platform::resolve_path(path).c_str(), mode) == 0;
}

bool sys_file_sync(std::string_view path) {
  const FileDescriptor file = open_file(path, O_RDONLY);
  return file && fsync(file.get()) == 0;
}

bool sys_file_rename(std::string_view from, std::string_view to) {
  if (std::rename(platform::resolve_path(from).c_str(), platform::resolve_path(to).c_str()) != 0) return false;
  // The new name is durable only once its folder is. Some file systems refuse this sync and need none.
  const std::string_view folder = to.substr(0, to.rfind('/') + 1);
  if (const FileDescriptor handle = open_file(folder.empty() ? "." : folder, O_RDONLY | O_DIRECTORY)) {
    fsync(handle.get());
  }
  return true;
}

std::optional<std::string> read_file(std::string_view path, std::int64_t offset, std::size_t limit) {
  // Without O_NONBLOCK, opening a pipe that bears a file's name would wait for ever.
  const FileDescriptor file = open_file(path, O_RDONLY | O_NONBLOCK);
  struct stat status {};
  if (!file || fstat(file.get(), &status) != 0 || !S_ISREG(status.st_mode)) return std::nullopt;
  if (lseek(file.get(), offset, SEEK_SET) < 0) return std::nullopt;
  std::string content;
  for (char chunk[16384];;) {
    const ssize_t count = read(file.get(), chunk, std::min(sizeof chunk, limit - content.size()));
    if (count == 0) return content;
    if (count > 0) content.append(chunk, count);
    if (count < 0 && errno != EINTR) return std::nullopt;
  }
}

bool save_file(std::string_view path, std::string_view content, SaveOptions options) {
  const unsigned mode = options.mode.value_or(sys_file_get_mode(path).value_or(kDefaultMode));
  const std::string temporary = std::string(path) + ".tmp";
  if (write_durably(temporary, content, mode) && sys_file_rename(temporary, path)) return true;

  const std::string reason = std::generic_category().message(errno);
  sys_file_del(temporary);
  if (options.log_failure && t_quiet_saves == 0) kMainMessages.error(MainMessage::FileNotSaved, path, reason);
  return false;
}

QuietSaves::QuietSaves() { ++t_quiet_saves; }
QuietSaves::~QuietSaves() { --t_quiet_saves; }

void remove_unfinished_saves(std::string_view folder) {
  std::error_code error;
  std::vector<std::filesystem::path> unfinished;
  for (std::filesystem::directory_iterator entry(platform::resolve_path(folder), error), end; !error && entry != end;
       entry.increment(error)) {
    std::error_code vanished;
    if (entry->path().extension() == ".tmp" && entry->is_regular_file(vanished)) unfinished.push_back(entry->path());
  }
  for (const std::filesystem::path& path : unfinished) std::filesystem::remove(path, error);
}

bool append_to_file(std::string_view path, std::string_view content) {
  FileDescriptor file = open_file(path, O_WRONLY | O_CREAT | O_APPEND);
  return file && write_all(file, content) && file.close();
}

bool make_folder(std::string_view path) {
  std::error_code error;
  std::filesystem::create_directories(platform::resolve_path(path), error);
  return std::filesystem::is_directory(platform::resolve_path(path), error);
}

std::optional<std::vector<std::string>> list_files(std::string_view folder, Entries entries) {
  std::vector<std::string> names;
  std::error_code error;
  for (std::filesystem::directory_iterator entry(platform::resolve_path(folder), error), end; !error && entry != end;
       entry.increment(error)) {
    std::error_code vanished;
    if (entries == Entries::All || entry->is_regular_file(vanished)) names.push_back(entry->path().filename());
  }
  if (error) return std::nullopt;
  std::ranges::sort(names);
  return names;
}

}  // namespace tesmar
