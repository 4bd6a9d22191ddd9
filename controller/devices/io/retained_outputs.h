/// Lets the user outputs survive a restart, if io.yml asks for that. The housekeeping loop restores them and saves
/// what the cycles, the packages and the fieldbus servers change; the writes of programs and of the pendant are kept
/// before they are made. One mutex keeps a save and its write together; it is taken inside the interpreter's lock and
/// takes the I/O lock inside it.
#pragma once

#include <optional>
#include <string>

namespace tesmar {

/// Its file holds one byte, 0 or 1, for each output.
class RetainedOutputs {
 public:
  /// Sets the outputs from the file. Those that carry a system signal are left to their owners.
  void restore();
  /// Rewrites the file if an output has changed. Not before `restore`, or the states of the last run are lost.
  void save();

 private:
  std::string last_offered_;  ///< States whose save failed are kept and tried again with the other kept changes.
};

/// Has the file read as `restore` reads it, on trial, before a client puts one in place.
void add_retained_outputs_checker();

/// Until the outputs are restored again, writes them at once: for a start.
void forget_retained_outputs();

/// The writes of programs and of the pendant to user outputs. Where the outputs are retained, the states that a write
/// makes are saved before it is made, so that what is answered is what the next start sets again: a write that cannot
/// be kept changes nothing and answers nothing. Otherwise the answer is the write's own. Before the outputs have been
/// restored they are written at once.
std::optional<bool> io_keep_ext_do(int point, bool on);
/// Group g is points 8g to 8g + 7, the first in bit 0.
std::optional<bool> io_keep_ext_go(int group, int value);

}  // namespace tesmar
