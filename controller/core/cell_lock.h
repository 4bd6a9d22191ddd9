/// One controller a cell. The controller that starts first holds its cell, the folder above its `bin/`; one that finds
/// the cell held does not start, so that two controllers never save over each other's files. The hold is an advisory
/// lock on the folder that the platform holds open as the cell (`platform/paths.h`), the very folder from which every
/// path of the cell is followed from then on; the system drops it with the process however it ends: a kill never
/// leaves the cell locked, and nothing is written into the cell for it. The main thread takes it, before anything is
/// read or saved.
#pragma once

#include <string>

namespace tesmar {

class CellLock {
 public:
  /// Holds the cell anew and tries once to lock it, without waiting.
  CellLock();
  ~CellLock();
  CellLock(const CellLock&) = delete;
  CellLock& operator=(const CellLock&) = delete;

  bool held() const { return held_; }
  /// The cell's folder as the operator finds it: a full path.
  const std::string& folder() const { return folder_; }
  /// Why the cell is not held: another process holds it, or its folder cannot be opened. Empty while it is held.
  const std::string& refusal() const { return refusal_; }

 private:
  bool held_ = false;
  std::string folder_;
  std::string refusal_;
};

}  // namespace tesmar
