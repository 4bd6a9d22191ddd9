/// Lets the user outputs survive a restart, if io.yml asks for that. For the housekeeping loop only.
#pragma once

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

}  // namespace tesmar
