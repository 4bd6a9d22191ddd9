// The motion cycle's state machine: when the drives have power, and when the robot may move.
//
//   DISABLE -> ENABLING -> ENABLE -> READY <-> MOVE       (ENABLING -> DRAG for hand guiding)
//   MOVE -> STOP or EMERGSTOP -> READY, ENABLE or DISABLING
//   DISABLING -> DISABLE, or ERROR when one is latched; recovery leads from there to DISABLE
//
// Real-time thread only. It meets the other threads in `MotionExchange` and nowhere else. It allocates
// nothing, and is far too large for a stack.
#pragma once

#include <optional>

#include "controller/motion/cycle/drives.h"
#include "controller/motion/cycle/exchange.h"
#include "controller/motion/cycle/path_runner.h"
#include "controller/motion/cycle/set_points.h"
#include "controller/motion/cycle/supervision.h"

namespace tesmar {

class MotionStateMachine {
 public:
  /// One motion cycle: collects, reads the drives, decides, writes the drives and reports.
  void tp_loop();

  /// Brakes on and drives off, whatever the state.
  void shut_down();

 private:
  mot_motion_info& info() { return report_.info; }
  mot_state_enum state() const { return report_.info.state; }
  const MotionSettings& settings() const { return requests_.settings; }
  TorqueModel torque_model() const;

  void apply_common(const mot_common& common);
  void read_inputs();
  /// As soon as the drives first tell where the axes stand; after that only to lift a refusal of the motor zeros.
  void check_start_position();
  void handle(MotionCommand command);
  void follow_switches(const CellInputs& before);
  void supervise();
  void try_recovery(const std::optional<Fault>& standing);
  void report();

  void start_enabling();
  void raise(const Fault& fault);

  /// Stops what moves and ends in `goal`: READY, ENABLE or DISABLE. Of several requests the hardest
  /// stop and the lowest goal hold.
  void request_stop(StopKind kind, mot_state_enum goal);
  void finish_stop(bool was_moving);
  void SwitchState(mot_state_enum next);

  /// The states' actions. Each fills `block_`.
  void Loop_Logic();
  void Loop_Unpowered();
  void Loop_Enabling();
  void Loop_Disabling();
  void Loop_Move();
  void Loop_Stop();
  void Loop_DragGo();

  void plan_or_stop();
  void hold();
  void follow(const PositionBlock& positions);
  void stand_where_measured(int axes);

  mot_common common_;
  MotionRequests requests_;
  MotionReport report_;
  CellInputs inputs_;

  Drives drives_;
  SetPoints set_points_;
  SetPointBlock block_{};
  PathRunner path_{common_, report_};

  mot_state_enum stop_goal_ = MOT_STATE_READY;
  double time_in_state_ = 0;          ///< s
  double time_enabled_ = 0;           ///< Since all drives have reported it, s.
  double recovery_time_ = 0;          ///< For which a request to leave ERROR still stands, s.
  double ignore_collision_time_ = 0;  ///< s
  bool alarms_being_cleared_ = false;
  bool start_checked_ = false;
  bool zeros_to_check_ = false;  ///< A configuration has come since the zeros were refused.
};

}  // namespace tesmar
