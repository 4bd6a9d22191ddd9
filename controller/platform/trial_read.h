/// A file read on trial: by the reader that a start uses, from where its bytes stand before they are put in place, to
/// learn whether that start would use it whole. Nothing that the reader would set aside or keep as "<path>.bad" is
/// renamed or copied while the trial lasts, of that file or of any other that its checker reads to judge it: that it
/// would is noted, and counts against the file tried alone. What a checker reads of another file (which robot the
/// motion configuration describes, say) may tell it how to judge its own, but a fault of that other file is its own,
/// which the next start names, never one of the file tried. So a reader needs no second form for the trial; it reads
/// the file it is given into what its caller throws away.
///
/// While the trial lasts, every message of the thread that names where the file's bytes stand names it by the name
/// that it is put in place as (`named_in_messages`): the operator reads "../config/motion.yml", not the unfinished file
/// of a download.
///
/// One trial at a time on a thread, and it counts for that thread alone: a start or a save on another goes on as ever.
#pragma once

#include <string>
#include <string_view>

namespace tesmar::platform {

class TrialRead {
 public:
  /// A trial of the file whose bytes stand at `path`, as the controller names it, and which is put in place as `name`;
  /// an empty `name` is `path` itself.
  explicit TrialRead(std::string path, std::string name = {});
  ~TrialRead();
  TrialRead(const TrialRead&) = delete;
  TrialRead& operator=(const TrialRead&) = delete;

  /// Whether the reader would have set the file tried aside or kept it as ".bad": the start would not use it whole.
  bool refused() const;
  /// Whether the reader gave the file up because the process was told to end: nothing is known of the file then, and
  /// what the reader answered says nothing against it.
  bool ended() const;

 private:
  // Held here, so that what the thread keeps of the trial needs no destruction: a real-time cycle that logs allocates
  // nothing, not even when it first asks after a trial.
  std::string path_;
  std::string name_;
};

/// Whether a trial runs on this thread. A reader that would set a file aside or keep its copy asks, notes it with
/// `note_trial_refusal`, naming the file as it was read, and leaves the file as it is; a report that a copy was kept is
/// not made. A refusal of another file than the one tried is no refusal of that one.
bool on_trial();
void note_trial_refusal(std::string_view path);
/// For a reader that gives a file up because the process is told to end (`end_requested`), on trial or not. What the
/// checker learns then is not whole, whichever file it read: nothing is known of the file tried.
void note_trial_ended();

/// How a message names the file at `path`: while a trial runs on this thread, the file tried by the name that it is
/// put in place as; any other as it is. The text given back lives as long as `path` or the trial.
std::string_view named_in_messages(std::string_view path);

/// While one lives on a thread, no reader there gives a file up because the process is told to end: a file that has
/// been put in place is read whole by its module, for a reading given up then would refuse a file that stands, and
/// what is answered would not be what the next start reads. Each file is read within its bound, so the end waits
/// for no more than that.
class WholeReads {
 public:
  WholeReads();
  ~WholeReads();
  WholeReads(const WholeReads&) = delete;
  WholeReads& operator=(const WholeReads&) = delete;
};

/// Whether a reader on this thread reads on though the process is told to end (`WholeReads`).
bool reads_whole();

}  // namespace tesmar::platform
