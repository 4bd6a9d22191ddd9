#include "tests/support/log_watcher.h"

#include <algorithm>

namespace tesmar::test {

const std::vector<sys_log_info_t>& LogWatcher::records() {
  while (const auto record = sys_log_get_next(last_number_)) {
    last_number_ = record->number;
    records_.push_back(*record);
  }
  return records_;
}

int LogWatcher::count(int message_number) {
  return static_cast<int>(std::ranges::count(records(), message_number, &sys_log_info_t::message_number));
}

std::string LogWatcher::text_of(int message_number) {
  std::string text;
  for (const sys_log_info_t& record : records()) {
    if (record.message_number() == message_number) text = record.text;
  }
  return text;
}

std::string LogWatcher::dump(LogLevel level) {
  std::string lines;
  for (const sys_log_info_t& record : records()) {
    if (record.level <= level) lines += std::to_string(record.message_number()) + ' ' + record.text.c_str() + '\n';
  }
  return lines;
}

void LogWatcher::clear() {
  records();
  records_.clear();
}

void LogWatcher::rewind() {
  records_.clear();
  last_number_ = 0;
}

}  // namespace tesmar::test
