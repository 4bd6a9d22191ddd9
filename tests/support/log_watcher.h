/// What the controller, running in this process, has logged since the watcher was made or cleared.
/// Messages go by the number that the operator sees: module x 1000 + code.
#pragma once

#include <string>
#include <vector>

#include "controller/core/log.h"

namespace tesmar::test {

class LogWatcher {
 public:
  LogWatcher() { clear(); }

  const std::vector<sys_log_info_t>& records();
  int count(int message_number);
  bool has(int message_number) { return count(message_number) > 0; }
  /// Of the newest record with that number; empty when there is none.
  std::string text_of(int message_number);
  /// One line for each record of that level or a graver one: for the message of a failed expectation.
  std::string dump(LogLevel level = LogLevel::Info);
  std::string errors() { return dump(LogLevel::Error); }

  void clear();
  /// For a controller that is about to start anew, and its record numbers with it.
  void rewind();

 private:
  std::vector<sys_log_info_t> records_;
  std::uint32_t last_number_ = 0;
};

}  // namespace tesmar::test
