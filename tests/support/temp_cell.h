/// A cell in a temporary folder. While it lives, its `bin/` is the working directory, as the controller expects.
#pragma once

#include <string>
#include <string_view>

namespace tesmar::test {

/// A path in the source tree, and one in the build tree.
std::string source_path(std::string_view relative);
std::string build_path(std::string_view relative);

class TempCell {
 public:
  enum class Content { Empty, Example };

  explicit TempCell(Content content = Content::Empty);
  ~TempCell();
  TempCell(const TempCell&) = delete;
  TempCell& operator=(const TempCell&) = delete;

  /// Names are relative to the cell: "config/main.yml". The result is a path of the workstation, for the test's own
  /// use; the controller's functions want "../config/main.yml".
  std::string path(std::string_view name = "") const;

  /// Creates the folders on the way.
  void write(std::string_view name, std::string_view content) const;
  /// Empty for a missing file, and for what is not a regular file or a link to one.
  std::string read(std::string_view name) const;
  bool exists(std::string_view name) const;
  void remove(std::string_view name) const;
  /// Replaces the first occurrence of a text in a file; throws when there is none.
  void replace(std::string_view name, std::string_view old_text, std::string_view new_text) const;

  /// What may stand in a file's place without being a file that can be read.
  enum class Impostor {
    Fifo,
    Directory,
    LinkToZeros,    ///< To /dev/zero, which never ends.
    LinkToRandom,   ///< To /dev/urandom.
    Oversized,      ///< A sparse file one byte over the bound of a settings file: it costs no disk.
    LinkLoop,       ///< A link to "<name>.loop", which links back to the name.
    LinkToNothing,  ///< A link to "<name>.gone", which does not exist.
  };
  /// Replaces the file, or whatever stands in its place, by the impostor.
  void put(std::string_view name, Impostor impostor) const;
  /// Replaces the file, or whatever stands in its place, by a link to another file of the cell, written as a path
  /// relative to the link's folder.
  void link(std::string_view name, std::string_view target) const;

  /// Makes every save of that file fail, even for root, or lets it work again.
  void block_saving(std::string_view name, bool blocked = true) const;

 private:
  std::string folder_;
  std::string earlier_directory_;
};

}  // namespace tesmar::test
