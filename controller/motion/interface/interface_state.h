// What the functions of the motion interface share. Not for use outside this folder.
#pragma once

#include <optional>
#include <string>

#include "controller/core/mutex.h"
#include "controller/motion/conveyor/conveyor.h"
#include "controller/motion/cycle/exchange.h"
#include "controller/motion/mot_common.h"

namespace tesmar {

struct InterfaceState {
  mot_common common{};
  std::optional<int> egm_mode{};  ///< Set while external guidance has the robot.
  cnv_target tracked{};
  int targets_taken = 0;
  /// The latest move while it is a jog, continuous or by an increment: its repeats are known by it, and a jog of
  /// anything else ends it.
  std::optional<QueuedMove> last_jog{};
  /// The lapsed continuous jog (`MotionReport::lapsed_jog`) that a get-ready has released since, and the one
  /// whose refusal has been logged.
  mot_move_id released_lapse = 0;
  mot_move_id told_lapse = 0;
};

/// Holds the interface mutex while it lives. That is taken before the exchange's, and never held
/// while waiting for the cycle or for a file.
class InterfaceLock {
 public:
  InterfaceLock();

  InterfaceState* operator->() const { return &state_; }
  InterfaceState& operator*() const { return state_; }

 private:
  std::lock_guard<sys_mutex_t> lock_;
  InterfaceState& state_;
};

/// The path of one of the motion module's files.
std::string motion_file(std::string_view name);

/// Puts the saved configuration, motor zeros and compensation in force, as far as they are sound.
void load_motion_files();
/// Has the files that load_motion_files reads read so, on trial, before a client puts one in place.
void add_motion_file_checkers();

}  // namespace tesmar
