/// A whole file that a client puts in the place of a kept one, by a download (id 13), a restore (id 44) or a clearing
/// (ids 45 to 47): the one rule of every module that keeps files in config/, prog/ or plc/. What the client is answered
/// with success is what the next start reads, together with every change answered after it; nothing saves what was in
/// force before over it. So each such file is either
///
/// - taken by its module through its own reader at once, when the module has said that it can (`add_file_taker`): the
///   programs, the global data files, the records and the PLC's program. It is then in force, and saved as any change
///   of it is; or it is refused, the reader naming why, and the old file stays in place and in force; or
/// - held until the next start, as every other file that a start reads is (the settings, the motion configuration,
///   the motor zeros and the calibration, the memo tables; each has its checker): until then nothing writes it.
///   `save_file` refuses it and so does `set_kept` before anything is put in force, the first refusal of each file
///   saying why.
///
/// A file that no start reads is only put in place.
///
/// A file is read by the reader of the name that the start reads, wherever its bytes stand: the taker or the checker of
/// a file is the one whose name, in its folder, leads to the file at that moment, the file's own name or a link to it
/// (`config/main.yml -> main_real.yml`), and what is held is the file that the name leads to.
///
/// A download:  `place_kept_file(path, unfinished, put_in_place)`.
/// A restore:   `hold_placed_folders(folders)`, then the folders are put in place, then `take_placed_folders(folders)`.
///
/// Any thread but the real-time ones. A taker is called without this piece's mutex, under its module's own lock; the
/// questions below take the mutex for a look-up only.
#pragma once

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace tesmar {

/// A file that a client is about to put in place.
struct PlacedFile {
  std::string path;        ///< Where it goes, as the controller names it.
  std::string unfinished;  ///< Where its bytes stand until then, whole.
  /// Puts it in place in one step, or fails and says why; the old file then stands.
  std::function<bool()> place;
};

/// What a module does with the files of its own that a client puts in place.
struct FileTaker {
  std::string module;  ///< One taker of a name; a second replaces the first.
  std::string folder;  ///< As the controller names it, with its slash: "../prog/".
  /// Whether the file of that name in the folder is the module's. It looks at the name alone.
  std::function<bool(std::string_view name)> owns;
  /// Reads the file through the module's reader and, when it takes it, puts it in place with `file.place` and in
  /// force, all under the module's lock. `file.path` is the folder's name by which the module reads it. False when it
  /// refuses, having said why; the old file stays in place and in force. Once `file.place` has put it in place, the
  /// module's readers read on though the controller is told to stop (`platform::WholeReads`): it is taken.
  std::function<bool(const PlacedFile& file)> take;
  /// After a restore or a clearing has put the whole folder in place: reads each of its files there again, whole,
  /// stop or not. False, having said why, when it cannot now; they then wait for the next start.
  std::function<bool()> take_all;
};

void add_file_taker(FileTaker taker);

/// How a module reads a file of its own that waits for the next start, as that start reads it. A file that a client
/// puts in the place of such a file is read so first, where its bytes stand, on trial (`platform/trial_read.h`): what
/// the reader would set aside or not use whole, or of which it would give nothing, is refused, the reader and then
/// message 201145 naming why, and the old file stays as it was.
struct FileChecker {
  std::string folder;  ///< As the controller names it, with its slash: "../config/".
  std::string name;    ///< "motion.yml".
  /// Reads the file at `path` by the start's reader into what the caller throws away, putting nothing in force, and
  /// runs the checks that the start runs on what it gave. False when the start would not use it.
  std::function<bool(const std::string& path)> reads;
  /// For an older file that the start reads only in the place of a newer one that is missing: the newer one's name
  /// ("reg.yml" for "mb.yml"). While a file of that name stands in the folder the start does not read this one, and
  /// whatever is put in its place is taken.
  std::string read_without;
};

void add_file_checker(FileChecker checker);

/// A file that stops a folder from being put in place.
struct StartRefusal {
  std::string path;
  /// The controller was told to stop while it read the file, and gave it up: nothing is known against the file, and
  /// the stop ends the placing.
  bool ended = false;
};

/// For a restore or the like, before anything live changes: the first file of `built`, a folder that is to take the
/// place of the kept folder `folder` ("../config/"), that the next start would not use, having said why, or whose
/// reading the stop of the controller cut short; nothing when there is none. A file that a start found so and kept at
/// its name, with its ".bad" beside it holding the same bytes, as a backup copies the two, is no refusal: it comes back
/// as it stood, and the next start names it again, as that one did. One without that mark was damaged since, or never
/// read by a start, and refuses.
std::optional<StartRefusal> refused_at_start(std::string_view folder, std::string_view built);

/// Puts a whole file of a client in place of `path` by the rule above. True when it is in place, and either in force
/// or held for the next start, which a message says. A file that no start reads, outside the kept folders or of no
/// module there (no taker owns it and no checker names it, as for "../prog/sub1/x"), is only put in place.
[[nodiscard]] bool place_kept_file(const PlacedFile& file);

/// From here on no module writes a file of these folders (as the controller names them, "../config/"), until the
/// modules take them again or the next start.
void hold_placed_folders(std::span<const std::string_view> folders);
/// After the folders held so have been put in place: each module that can takes its files through its reader; the
/// others' files stay held until the next start, which a message says for each folder.
void take_placed_folders(std::span<const std::string_view> folders);

/// For a file that a client has removed: if it waited for the next start, it no longer does, which a message says; what
/// is saved at its name from now on is what that start reads. What was read of it stays in force but is not on disk,
/// so its setters save it again whatever the value (`note_out_of_step`).
void forget_removed_file(std::string_view path);

/// Whether `path` has been put in place for the next start, so that nothing may write it. Here, as everywhere in this
/// piece, a file is known by what it is: by the path that its links lead to (`platform::resolved_path`), and it is
/// its module's when one of the module's names leads there.
bool held_for_start(std::string_view path);
/// Lives through a save of a kept file, from its look at the holds (`held_for_start`) until its file is in place. A
/// hold waits for the saves that looked before it, so that none of them lands over what a client puts in place.
class KeptSave {
 public:
  KeptSave();
  ~KeptSave();
  KeptSave(const KeptSave&) = delete;
  KeptSave& operator=(const KeptSave&) = delete;
};
/// Says that a change of `path` is refused because it waits for the next start: once for each placing of the file, so
/// that what is saved every second does not fill the log. For a setter or a save that found it held.
void report_held_for_start(std::string_view path);
/// Whether this is the first refusal of `path` since it was put in place, for a caller that says it in its own words.
bool first_refusal_since_placed(std::string_view path);

/// Forgets every hold: at each start, which reads what the disk holds, also of a controller that a test starts anew in
/// the same process.
void forget_placed_files();

}  // namespace tesmar
