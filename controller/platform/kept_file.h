/// Every file that the controller reads whole, a kept file of YAML or one of its line formats, the retained outputs and
/// registers, a file that a client has compressed, is read through here, each within a bound that its reader names, so
/// that its kind, its size, a byte-order mark and the end of the process are dealt with once, for every reader; what
/// stands in a file's way is set aside through here too. Every file that it writes whole, a kept file (by `save_file`
/// of `core/files.h`) or a copy set aside, is saved through `save_whole`; one that arrives in parts, a download, goes
/// through an unfinished file of its writer's own (below); and a file of a backup is copied by the two halves
/// of the same rule (below):
///
///   const platform::KeptFile file = platform::read_kept_file(path, platform::kSettingsFileBound);
///   if (file.status == platform::KeptFile::Status::Unreadable) ...  // say "cannot be read" with file.reason, and
///                                                                  // that it is set aside when file.set_aside
///   if (file.status != platform::KeptFile::Status::Read) ...        // go on with the file's defaults
///   parse(file.text());                                            // without its byte-order mark
///   if (not used whole) platform::keep_bad_copy(path, file);        // before anything can save over it
///
/// YAML files go through `yaml::load` (`core/yaml.h`), which does all of this and reports; a reader of another
/// format calls these itself. Only a regular file is read: a directory, device, FIFO or socket in its place is never
/// opened for reading, so none can hang the start or fill the memory. A file made whole by other means, as each file
/// of a backup is copied, is opened with `kOpenToRead` and written with `write_new_file`, the two halves of the same
/// rule. Not for the real-time cycles.
///
/// Nothing may save over bytes that were never read. So a file that cannot be read at all, whose bytes therefore
/// cannot be copied, is set aside by renaming it to "<path>.bad" before the reader returns: a regular file that the
/// system refuses or that is larger than its bound, and a link that leads nowhere or round in a loop (the link itself
/// is renamed, never what it leads to). A directory, FIFO, device or socket at the name, or a link to one, stays where
/// it is: it holds no bytes of the file that a save could destroy, and a save over a directory fails. A reader of a
/// file that is not the controller's own, one that a client names, leaves it in place (`Refused::Left`) and only says
/// why.
#pragma once

#include <fcntl.h>
#include <sys/types.h>

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

#include "controller/platform/paths.h"

