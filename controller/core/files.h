/// Files and folders. Every path is followed by the rule of `platform/paths.h`: a relative one stays beneath the cell,
/// and an absolute one in the simulator beneath its `root/`. One that leads out, through ".." or a link, is refused,
/// and the refusal is logged once, here (201146); a question (whether a file exists, its size, time or mode) answers
/// as for a missing file and logs nothing. What acts on a name (remove, rename, a save's replacement) acts on a link
/// as a link, never on what it leads to. These block and allocate: not for the real-time cycles. A save of a file
/// waits for another thread's save of it.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "controller/core/clock.h"
#include "controller/platform/file_descriptor.h"
#include "controller/platform/paths.h"

namespace tesmar {

using platform::kConfigFolder;
using platform::kLocalFolder;
using platform::kPlcFolder;
using platform::kProgramFolder;
using platform::kTempFolder;

/// The name of the file that holds the operators' passwords, and of each copy of it: whatever the controller writes by
/// that name (its settings, a download, a backup and its restore) is its owner's alone, and a mode asked for it never
/// opens it to others.
inline constexpr std::string_view kPasswordFileName = "main.yml";
/// Whether the last step of the path is that name, or that name with an ending: a copy of the file set aside or one
/// being written.
bool holds_passwords(std::string_view path);

/// The files of the configuration that describe this one robot, its motor zeros and its link lengths: clearing the
/// folder keeps them, and no backup of another robot stands in for them.
inline constexpr std::string_view kMotorZeroFile = "motor_zero.conf";
inline constexpr std::string_view kCalibrationFile = "robot_calib.conf";
inline constexpr std::string_view kCalibrationFiles[] = {kMotorZeroFile, kCalibrationFile};

/// After a call here that failed: whether its path was refused for leading out, which has been logged already.
bool path_was_refused();

/// What a path names, opened by the rule with open(2)'s flags; a refusal is reported.
FileDescriptor open_by_rule(std::string_view path, int flags, unsigned mode = 0644);
/// The folder that holds the path's last step, opened by the rule, and the step, for acting on the name itself; a
/// refusal is reported.
platform::Place place_by_rule(std::string_view path);

/// Whether anything stands at the name: also a link that leads nowhere or round in a loop, which its reader names.
bool sys_file_exists(std::string_view path);
/// True when the file is gone afterwards, also if it never existed.
bool sys_file_del(std::string_view path);
/// 0 when the file cannot be examined.
std::uint64_t sys_file_get_size(std::string_view path);
/// When it was last modified.
std::optional<sys_datetime_t> sys_file_get_time(std::string_view path);
std::optional<unsigned> sys_file_get_mode(std::string_view path);
/// Refused, and said (201145) with the reason, for a set-ID bit, for a file with a second name (a hard link) reached
/// beneath the cell, and for a mode that opens the passwords' file to others.
bool sys_file_set_mode(std::string_view path, unsigned mode);
/// Waits until the file's content is on the storage device.
bool sys_file_sync(std::string_view path);
/// Replaces `to` in one step and makes that durable.
bool sys_file_rename(std::string_view from, std::string_view to);
/// Swaps what stands at the two names, folders too, in one step, and makes that durable: each name holds the one or
/// the other at every moment, also after a power cut.
bool sys_file_exchange(std::string_view first, std::string_view second);

/// At most `limit` bytes of a regular file from `offset` on, for a reader that takes a file in parts. A file read whole
/// is read through `platform::read_kept_file`, within the bound of its kind. Nothing for a missing file; what stands
/// at the name and cannot be read (a folder, a FIFO, a file that the system refuses) is named too (201120), so that an
/// answer made of nothing is never taken silently for the file.
std::optional<std::string> read_part(std::string_view path, std::int64_t offset, std::size_t limit);

struct SaveOptions {
  /// Without one, a replaced file keeps its permissions. A set-ID bit is never given, and the passwords' file is its
  /// owner's alone whatever is asked.
  std::optional<unsigned> mode;
  bool log_failure = true;  ///< Off for a caller that retries and reports by itself.
};

/// Writes a temporary file, syncs it and renames it over `path`: after a failure or a power cut the old file stands.
/// A file that a client has put in place for the next start (`core/placed_files.h`) is not written: that is said,
/// unless the failures are not logged, and errno is EBUSY.
[[nodiscard]] bool save_file(std::string_view path, std::string_view content, SaveOptions options = {});

/// A file that arrives in parts from `writer` (a download from one client), gathered beside `path` in
/// "<path>.<writer>.tmp" until it is whole, by the opening and saving of `platform/kept_file.h`: only a regular file,
/// never waiting, with the mode that `save_file` would give `path`, put in place in one step; no save and no other
/// writer touches it. Where a folder stands at `path` nothing is started. Each gives nothing when its step was done,
/// else why not, with errno set: ENOENT from `add_part` says that no first part started the file. A path that leads
/// out is named here (201146). None of them is held by the rule of `core/placed_files.h`: what puts the whole file in
/// place answers to it.
std::optional<std::string> start_in_parts(std::string_view path, std::string_view writer);
std::optional<std::string> add_part(std::string_view path, std::string_view writer, std::string_view content);
std::optional<std::string> finish_in_parts(std::string_view path, std::string_view writer);

/// While one lives, the saves of its thread log no failure: for a loop that tries again what has been reported.
class QuietSaves {
 public:
  QuietSaves();
  ~QuietSaves();
  QuietSaves(const QuietSaves&) = delete;
  QuietSaves& operator=(const QuietSaves&) = delete;
};

/// Removes what saves and transfers cut short left in `folder` and in every folder below it: the files and links named
/// as unfinished by `platform::is_unfinished`. What they were to replace stands beside them untouched, and no link is
/// followed to look for them. For the start, before anything saves.
void remove_unfinished_saves(std::string_view folder);

/// True when the folder exists afterwards. Folders that it makes are writable by their owner alone, whatever the umask.
bool make_folder(std::string_view path);

enum class Entries {
  Files,  ///< Regular files, and links to them that stay inside.
  All,    ///< Also folders, devices, FIFOs and whatever else stands there.
};

enum class EntryType { File, Folder, Link, Other };

struct FolderEntry {
  std::string name;
  EntryType type = EntryType::Other;  ///< Of what stands there itself: a link to a folder is a link.
};

/// The entries of an open folder but "." and "..", in the order of the file system; none when it is not open.
std::vector<FolderEntry> folder_entries(const FileDescriptor& folder);

/// The names of a folder's regular files, or of all its entries, sorted; nothing when it cannot be read.
std::optional<std::vector<std::string>> list_files(std::string_view folder, Entries entries = Entries::Files);

}  // namespace tesmar
