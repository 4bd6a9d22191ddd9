/// A fixture whose tests run once in the foreground and once in a background task.
#pragma once

#include <gtest/gtest.h>

#include "tests/support/programs.h"

namespace tesmar::test {

class EachTask : public testing::TestWithParam<int> {
 protected:
  int task() const { return GetParam(); }
  bool in_foreground() const { return task() == kForegroundTask; }

  ProgramEnd run(const Lines& lines) { return run_program(cell, lines, task()); }
  void start(const Lines& lines) {
    open_lines(cell, lines, task());
    start_task(cell, task());
  }

  /// What the task has printed since its program was opened.
  Lines printed() {
    const std::string_view prefix = in_foreground() ? "" : "(Background Task 2)";
    Lines texts;
    for (const sys_log_info_t& record : cell.log().records()) {
      if (record.message_number() == (in_foreground() ? 108033 : 108157) && record.text.view().starts_with(prefix)) {
        texts.emplace_back(record.text.view().substr(prefix.size()));
      }
    }
    return texts;
  }

  SimCell cell;
};

inline const auto kBothKindsOfTask = testing::Values(kForegroundTask, 2);

}  // namespace tesmar::test
