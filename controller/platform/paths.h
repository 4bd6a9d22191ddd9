/// How a path that the controller names is followed to what it names. Every open, create, rename and remove of the
/// controller's files goes through here, so that one rule holds for all of them:
///
/// - A relative path ("../prog/MAIN.prog", seen from the cell's `bin/`) lies beneath the cell, the folder held from the
///   start on (`hold_cell`): it is followed from that folder, wherever the folder or its `bin/` has been moved. It is
///   followed with its links only while it stays beneath: a ".." step or a link that leads out of the cell refuses it
///   (`leads_out`), and so does a link that names an absolute path, wherever that would lead. A link to another folder
///   of the cell works.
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

#include <algorithm>
#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "controller/platform/file_descriptor.h"

namespace tesmar::platform {

/// A path that the controller names, joined from its pieces when the program is compiled, so that each folder of the
/// cell is named once and each file beside it: `kConfigFolder + "io.yml"`. It ends with a NUL, for calls that need one.
template <std::size_t N>  // With the NUL.
struct PathText {
  std::array<char, N> text{};

  constexpr PathText() = default;
  /// Implicit, as are the conversions below: a path stands wherever a literal did.
  constexpr PathText(const char (&literal)[N]) { std::copy_n(literal, N, text.begin()); }

  template <std::size_t M>
  constexpr PathText<N + M - 1> operator+(const char (&more)[M]) const {
    PathText<N + M - 1> joined;
    std::copy_n(more, M, std::copy_n(text.begin(), N - 1, joined.text.begin()));
    return joined;
  }
  /// A name known only while the controller runs.
  friend std::string operator+(const PathText& path, std::string_view more) {
    return std::string(path.view()).append(more);
  }
  friend std::string operator+(std::string text, const PathText& path) { return text.append(path.view()); }
  constexpr std::string_view view() const { return {text.data(), N - 1}; }
  constexpr operator std::string_view() const { return view(); }
  operator std::string() const { return std::string(view()); }
  constexpr const char* c_str() const { return text.data(); }
};

/// The cell as a path that the controller names, seen from its `bin/`, the working directory.
inline constexpr PathText kCellFolder = "../";
/// The cell's folders; docs/architecture.md says what each holds.
inline constexpr auto kBinFolder = kCellFolder + "bin/";
inline constexpr auto kConfigFolder = kCellFolder + "config/";
inline constexpr auto kProgramFolder = kCellFolder + "prog/";
inline constexpr auto kPlcFolder = kCellFolder + "plc/";
inline constexpr auto kTempFolder = kCellFolder + "temp/";
inline constexpr auto kLocalFolder = kCellFolder + "local/";

/// A folder of the cell by its name there, "config/", for a copy of the cell such as a backup.
template <std::size_t N>
constexpr auto name_in_cell(const PathText<N>& folder) {
  constexpr std::size_t kCell = kCellFolder.text.size() - 1;
  PathText<N - kCell> name;
  std::copy_n(folder.text.begin() + kCell, N - kCell, name.text.begin());
  return name;
}

/// Opens the folder above the working directory and holds it as the cell from then on, in place of one held before
/// (and of any lock of that one). Returns its descriptor, or -1 with errno. The start calls it first of all, and a test
/// for each cell that it makes.
int hold_cell();
/// The cell that is held; the first call holds one.
int cell_folder();

struct Opened {
  FileDescriptor handle;
  int error = 0;           ///< errno of the failure, when nothing was opened.
  bool leads_out = false;  ///< Refused: the path leads out of the folder that bounds it.
  /// Followed beneath the cell (or the simulator's root), which a second name of the file, a hard link, may leave.
  bool beneath = false;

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

/// What a link at `name` in `folder` says, or nothing when no link stands there (errno tells why).
std::optional<std::string> link_at(int folder, const std::string& name);

/// The name by which what a descriptor holds open is reached again, without following any path anew:
/// "/proc/self/fd/7". Read as a link, it tells where the file stands now.
std::string descriptor_path(int file);

/// The path, as the controller names it, of what `path` leads to: each of its links followed by the rule above, the
/// last one too, so that a file is known by what it is and not by the name or link that reached it
/// ("../prog/cfglink/main.yml" is "../config/main.yml", and "../config/main.yml" where it is a link to main_real.yml is
/// "../config/main_real.yml"). A last step that is not there yet, as a new file's, is kept as written beside its
/// resolved folder; a path ending with "/" keeps it. A path that cannot be followed, or leads out, is given back in its
/// lexical spelling ("../prog//a" as "../prog/a"), so that the open that follows refuses it and says why. Nothing is
/// logged.
std::string resolved_path(std::string_view path);

/// Every path on the way from `path` to what it leads to, as `resolved_path` follows it: the path itself, each link
/// that its last step leads through and what the last of them leads to, each as it is spelled on the way
/// ("../config/d/mz_b.conf", from a link to "d/mz_b.conf") and, where that differs, as the controller names where it
/// stands ("../config/sub/mz_b.conf", with `d` a link to `sub`). A way that cannot be followed on ends with what was
/// reached. Nothing is logged.
std::vector<std::string> way_of(std::string_view path);

/// The rule of a relative path of the cell, with the open folder `bound` in the cell's place: for a tree that is to
/// take the place of folders of the cell, whose links are followed as they will be once it stands there.
Opened open_beneath(int bound, std::string_view path, int flags, unsigned mode = 0);

/// The rule walked step by step beneath `bound`, as it is where the kernel has no openat2; for the tests of the two.
Opened open_by_walking(int bound, std::string_view path, int flags, unsigned mode = 0);

}  // namespace tesmar::platform
