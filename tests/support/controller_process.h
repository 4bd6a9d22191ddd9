/// The real controller program, running in a cell. The test must have a network namespace of its own, as CTest gives
/// it.
#pragma once

#include <sys/types.h>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "tests/support/temp_cell.h"

namespace tesmar::test {

/// Looks at the condition every few milliseconds of real time. The limit is only there to end a test that has failed.
[[nodiscard]] bool eventually(const std::function<bool()>& condition, double limit_seconds = 60);

/// Whether one line of a log holds every one of the parts.
bool has_line(std::string_view log, const std::vector<std::string>& parts);

/// A user of the machine, by its ids.
struct UserIds {
  uid_t uid;
  gid_t gid;
};

/// Who the controller is to run as so that a file of mode 000 is closed to it: the test's own user, unless that is
/// root, whose rights pass every mode; then "nobody". Nothing where root is the only user.
std::optional<UserIds> user_without_rights();

class ControllerProcess {
 public:
  /// Copies the program into the cell's `bin/` and starts it there. Its path counts from the build's own `bin/`; one
  /// that was built for another processor needs an emulator. Given a user, the cell becomes that user's and the
  /// program runs as it, with no other groups. Given an address space, in bytes, the program has no more than that, as
  /// on a board of 32 bits.
  explicit ControllerProcess(const TempCell& cell, const std::string& program = "tesmar", std::string emulator = "",
                             std::optional<UserIds> user = std::nullopt,
                             std::optional<std::uint64_t> address_space = std::nullopt);
  ~ControllerProcess();
  ControllerProcess(const ControllerProcess&) = delete;
  ControllerProcess& operator=(const ControllerProcess&) = delete;

  /// Starts it again after it has ended.
  void start();
  /// Sends a signal and waits for the end. These return the exit status, or minus the signal that ended it.
  int stop(int signal = kTerminate);
  int wait();
  bool running();

  /// Waits for the controller to say that it is ready: the first time since `start`, or since the last such wait.
  [[nodiscard]] bool await_ready();
  /// The production log since `start`.
  std::string log() const;
  pid_t pid() const { return pid_; }

 private:
  static constexpr int kTerminate = 15;

  bool reap(int options);

  const TempCell& cell_;
  std::string program_;
  std::string emulator_;
  std::optional<UserIds> user_;
  std::optional<std::uint64_t> address_space_;
  pid_t pid_ = 0;
  int status_ = 0;
  std::size_t log_start_ = 0;
  std::string last_ready_;
};

}  // namespace tesmar::test
