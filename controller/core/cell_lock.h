/// One controller a cell. The controller that starts first holds its cell, the folder above its `bin/`; one that finds
/// the cell held does not start, so that two controllers never save over each other's files. The hold is an advisory
/// lock on the folder itself, which the system drops with the process however it ends: a kill never leaves the cell
/// locked, and nothing is written into the cell for it. The main thread takes it, before anything is read or saved.
#pragma once

#include <string>
#include <string_view>

#include "controller/platform/file_descriptor.h"

namespace tesmar {

inline constexpr const char* kCellFolder = "..";

class CellLock {
 public:
  /// Tries once, without waiting.
  explicit CellLock(std::string_view folder = kCellFolder);

  bool held() const { return static_cast<bool>(folder_); }
  /// Why the cell is not held: another process holds it, or its folder cannot be opened. Empty while it is held.
  const std::string& refusal() const { return refusal_; }

 private:
  FileDescriptor folder_;
  std::string refusal_;
};

}  // namespace tesmar
