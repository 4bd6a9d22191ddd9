/// How a path that the controller names is followed to what it names. Every open, create, rename and remove of the
/// controller's files goes through here, so that one rule holds for all of them:
///
/// - A relative path ("../prog/MAIN.prog", seen from the cell's `bin/`) lies beneath the cell. It is followed with its
///   links only while it stays beneath: a ".." step or a link that leads out of the cell refuses it (`leads_out`), and
///   so does a link that names an absolute path, wherever that would lead. A link to another folder of the cell works.
/// - An absolute path lies beneath what stands for `/`: on a board that is the whole file system, by design (a software
///   update may go anywhere), so it is followed as the system follows it. In the simulator it is the cell's `root/`:
///   a ".." step of the path ends there, as it does at `/`, and its links are held to the rule of the cell, so that a
///   link to another folder of the cell works and nothing of the workstation is ever reached.
///
/// What acts on a name itself (removing, renaming, making a folder, looking at a link) gets the folder that holds the
/// last step, opened by that rule, and the step: it never follows a link at the last step, so a link is removed,
/// renamed or replaced as a link. The kernel's openat2 with RESOLVE_BENEATH does the following where it has one;
/// elsewhere the same rule is walked step by step with O_NOFOLLOW. Any thread may call; not for the real-time
/// cycles.
#pragma once

#include <string>
#include <string_view>

#include "controller/platform/file_descriptor.h"

namespace tesmar::platform {

struct Opened {
  FileDescriptor handle;
  int error = 0;           ///< errno of the failure, when nothing was opened.
  bool leads_out = false;  ///< Refused: the path leads out of the folder that bounds it.

  explicit operator bool() const { return static_cast<bool>(handle); }
};

/// open(2) with its flags and mode (O_CLOEXEC is added), by the rule above. O_PATH opens without reading.
Opened open_path(std::string_view path, int flags, unsigned mode = 0);

/// The folder that holds the last step of `path`, opened with O_PATH, and the step. A path whose last step is ".",
/// ".." or nothing, or that names the bound itself, has no place: EINVAL.
struct Place {
  Opened folder;
  std::string name;

  explicit operator bool() const { return static_cast<bool>(folder); }
  int fd() const { return folder.handle.get(); }
  /// Makes a name that was made, renamed or removed there durable. Some file systems refuse this and need none.
  void sync() const;
};
Place open_place(std::string_view path);

/// The rule walked step by step beneath `bound`, as it is where the kernel has no openat2; for the tests of the two.
Opened open_by_walking(int bound, std::string_view path, int flags, unsigned mode = 0);

}  // namespace tesmar::platform
