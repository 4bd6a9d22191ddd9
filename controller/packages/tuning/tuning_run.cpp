#include "controller/packages/tuning/tuning_run.h"

#include <algorithm>

#include "controller/core/clock.h"
#include "controller/motion/interface/mot.h"
#include "controller/motion/interface/mot_moves.h"
#include "controller/packages/tuning/estimates.h"

namespace tesmar {
namespace {

using Phase = rpc_autotune_phase_enum;

static_assert(kRpcTunedJoints == kMaxRobotJoints && kRpcTunedSpeeds.size() == kFrictionPoints);

constexpr int kStateChangeLimitS = 10;
constexpr int kStopLimitS = 11;
constexpr std::uint64_t kMsPerSecond = 1000;

constexpr double kCautiousSpeed = 0.1;
constexpr double kWorkingSpeed = 0.5;
/// A friction path reaches as far from home as the joint travels in this time, s.
constexpr double kFrictionReachTime = 0.5;

/// A phase that moves the robot. Its paths lead to the upper and the lower end in turn, and the last one home.
struct MovingPhase {
  int paths;
  TuneMessage entered;
  std::optional<TuneMessage> no_joints;
  TuneMessage move_failed;
};

const MovingPhase& moving_phase(Phase phase) {
  using Msg = TuneMessage;
  static constexpr MovingPhase kPhases[] = {
      {1, Msg::GoHome, std::nullopt, Msg::HomeMoveFailed},
      {3, Msg::TestRun, Msg::TestRunNoJoints, Msg::TestRunMoveFailed},
      {3, Msg::WarmUp, Msg::WarmUpNoJoints, Msg::WarmUpMoveFailed},
      {4, Msg::Friction, Msg::FrictionNoJoints, Msg::FrictionMoveFailed},
      {6, Msg::Inertia, Msg::InertiaNoJoints, Msg::InertiaMoveFailed},
  };
  return kPhases[static_cast<int>(phase) - static_cast<int>(Phase::GoHome)];
}

double speed_ratio(int speed_point) { return kRpcTunedSpeeds[speed_point] / 100.0; }

double ratio(double value, double reference) { return reference > 0 ? value / reference : 0; }

}  // namespace

TuningRun::TuningRun(const rpc_autotune_cfg& cfg, const mot_common& common, const mot_compensation& table)
    : cfg_(cfg), joint_count_(common.robot_dof()), table_(table) {
  for (int joint = 0; joint < joint_count_; ++joint) {
    const mot_cfg_dynamics& motor = common.cfg.robot.dynamics[joint];
    joints_[joint] = {common.joints[joint].vel_max, motor.rate_trq, motor.jm};
    if (motor.rate_trq <= 0) kTuneMessages.error(TuneMessage::NoRatedTorque, joint + 1);
    if (motor.jm <= 0) kTuneMessages.error(TuneMessage::NoRotorInertia, joint + 1);
  }
}

rpc_autotune_probe TuningRun::probe() const {
  rpc_autotune_probe probe{phase_, outcome_, warm_up_done_, warm_up_total_};
  for (int joint = 0; joint < joint_count_; ++joint) {
    std::ranges::transform(table_[joint].friction, probe.friction[joint].begin(),
                           [&](double torque) { return ratio(torque, joints_[joint].rated_torque); });
    probe.inertia[joint] = ratio(table_[joint].inertia, joints_[joint].rotor_inertia);
  }
  return probe;
}

void TuningRun::start(Kind kind) {
  kind_ = kind;
  phase_ = Phase::GoHome;
  go_to(Step::RequestReady);
}

void TuningRun::stop() {
  if (is_active() && phase_ != Phase::Stop && step_ != Step::AwaitStored) enter(Phase::Stop);
}

void TuningRun::update() {
  if (!is_active()) return;
  const mot_motion_info motion = mot_get_motion_info();
  if (phase_ == Phase::WarmUp) warm_up_done_ = (sys_get_time_msec() - phase_start_ms_) / kMsPerSecond;
  switch (step_) {
    case Step::RequestReady: return request_ready();
    case Step::AwaitReady: return await_ready(motion);
    case Step::RequestMove: return request_move(motion);
    case Step::AwaitMove: return await_move(motion);
    case Step::AwaitDisabled: return await_disabled(motion);
    case Step::AwaitStandstill: return await_standstill(motion);
    case Step::None:
    case Step::OfferTable:
    case Step::AwaitStored: return;
  }
}

std::optional<mot_compensation> TuningRun::take_table_to_store() {
  if (step_ != Step::OfferTable) return std::nullopt;
  go_to(Step::AwaitStored);
  return table_;
}

void TuningRun::table_stored(bool success) {
  success ? end(Outcome::Finished, TuneMessage::Finished) : fail(TuneMessage::NotStored);
}

// From phase to phase.

void TuningRun::enter(Phase phase) {
  phase_ = phase;
  phase_start_ms_ = sys_get_time_msec();
  joint_ = speed_point_ = path_ = 0;
  if (phase == Phase::Stop) {
    kTuneMessages.error(TuneMessage::Stop);
    mot_stop(mot_wait::No);
    go_to(Step::AwaitStandstill);
  } else if (phase == Phase::Save) {
    kTuneMessages.info(TuneMessage::Save);
    mot_auto_disable();
    go_to(Step::AwaitDisabled);
  } else {
    const MovingPhase& moving = moving_phase(phase);
    kTuneMessages.info(moving.entered);
    if (joint_count_ == 0 && moving.no_joints) return fail(*moving.no_joints);
    go_to(Step::RequestMove);
  }
}

void TuningRun::next_phase() {
  switch (phase_) {
    case Phase::GoHome: return enter(Phase::TestRun);
    case Phase::TestRun:
      if (kind_ == Kind::Test) return end(Outcome::None, TuneMessage::TestRunFinished);
      warm_up_total_ = cfg_.warm_up_time;
      return enter(Phase::WarmUp);
    case Phase::WarmUp:
      if (warm_up_done_ < warm_up_total_) return;  // Another round of all joints.
      mot_get_probe_info();                        // What a run that was stopped has left there.
      mot_set_tuning_mode(true, table_);           // Still all zeros: the whole friction shows as error.
      return enter(Phase::Friction);
    case Phase::Friction:
      mot_set_tuning_mode(true, table_);  // With the friction in the model, what remains is inertia.
      return enter(Phase::Inertia);
    default: mot_set_tuning_mode(false, table_); return enter(Phase::Save);
  }
}

void TuningRun::go_to(Step step) {
  step_ = step;
  step_start_ms_ = sys_get_time_msec();
}

bool TuningRun::step_has_lasted(int seconds) const {
  return sys_get_time_msec() - step_start_ms_ >= seconds * kMsPerSecond;
}

void TuningRun::fail(TuneMessage message) {
  kTuneMessages.error(message);
  enter(Phase::Stop);
}

void TuningRun::end(Outcome outcome, TuneMessage message) {
  outcome_ = outcome;
  phase_ = Phase::Idle;
  step_ = Step::None;
  kTuneMessages.log(outcome == Outcome::Failed ? LogLevel::Error : LogLevel::Info, message);
  kTuneMessages.info(TuneMessage::Idle);
}

// The steps.

void TuningRun::request_ready() {
  mot_get_ready(mot_wait::No) ? go_to(Step::AwaitReady) : fail(TuneMessage::ReadyRefused);
}

void TuningRun::await_ready(const mot_motion_info& motion) {
  if (motion.state >= MOT_STATE_READY) return enter(Phase::GoHome);
  if (step_has_lasted(kStateChangeLimitS)) fail(TuneMessage::ReadyTimeout);
}

/// The paths of one friction measurement are queued in a row; every other one is run to its end first.
void TuningRun::request_move(const mot_motion_info& motion) {
  MATH64_Col target = make_col(cfg_.home, joint_count_);
  target[joint_] = path_target();
  const mot_move_id id = mot_move_j({.robot = target}, {.speed = path_speed(motion.mode)});

  const bool in_a_row = phase_ == Phase::Friction;
  if (in_a_row && id == kMoveBusy) return;
  if (id <= 0) return fail(moving_phase(phase_).move_failed);
  if (in_a_row && path_ + 1 < path_count()) {
    ++path_;
  } else {
    go_to(Step::AwaitMove);
  }
}

void TuningRun::await_move(const mot_motion_info& motion) {
  // A robot that was stopped on the way is not busy either, but has measured nothing of use.
  if (!mot_accepts_moves(motion.state)) return fail(moving_phase(phase_).move_failed);
  if (motion.busy) return;
  if (phase_ == Phase::Friction) measure_friction();
  if (phase_ == Phase::Inertia) measure_inertia();
  go_to(Step::RequestMove);
  next_path();
}

void TuningRun::await_disabled(const mot_motion_info& motion) {
  if (motion.state <= MOT_STATE_DISABLE) return go_to(Step::OfferTable);
  if (step_has_lasted(kStateChangeLimitS)) fail(TuneMessage::DisableTimeout);
}

void TuningRun::await_standstill(const mot_motion_info& motion) {
  if (motion.busy && !step_has_lasted(kStopLimitS)) return;
  if (motion.busy) kTuneMessages.error(TuneMessage::StopTimeout);
  mot_set_tuning_mode(false, table_);
  end(Outcome::Failed, TuneMessage::Failed);
}

// The paths.

int TuningRun::path_count() const { return moving_phase(phase_).paths; }

double TuningRun::path_speed(mot_op_mode mode) const {
  if (phase_ == Phase::Friction) return speed_ratio(speed_point_);
  if (phase_ == Phase::WarmUp || phase_ == Phase::Inertia) return kWorkingSpeed;
  // Manual mode has speed limits of its own.
  return kind_ == Kind::Test && mode == mot_op_mode::Manual ? 1 : kCautiousSpeed;
}

double TuningRun::path_target() const {
  const double home = cfg_.home[joint_];
  if (path_ + 1 == path_count()) return home;
  const double end = path_ % 2 == 0 ? cfg_.max[joint_] : cfg_.min[joint_];
  if (phase_ != Phase::Friction) return end;
  const double reach = speed_ratio(speed_point_) * joints_[joint_].vel_max * kFrictionReachTime;
  return std::clamp(end, home - reach, home + reach);
}

/// Counts like an odometer: paths, speeds, joints.
void TuningRun::next_path() {
  const auto wraps = [](int& index, int count) { return (index = (index + 1) % count) == 0; };
  if (wraps(path_, path_count()) && wraps(speed_point_, phase_ == Phase::Friction ? kFrictionPoints : 1) &&
      wraps(joint_, phase_ == Phase::GoHome ? 1 : joint_count_)) {
    next_phase();
  }
}

void TuningRun::measure_friction() {
  std::array<double, kFrictionPoints>& friction = table_[joint_].friction;
  const std::optional<double> torque = estimate_friction(mot_get_probe_info()[joint_]);
  if (!torque) kTuneMessages.warning(TuneMessage::NoFrictionSamples, joint_ + 1, kRpcTunedSpeeds[speed_point_]);
  friction[speed_point_] = torque.value_or(speed_point_ > 0 ? friction[speed_point_ - 1] : 0);
}

void TuningRun::measure_inertia() {
  auto& by_path = inertia_by_path_;
  by_path[path_] = estimate_inertia(mot_get_probe_info()[joint_]);
  if (path_ + 1 < path_count()) return;
  // The first and the last path cover only a part of the range, and do not count. The first whole one counts twice.
  const std::optional<double> inertia =
      mean_of_positive({{by_path[1], by_path[2], by_path[3], by_path[4], by_path[1]}});
  if (!inertia) kTuneMessages.warning(TuneMessage::NoInertia, joint_ + 1);
  table_[joint_].inertia = inertia.value_or(0);
}

}  // namespace tesmar