namespace tesmar::platform {

/// The largest file of each kind that is read; docs/architecture.md lists them. Far above any that the controller
/// writes, so that only a file that is not what its name says reaches one.
inline constexpr std::size_t kSettingsFileBound = std::size_t{4} << 20;  ///< A YAML file of config/ or local/.
/// A file of one of the controller's line formats: a program or a data file of prog/, the PLC's instruction list.
inline constexpr std::size_t kLineFileBound = std::size_t{4} << 20;

/// The ending of a file, or a folder, that is being written and is not yet whole: what a start finds so named was cut
/// short, and what it was to replace stands beside it untouched. Each writer has its own: a save of a file writes
/// "<name>.tmp", one save of a name at a time in the process, and a file that arrives in parts from a writer of its
/// own (a client) is gathered at "<name>.<writer>.tmp", which no save and no other writer touches. So a file or a link
/// so named is a writer's and none of the cell's files: a backup and a restore copy none, and the start clears them.
inline constexpr std::string_view kUnfinishedEnding = ".tmp";
/// Whether a name, the last step of a path, is so named.
bool is_unfinished(std::string_view name);
/// The ending of what a reader has set aside, or of the copy that it kept of a file that it could not use whole:
/// "<name>.bad" beside the name. Where nothing stands at the name, it says that what stood there was damaged.
inline constexpr std::string_view kSetAsideEnding = ".bad";
/// "<name>.bad", for a name or a path.
std::string set_aside_name(std::string_view name);
/// Whether a name, the last step of a path, is so named.
bool is_set_aside(std::string_view name);
/// The bits of a mode that chmod(2) sets.
inline constexpr unsigned kPermissionBits = 07777;
/// The mode of a file that holds passwords: its owner's alone.
inline constexpr unsigned kOwnerOnly = 0600;
/// The mode of a folder that the controller makes: nobody but its owner writes in it, whatever the umask.
inline constexpr unsigned kFolderMode = 0755;
/// Set-user-ID and set-group-ID, which the controller gives to no file.
inline constexpr unsigned kSetIdBits = 06000;

/// How every file is opened to be read: without waiting, for a FIFO or a device put at a file's name, also meanwhile,
/// would make a plain open wait for a writer or a line, and never as the process's terminal. Whoever opens so looks
/// with fstat(2) that a regular file was opened before reading it.
inline constexpr int kOpenToRead = O_RDONLY | O_NONBLOCK | O_NOCTTY;

/// write(2) until everything is written; false with errno after a failure.
bool write_all(int file, std::string_view content);

/// Appends to the plain file at the place's name, made with `mode` (less the umask) when missing, or cut to nothing
/// first with `anew`. Never through a link at the last step (ELOOP), into a file with a second name (EMLINK), a FIFO, a
/// device or a folder, and never waiting for one. 0 when everything is written, else the errno of the failure.
int append_plain(const Place& place, std::string_view content, unsigned mode = 0644, bool anew = false);

/// Makes `name` anew in the open `folder`, so that nothing that stood at the name, a link say, is written through, with
/// exactly `mode` whatever the umask; `write` fills the open file, which is then synced and closed. False with errno
/// after a failure, and what was made stays for the caller to remove. The name is durable once the folder is synced.
bool write_new_file(int folder, const std::string& name, unsigned mode, const std::function<bool(int file)>& write);

struct Saved {
  bool saved = false;
  int error = 0;           ///< errno of the failure.
  bool leads_out = false;  ///< Refused: the path leads out of the cell.
  /// Refused: what stands at the unfinished file's name is not a regular file ("it is a FIFO"), where it says so.
  std::string_view refusal = {};
};

/// Writes the content to "<path>.tmp", made anew so that no link at that name is written through, with exactly `mode`
/// whatever the umask; syncs it, renames it over `path` (a link that stands there is replaced, not followed) and syncs
/// the folder. After a failure or a power cut the old file stands, and no temporary file is left. A second save of the
/// same file, by whatever name it is reached, waits for the first.
Saved save_whole(std::string_view path, std::string_view content, unsigned mode);

/// A file that arrives in parts from `writer` (a name of letters and digits that no other writer of the process
/// uses), gathered at "<path>.<writer>.tmp", the writer's unfinished file, until it is whole. `start_unfinished` makes
/// it anew and empty, as `save_whole` does, with exactly `mode`; where a folder stands at `path`, or a link to one, it
/// makes nothing and refuses ("it is a directory"). `add_to_unfinished` appends to it, and `finish_unfinished` syncs
/// it and renames it over `path` in one step, syncing the folder, as `save_whole` does. These two open only a regular
/// file at that name, never through a link and never waiting: a FIFO, device or folder there is refused at once, and
/// ENOENT says that no file was started.
Saved start_unfinished(std::string_view path, std::string_view writer, unsigned mode);
Saved add_to_unfinished(std::string_view path, std::string_view writer, std::string_view content);
Saved finish_unfinished(std::string_view path, std::string_view writer);
/// Where `writer` gathers the file at `path`, as the controller names it.
std::string unfinished_path(std::string_view path, std::string_view writer);

struct KeptFile {
  enum class Status {
    Read,
    Missing,
    Unreadable,  ///< Not a regular file, larger than its bound, or refused by the system: `reason` says which.
    Ended,       ///< The process was told to end while the file was read.
  };

  Status status = Status::Missing;
  std::string content;  ///< The file's bytes as they stand.
  std::string reason;
  unsigned mode = 0;       ///< Its permission bits.
  bool set_aside = false;  ///< Unreadable, and renamed to "<path>.bad".

  /// The content without a byte-order mark at its start.
  std::string_view text() const;
};

/// What becomes of a file that cannot be read: set aside, as a kept file is, or left where it is.
enum class Refused { SetAside, Left };

/// `path` as the controller names it; it is resolved by the platform. Nothing beyond `bound` bytes is ever held.
KeptFile read_kept_file(std::string_view path, std::size_t bound, Refused refused = Refused::SetAside);

enum class Aside { Renamed, Removed, Stuck };

/// Renames what stands at the place's name to "<name>.bad", a link as a link and never what it leads to, and makes the
/// rename durable. With `or_remove`, for what holds no bytes that only it keeps (a FIFO, a link, a second name of a
/// file), it is removed where it cannot be renamed; a folder is never removed.
Aside set_aside(const Place& place, bool or_remove = false);

/// Keeps what was read as "<path>.bad", with the file's own mode, written to a temporary file, synced and renamed, so
/// that a copy is either whole or not there. False when there was nothing to copy (no regular file was read) or the
/// copy could not be written; nobody may then say that it was kept.
bool keep_bad_copy(std::string_view path, const KeptFile& file);

/// What stands in the place of a file when it is not a regular one, as a reason: "it is a FIFO" and the like.
std::string_view kind_of(mode_t mode);

/// Whether the process has been told to end (SIGTERM or SIGINT), which the controller keeps blocked in every thread
/// and asks for. A long load asks too, and stops.
bool end_requested();
/// For a reader that asks whether to go on: whether it gives the file up now, the process having been told to end and
/// the thread not reading whole (`WholeReads`). A trial then knows that nothing was learnt of the file
/// (`TrialRead::ended`).
bool reading_ends();

}  // namespace tesmar::platform
