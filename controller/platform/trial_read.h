/// A file read on trial: by the reader that a start uses, from where its bytes stand before they are put in place, to
/// learn whether that start would use it whole. Nothing that the reader would set aside or keep as "<path>.bad" is
/// renamed or copied while the trial lasts: that it would is noted, and the file then is not one to put in place. So a
/// reader needs no second form for the trial; it reads the file it is given into what its caller throws away.
///
/// One trial at a time on a thread, and it counts for that thread alone: a start or a save on another goes on as ever.
#pragma once

namespace tesmar::platform {

class TrialRead {
 public:
  TrialRead();
  ~TrialRead();
  TrialRead(const TrialRead&) = delete;
  TrialRead& operator=(const TrialRead&) = delete;

  /// Whether the reader would have set the file aside or kept it as ".bad": the start would not use it whole.
  bool refused() const;
  /// Whether the reader gave the file up because the process was told to end: nothing is known of the file then, and
  /// what the reader answered says nothing against it.
  bool ended() const;
};

/// Whether a trial runs on this thread. A reader that would set a file aside or keep its copy asks, notes it with
/// `note_trial_refusal` and leaves the file as it is; a report that a copy was kept is not made.
bool on_trial();
void note_trial_refusal();
/// For a reader that gives a file up because the process is told to end (`end_requested`), on trial or not.
void note_trial_ended();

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
