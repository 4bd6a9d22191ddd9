#include "controller/core/cell_lock.h"

#include <sys/file.h>

#include <cerrno>
#include <filesystem>
#include <system_error>

#include "controller/platform/paths.h"

namespace tesmar {
namespace {

/// The folder as the operator finds it, for the message.
std::string full_path() {
  const std::string folder(platform::kCellFolder);
  std::error_code error;
  const std::filesystem::path path = std::filesystem::weakly_canonical(folder, error);
  return error ? folder : path.string();
}

}  // namespace

// A lock of the open folder, not of the process: it stays while other descriptors of the folder open and close, and
// is not handed to the programs that the shell starts, since the folder is held with close-on-exec.
CellLock::CellLock() : folder_(full_path()) {
  const int cell = platform::hold_cell();
  if (cell < 0) {
    refusal_ = "its cell " + folder_ + " cannot be opened: " + std::generic_category().message(errno);
    return;
  }
  int locked = 0;
  do {
    locked = flock(cell, LOCK_EX | LOCK_NB);
  } while (locked != 0 && errno == EINTR);
  if (locked == 0) {
    held_ = true;
  } else if (errno == EWOULDBLOCK) {
    refusal_ = "another controller runs on its cell " + folder_;
  } else {
    refusal_ = "its cell " + folder_ + " cannot be locked: " + std::generic_category().message(errno);
  }
}

CellLock::~CellLock() {
  if (held_) flock(platform::cell_folder(), LOCK_UN);
}

}  // namespace tesmar
