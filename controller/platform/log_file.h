/// A log that the controller writes line by line, as the production log and the simulator's journal are. It is held to
/// the rule of the kept files: the lines go only into a plain file of one name that stands at the log's own place in
/// the cell, made when it is missing. Whatever else stands there is never written through, and nothing waits for it:
///
/// - a FIFO, a device, a socket or a folder, a file with a second name (a hard link, which may lie outside the cell),
///   or a link, also one to another file of the cell, which the lines would be written into;
/// - it is named, through the damage hook of `yaml_document.h` (a link that leads out of the cell as such), renamed
///   "<path>.bad", or removed where that cannot be, and a fresh log is begun in its place.
///
/// The last step is opened with O_NOFOLLOW and O_NONBLOCK beneath the folder that the path's folders are followed to
/// by the rule of `paths.h`, and looked at with fstat before a byte is written. What could be neither renamed nor
/// removed, and a folder of the log that leads out of the cell, is said once: the log is then not tried again until
/// `forget_refusal`. Not for the real-time cycles; one thread at a time for each log, under its owner's guard.
#pragma once

#include <string>
#include <string_view>

namespace tesmar::platform {

class LogFile {
 public:
  /// `path` as the controller names it: "../temp/production.log".
  explicit LogFile(std::string path) : path_(std::move(path)) {}

  /// Appends the lines whole. False when they are not written, for the caller to offer them again.
  bool append(std::string_view lines);

  /// For a new start: the log is tried again, and what stops it is said again.
  void forget_refusal() { refused_ = false; }

  const std::string& path() const { return path_; }

 private:
  std::string path_;
  bool refused_ = false;
};

}  // namespace tesmar::platform
