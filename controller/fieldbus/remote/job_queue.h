/// The bookings of remote operation, and the job that executes. Guarded by the mutex of remote operation.
///
/// The queue moves on only while it is released. A start releases it, and so does a booking that finds it empty; a
/// pause, drives without power or a program that does not reach its end hold it again.
#pragma once

#include <optional>

#include "controller/fieldbus/remote/remote_app.h"

namespace tesmar {

/// Closes whatever is open, and opens and starts this program. A job's runs once and closes itself.
bool launch_program(std::string_view name, bool as_job);

class JobQueue {
 public:
  /// A press of the job's input: books it, cancels a booking that still waits, or resumes it if it is paused.
  void press(int task);
  /// Releases the queue and resumes a paused job.
  void start();
  void hold() { released_ = resume_requested_ = false; }
  void clear();

  /// Follows the job that executes, and launches what comes next.
  void advance(const Arc_RemoteAppCfg& cfg, bool drives_on);

  const Arc_RemoteAppInfo& info() const { return info_; }
  bool runs_extra_program(int task) const { return current_ && current_->task == task && current_->extra; }
  rpc_remote_column<std::int32_t>& counts() { return counts_; }

 private:
  struct Execution {
    int task;
    bool extra = false;
    /// The interpreter's count of finished passes when the program was launched; nothing before that.
    std::optional<std::int64_t> cycles_at_launch{};
  };

  std::optional<int> first_waiting() const;
  void follow(const RemoteTask& job);
  void finish_program(const RemoteTask& job);
  void launch(const RemoteTask& job);
  void abandon();
  void unbook(int task);

  Arc_RemoteAppInfo info_;
  rpc_remote_column<std::int32_t> counts_{};
  std::uint64_t last_booking_ = 0;
  std::optional<Execution> current_;
  bool released_ = false;
  bool resume_requested_ = false;
};

}  // namespace tesmar
