// All that passes between the motion interface and the motion cycle.
//
// Towards the cycle go the command ring, one waiting move and the settings; back comes the report.
// The cycle collects once at the start of a pass and reports once at its end. One mutex guards it
// all and is held only for copies, so that the report and what is still on its way to the cycle are
// always seen together: a caller never finds the robot idle in the gap after its move was accepted.
#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "controller/core/mutex.h"
#include "controller/motion/mot_common.h"
#include "controller/motion/mot_motion_info.h"
#include "controller/motion/mot_move_cmd.h"

namespace tesmar {

inline constexpr int kCommandSlots = 128;

/// Things to be done once, in the order in which they were asked for.
enum class MotionCommand {
  AutoEnable,
  Disable,
  ServoRecover,
  MotionRecover,
  DragOn,
  DragOff,
  GetReady,
  Stop,
  StopToReady,
  TakeBackup,
  DiscardBackup,
  Restore,
};

/// Values of which only the latest counts. They bypass the ring, so that no loop can flood it.
struct MotionSettings {
  double vel_scale = 1;
  bool joint_limit_on = true;
  bool col_sup_on = true;
  int col_sup_level = 100;  ///< Per cent.
  std::array<float, kMaxRobotJoints> trq_limits{};
  std::optional<int> collision_di{};
  std::optional<mot_compensation> tuning_table{};  ///< Set while tuning.
  mot_track_state track{};                         ///< Which target to track; the cycle adds where it is.
  int jog_repeats = 0;                             ///< Changes with every repeat of a continuous jog.

  // Emptied when the cycle has collected them.
  std::optional<rob_load_data> new_load{};
  std::optional<double> ignore_collision_s{};
  bool reset_track_error = false;
};

struct QueuedMove {
  mot_move_cmd cmd{};
  bool continuous_jog = false;  ///< The increments are speeds, at full override.
};

/// What the cycle collects for one pass.
struct MotionRequests {
  std::array<MotionCommand, kCommandSlots> commands{};
  int command_count = 0;
  std::optional<QueuedMove> move{};
  MotionSettings settings{};
  std::optional<mot_common> new_common{};
};

struct MotionReport {
  mot_motion_info info{};
  bool move_waiting = false;    ///< An accepted move has not reached the planner.
  bool move_unplanned = false;  ///< An accepted move has not been planned.
  bool wants_move = false;      ///< The planner is ready for the next one.
  bool stop_waiting = false;    ///< A stop or a switch-off has been asked for and not yet done: what runs is braked.
  mot_move_id running_jog = 0;  ///< The continuous jog that is being fed, if any.
  mot_move_id lapsed_jog = 0;   ///< The latest continuous jog that was stopped because its repeats ceased.
  int tracked_target = 0;
  bool zero_refused = false;   ///< A motor zero puts its axis where none can stand: the drives stay off.
  bool zeros_checked = false;  ///< The zeros have been checked against where the motors stand.
  mot_backup_info backup{};
  std::array<std::int32_t, 7> debug{};
};

class MotionExchange {
 public:
  /// Counts commands from 1; 0 stands for one that was refused.
  using Ticket = std::int64_t;

  void reset();

  // The interface's side.

  /// Logs and answers 0 when the ring is full.
  Ticket post(MotionCommand command);
  bool is_done(Ticket ticket) const;
  bool all_done() const;

  /// Gives the move its identifier, and the `id_count - 1` after it, unless the state is wrong or
  /// something else has to reach the planner first.
  mot_move_id post(QueuedMove& move, int id_count);

  void post(const mot_common& common);

  template <typename Change>
  void change_settings(Change change) {
    const std::lock_guard lock(mutex_);
    change(requests_.settings);
  }

  /// The latest report, brought up to date with what has been posted since.
  MotionReport report() const;
  mot_state_enum state() const;
  bool ready_for_move() const;

  mot_probe_info take_probe();

  // The cycle's side.

  void collect(MotionRequests& requests);

  /// Also marks as done what was collected last.
  void publish(const MotionReport& report);

  template <typename Add>
  void add_to_probe(Add add) {
    const std::lock_guard lock(mutex_);
    add(probe_);
  }

 private:
  bool move_unreported() const { return requests_.move || move_collected_; }
  bool accepts_move() const;

  mutable sys_mutex_t mutex_;
  MotionRequests requests_;
  MotionReport report_;
  mot_probe_info probe_{};

  Ticket posted_ = 0;
  Ticket collected_ = 0;
  Ticket done_ = 0;
  Ticket last_stop_ = 0;     ///< A move accepted before this is done would be dropped by it.
  Ticket last_restore_ = 0;  ///< One accepted before this is done would overtake the restored motion.
  bool move_collected_ = false;
  bool posted_search_ = false;  ///< The last move posted has a stop condition.
  mot_move_id posted_jog_ = 0;  ///< The last move posted, if it is a continuous jog.
};

MotionExchange& motion_exchange();

}  // namespace tesmar
