/// A serial line: the controller finds one end as a device of the cell, and the test holds the other.
#pragma once

#include <string>
#include <string_view>

#include "controller/platform/file_descriptor.h"
#include "tests/support/temp_cell.h"

namespace tesmar::test {

class PseudoTerminal {
 public:
  /// `name` is the device without "/dev/": "ttyS0".
  PseudoTerminal(const TempCell& cell, std::string_view name);

  /// The test's end; non-blocking.
  int fd() const { return master_.get(); }
  void write(std::string_view bytes) const;
  /// What has arrived, after waiting at most that long for the first byte.
  std::string read(int timeout_ms = 0) const;

 private:
  FileDescriptor master_;
  FileDescriptor slave_;  ///< Kept open, or the line would hang up whenever the controller closes it.
};

}  // namespace tesmar::test
