#include "controller/core/cell_lock.h"

#include <fcntl.h>
#include <sys/file.h>

#include <cerrno>
#include <filesystem>
#include <system_error>

namespace tesmar {
namespace {

/// The folder as the operator finds it, for the message.
std::string full_path(const std::string& folder) {
  std::error_code error;
  const std::filesystem::path path = std::filesystem::weakly_canonical(folder, error);
  return error ? folder : path.string();
}

}  // namespace

CellLock::CellLock(std::string_view folder) {
  // The cell's folder itself, the bound of every path beneath it, is opened as it stands, past the platform's rule for
  // the paths that the controller names, which takes ".." in the simulator to `root/`. A lock of the open file, not of
  // the process: it stays while other descriptors of the folder open and close, and is not handed to the programs that
  // the shell starts.
  const std::string path(folder);
  FileDescriptor opened(open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (!opened) {
    refusal_ = "its cell " + full_path(path) + " cannot be opened: " + std::generic_category().message(errno);
    return;
  }
  int locked = 0;
  do {
    locked = flock(opened.get(), LOCK_EX | LOCK_NB);
  } while (locked != 0 && errno == EINTR);
  if (locked == 0) {
    folder_ = std::move(opened);
  } else if (errno == EWOULDBLOCK) {
    refusal_ = "another controller runs on its cell " + full_path(path);
  } else {
    refusal_ = "its cell " + full_path(path) + " cannot be locked: " + std::generic_category().message(errno);
  }
}

}  // namespace tesmar
