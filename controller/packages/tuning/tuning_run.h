/// One run of auto-tuning as a state machine. It runs on the real-time thread, under its owner's mutex: a move is
/// requested in one pass and its end is seen in a later one.
///
///   go home -> test run -> warm-up -> friction -> inertia -> save -> idle
///                  `-> idle, if that is all             any fault, or a request -> stop -> idle
///
/// The four phases in the middle take the joints in turn, each along a few paths while the others are at home.
#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "controller/motion/mot_common.h"
#include "controller/motion/mot_motion_info.h"
#include "controller/packages/tuning/messages.h"
#include "rpc/autotune.h"

namespace tesmar {

class TuningRun {
 public:
  enum class Kind { Test, Normal };

  TuningRun() = default;
  /// Idle, with `table` as its result. Logs the motors whose data are missing.
  TuningRun(const rpc_autotune_cfg& cfg, const mot_common& common, const mot_compensation& table = {});

  bool is_active() const { return phase_ != Phase::Idle; }
  rpc_autotune_probe probe() const;

  void start(Kind kind);
  void update();
  /// Too late once the table is being stored.
  void stop();

  /// The finished table, once, when the drives are off. The run waits for `table_stored` from then on.
  std::optional<mot_compensation> take_table_to_store();
  void table_stored(bool success);

 private:
  using Phase = rpc_autotune_phase_enum;
  using Outcome = rpc_autotune_outcome_enum;

  enum class Step {
    None,
    RequestReady,
    AwaitReady,
    RequestMove,
    AwaitMove,
    AwaitDisabled,
    OfferTable,
    AwaitStored,
    AwaitStandstill,
  };

  struct Joint {
    double vel_max = 0;
    double rated_torque = 0;
    double rotor_inertia = 0;
  };

  static constexpr int kInertiaPaths = 6;

  void enter(Phase phase);
  void go_to(Step step);
  void end(Outcome outcome, TuneMessage message);
  void fail(TuneMessage message);
  bool step_has_lasted(int seconds) const;

  void request_ready();
  void await_ready(const mot_motion_info& motion);
  void request_move(const mot_motion_info& motion);
  void await_move(const mot_motion_info& motion);
  void await_disabled(const mot_motion_info& motion);
  void await_standstill(const mot_motion_info& motion);

  int path_count() const;
  double path_speed(mot_op_mode mode) const;
  double path_target() const;
  void next_path();
  void next_phase();
  void measure_friction();
  void measure_inertia();

  rpc_autotune_cfg cfg_;
  std::array<Joint, kMaxRobotJoints> joints_{};
  int joint_count_ = 0;
  Kind kind_ = Kind::Test;

  Phase phase_ = Phase::Idle;
  Step step_ = Step::None;
  std::uint64_t phase_start_ms_ = 0;
  std::uint64_t step_start_ms_ = 0;
  int joint_ = 0;
  int speed_point_ = 0;
  int path_ = 0;

  Outcome outcome_ = Outcome::None;
  std::int64_t warm_up_done_ = 0;  ///< Seconds, as the next.
  std::int64_t warm_up_total_ = 0;
  std::array<double, kInertiaPaths> inertia_by_path_{};  ///< Of the joint that is moving.
  mot_compensation table_{};
};

}  // namespace tesmar
