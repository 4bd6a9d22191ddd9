// Takes accepted moves through the planner and the velocity profile to axis positions, and does what
// is tied to the path on the way: conveyor compensation, path outputs, stop conditions, the stream of
// a jog, and the backup of an interrupted motion.
//
// The state machine says when; this says how. Real-time thread only. It holds two planner states and
// is far too large for a stack.
#pragma once

#include <array>
#include <optional>

#include "controller/motion/conveyor/compensation.h"
#include "controller/motion/cycle/exchange.h"
#include "controller/motion/cycle/jog_feeder.h"
#include "controller/motion/cycle/path_outputs.h"
#include "controller/motion/cycle/stop_condition.h"
#include "controller/motion/planner/planner_state.h"

namespace tesmar {

/// The axis positions of one motion cycle, packed; the first ECAT_SRV_INT_NUM count.
using PositionBlock = std::array<AxisValues, kMaxSubSteps>;

class PathRunner {
 public:
  /// `common` and `report` are the cycle's own and outlive this.
  PathRunner(const mot_common& common, MotionReport& report) : common_(common), report_(report) {}

  /// Forgets all motion and the backup: the configuration has changed.
  void setup();

  /// Takes the settings, the conveyor's position and how long new set-points will wait for the drives. At the start of
  /// every pass.
  void update_inputs(const MotionSettings& settings, double queue_delay);

  void accept(const QueuedMove& move);

  /// Fills the report's part about the path and sets the path outputs. At the end of every pass.
  void finish_pass();

  // READY and MOVE.

  /// Drops all motion. The next move starts from `positions`.
  void clear(const AxisValues& positions);

  /// Feeds the planner, watches the stop condition and plans.
  void plan();

  bool has_points() const { return !tp_.profile.points.empty(); }

  /// Whether a move is accepted, planned or under way.
  bool has_motion() const;
  bool is_jog() const { return jogging_; }
  bool jog_has_expired() const { return jog_expired_; }

  /// Runs the profile for one cycle; from rest when `starting`. False, with nothing made, when the profile fails.
  [[nodiscard]] bool run(bool starting, PositionBlock& positions);

  /// One cycle of a stop on the path.
  void brake(bool quick, PositionBlock& positions);

  /// Whether the robot has stood long enough for the motors to have arrived.
  bool has_settled() const;
  bool is_moving() const { return tp_.profile.cur.v > 0; }

  /// The path has been run to its end, and the robot stands at `positions`.
  void path_ended(const AxisValues& positions);

  /// The robot has been stopped. What is left of the motion stays, unless it followed a conveyor.
  void interrupt(bool was_moving, const AxisValues& positions);

  /// The payload of the latest move, or the one set since.
  const rob_load_data& load() const { return load_; }

  // Errors.

  /// Whether the motion cannot go on, so that the robot has to be stopped.
  bool has_failed() const;

  /// Logs, once, why the motion failed, and answers the system error that stands for it.
  std::optional<mot_error_code> take_failure();

  // Backup.

  /// Moves what is left of the motion into the backup. The robot stands at `positions`.
  void take_backup(const AxisValues& positions);
  void discard_backup();

  /// Takes the robot the last bit of the way to the backup's position, and then goes on from there.
  void restore();

 private:
  void update_tracking(const mot_track_state& wanted);
  void hand_over();
  void resume_backup();
  void emit(ConveyorCompensation::Mode mode, PositionBlock& positions);
  void note_progress(const vp_move_info& step, bool on_hold, double delay);
  void report_tracking();
  double excess_delay() const;
  int settling_cycles() const;

  const mot_common& common_;
  MotionReport& report_;

  tp_state tp_;
  std::optional<mot_move_cmd> queued_;  ///< Accepted, and waiting for the planner's pending slot.
  double vel_scale_ = 1;
  double queue_delay_ = 0;
  rob_load_data load_;

  std::optional<JogFeeder> jog_;
  int jog_repeats_ = 0;
  bool jog_expired_ = false;
  bool jogging_ = false;  ///< The latest move is a jog, continuous or not.

  mot_move_id first_guided_ = 0;  ///< Of the present run of guided batches; 0 outside one.
  int idle_cycles_ = 0;           ///< Since the planner last had motion.
  int rest_cycles_ = 0;           ///< Since the axis positions last changed.
  std::optional<mot_error_code> failure_;

  ConveyorCompensation compensation_;
  PathOutputs outputs_;
  StopConditionWatch stop_condition_;

  tp_state backup_tp_;
  std::optional<mot_move_cmd> backup_queued_;
  bool restoring_ = false;  ///< On the way to the backup's position.
};

}  // namespace tesmar
