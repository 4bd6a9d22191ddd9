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
/// `forget_refusal`. A log that the system does not let be written (a folder closed to the controller's user, a full
/// disk) is said once too, and tried again at every append: it goes on as soon as it can.
///
/// A log with a rotation is moved to its older name once it is past its bound, replacing what stood there, and begun
/// anew. What stands at the older name that no log can replace, a folder, is set aside as "<older>.bad" and named;
/// where even that cannot be, the rotation says so and the log is begun anew all the same, so that it never grows past
/// its bound. Not for the real-time cycles; one thread at a time for each log, under its owner's guard.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tesmar::platform {

struct Place;

struct Rotation {
  std::string older;        ///< As the controller names it: "../temp/production_1.log".
  std::uint64_t bound = 0;  ///< Bytes.
};

class LogFile {
 public:
  /// `path` as the controller names it: "../temp/production.log".
  explicit LogFile(std::string path, std::optional<Rotation> rotation = std::nullopt)
      : path_(std::move(path)), rotation_(std::move(rotation)) {}

  /// Appends the lines whole. False when they are not written, for the caller to offer them again.
  bool append(std::string_view lines);

  /// For a new start: the log is tried again, and what stops it is said again.
  void forget_refusal() {
    refused_ = false;
    unwritten_ = false;
    rotation_stuck_ = false;
  }

  const std::string& path() const { return path_; }

 private:
  int append_once(std::string_view lines);
  /// Whether the log has been moved to its older name.
  bool rotate(const Place& place);

  std::string path_;
  std::optional<Rotation> rotation_;
  bool refused_ = false;
  bool unwritten_ = false;       ///< That the system does not let it be written has been said.
  bool rotation_stuck_ = false;  ///< That the rotation cannot be done has been said.
};

/// One record of a log as one line: a line break in the record, which would let its text forge a record of its own,
/// becomes a blank.
std::string log_line(std::string_view record);

}  // namespace tesmar::platform
