/// A folder of the workstation beside a cell, for links and hard links planted in the cell to lead to, and a picture of
/// a tree to compare before and after: whatever the controller is made to do, nothing out there may change.
#pragma once

#include <filesystem>
#include <map>
#include <string>

#include "tests/support/temp_cell.h"

namespace tesmar::test {

/// Every entry of a tree, by its path relative to the tree's parent, with what a change to it would show: its kind and
/// permission bits, its link count, and its bytes or, for a symbolic link, where it leads. Links are not followed.
using TreePicture = std::map<std::string, std::string>;
TreePicture picture_of(const std::filesystem::path& top);

class OutsideFolder {
 public:
  /// "<cell>-outside", beside the cell, with files of several modes: "x" (0644), "v1" (0640), "V2.prog" (0600) and
  /// "config/keep.yml" (0400), each holding "outside <name>\n". Removed with everything in it at the end.
  explicit OutsideFolder(const TempCell& cell);
  ~OutsideFolder();
  OutsideFolder(const OutsideFolder&) = delete;
  OutsideFolder& operator=(const OutsideFolder&) = delete;

  const std::filesystem::path& path() const { return path_; }
  /// A file of it, as a path of the workstation.
  std::filesystem::path path(const std::string& name) const { return path_ / name; }
  /// Take it after planting: a hard link into the folder counts in its file's link count.
  TreePicture picture() const { return picture_of(path_); }

 private:
  std::filesystem::path path_;
};

}  // namespace tesmar::test
