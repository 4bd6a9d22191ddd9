#include "controller/motion/cycle/path_runner.h"

#include <algorithm>
#include <utility>

#include "controller/core/numbers.h"
#include "controller/core/system_info.h"
#include "controller/motion/conveyor/conveyor.h"
#include "controller/motion/mot_messages.h"
#include "controller/motion/move_id.h"
#include "controller/motion/planner/planner.h"
#include "controller/motion/profile/filter.h"
#include "controller/motion/profile/profile.h"

namespace tesmar {
namespace {

using Mode = ConveyorCompensation::Mode;

/// The speed ratio of the last degree or millimetre to a backup's position.
constexpr double kApproachSpeed = 0.1;

/// Counting cycles stops here, far beyond any delay.
constexpr int kLongIdle = 1000;

/// The values of `mot_backup_info::number`.
constexpr int kBackupWithMotion = 0;
constexpr int kBackupOfPosition = 1;

/// The system error of the move errors from `first` up to the next row's.
struct ErrorRange {
  mot_move_err first;
  mot_error_code code;
};

constexpr ErrorRange kErrorRanges[] = {
    {mot_move_err::RobotUpperLimit, mot_error_code::RobotJointLimit},
    {mot_move_err::ExtUpperLimit, mot_error_code::ExtAxisLimit},
    {mot_move_err::BaseUpperLimit, mot_error_code::BaseXLimit},
    {mot_move_err::BaseUpperLimit + 1, mot_error_code::BaseYLimit},
    {mot_move_err::BaseUpperLimit + 2, mot_error_code::BaseZLimit},
    {mot_move_err::RobotLowerLimit, mot_error_code::RobotJointLimit},
    {mot_move_err::ExtLowerLimit, mot_error_code::ExtAxisLimit},
    {mot_move_err::BaseLowerLimit, mot_error_code::BaseXLimit},
    {mot_move_err::BaseLowerLimit + 1, mot_error_code::BaseYLimit},
    {mot_move_err::BaseLowerLimit + 2, mot_error_code::BaseZLimit},
    {mot_move_err::Torque, mot_error_code::LackOfTorque},
    {mot_move_err::OutOfReach, mot_error_code::OutOfReach},
    {mot_move_err::Singular, mot_error_code::Singularity},
    {mot_move_err::Tilted, mot_error_code::OnlyRz},
    {mot_move_err::InvalidCfg, mot_error_code::InvalidConfig},
    {mot_move_err::InverseKinematics, mot_error_code::InverseKinematics},
    {mot_move_err::ParallelPalletiserElbow + 1, mot_error_code::Internal},
    {mot_move_err::Weave, mot_error_code::Weave},
};

mot_error_code system_error_of(const tp_state& tp) {
  // A move that a planner has refused leaves no code, but stays pending.
  mot_error_code code = mot_error_code::Internal;
  if (tp.pending.weave.weave_type != mot_weave_type::None) code = mot_error_code::Weave;
  if (tp.pending.conveyor.mode != mot_cnv_mode::None) code = mot_error_code::Tracking;
  for (const ErrorRange& range : kErrorRanges) {
    if (tp.move_err >= range.first) code = range.code;
  }
  return code;
}

}  // namespace

void PathRunner::setup() {
  tp_setup(common_, tp_);
  discard_backup();
  clear({});
}

void PathRunner::update_inputs(const MotionSettings& settings, double queue_delay) {
  queue_delay_ = queue_delay;
  ++tp_.inputs.cycle;
  tp_.inputs.manual = report_.info.mode == mot_op_mode::Manual;
  tp_.inputs.soft_limits = settings.joint_limit_on;
  load_ = settings.new_load.value_or(load_);
  if (std::exchange(vel_scale_, settings.vel_scale) != settings.vel_scale) tp_set_vel_scale(tp_, vel_scale_);
  jog_repeats_ = settings.jog_repeats;
  jog_expired_ = jog_ && !jog_->is_kept_alive(jog_repeats_);
  if (jog_expired_) report_.lapsed_jog = jog_->id();
  if (settings.reset_track_error) tp_.inputs.tracking.error = false;
  update_tracking(settings.track);
}

void PathRunner::update_tracking(const mot_track_state& wanted) {
  mot_track_state& tracking = tp_.inputs.tracking;
  // One target may have been given up and the next taken since the last pass.
  if (tracking.active && (!wanted.active || wanted.target != tracking.target)) {
    tracking.active = false;
    if (mot_accepts_moves(report_.info.state)) tp_end_tracking(common_, tp_);
  }
  if (wanted.active && !tracking.active) {
    const bool error = tracking.error;
    tracking = wanted;
    tracking.error = error;
    report_.info.track.conveyors[tracking.conveyor].max_error = 0;
  }
  // Also after tracking has ended: moves towards the target may still have to be cut into points.
  const cnv_reading belt = cnv_get(tracking.conveyor).value_or(cnv_reading{});
  tracking.pos = cnv_cal_target_pos(tracking.conveyor, belt.count, tracking.offset, tracking.latch).value_or(0);
  tracking.speed = belt.speed;
}

void PathRunner::accept(const QueuedMove& move) {
  jogging_ = move.cmd.jog;
  if (move.cmd.until) report_.info.search = {};
  if (!move.continuous_jog) {
    queued_ = move.cmd;
  } else if (mot_accepts_moves(report_.info.state)) {
    jog_.emplace(move.cmd, jog_repeats_);
  }
}

void PathRunner::clear(const AxisValues& positions) {
  clear_move_info(tp_);
  vp_sync_joint_value(tp_.profile, positions);
  tp_.inputs.commanded = mot_unpack(common_, positions);
  stop_condition_.release(common_);
  queued_.reset();
  jog_.reset();
  failure_.reset();
  compensation_ = {};
  jog_expired_ = restoring_ = false;
}

bool PathRunner::has_motion() const { return tp_has_motion(tp_) || queued_ || jog_ || restoring_; }

void PathRunner::hand_over() {
  if (tp_.pending.id != 0) return;
  if (queued_) {
    tp_.pending = *std::exchange(queued_, std::nullopt);
    if (!tp_.pending.speed_lock) tp_.pending.speed_scale = vel_scale_;
  } else if (jog_ && tp_ready_for_move(tp_)) {
    tp_.pending = jog_->next_increment(vel_scale_);
  } else {
    return;
  }
  if (tp_.pending.type != mot_move_type::Egm) {
    first_guided_ = 0;
  } else if (first_guided_ == 0) {
    first_guided_ = tp_.pending.id;
  }
}

void PathRunner::plan() {
  const bool standing = report_.info.state == MOT_STATE_READY;
  if (restoring_ && standing && !queued_ && !tp_has_motion(tp_)) resume_backup();
  hand_over();
  stop_condition_.update(common_, tp_.until_state, report_.info);
  // A motion that was stopped just as it ended, and restored, has nothing left but its stop condition.
  if (standing && !tp_has_motion(tp_)) stop_condition_.path_ended(common_, tp_.until_state);
  tp_plan_cycle(common_, tp_);
  // A move that has nothing to do completes without the profile; a jog that a limit cuts to nothing stands on it.
  if (standing && !has_points()) {
    note_progress(tp_.profile.cur_info, false, 0);
    tp_tell_limit_reached(tp_);
  }
}

bool PathRunner::run(bool starting, PositionBlock& positions) {
  vp_state& profile = tp_.profile;
  const bool manual = tp_.inputs.manual;
  bool made = true;
  if (starting || (!profile.running() && has_points())) {
    made =
        vp_move_init(common_, profile, mot_pack(common_, tp_.inputs.commanded), manual, profile.head_pos, vel_scale_);
  } else if (profile.running()) {
    made = vp_move(common_, profile, manual);
  } else {
    vp_hold(profile);
    emit(Mode::Settle, positions);
    return true;
  }
  if (!made) {
    tp_.plan_error = true;
    tp_.move_err = mot_move_err::Internal;
    return false;
  }
  emit(Mode::Follow, positions);
  rest_cycles_ = 0;
  return true;
}

void PathRunner::brake(bool quick, PositionBlock& positions) {
  vp_state& profile = tp_.profile;
  jog_.reset();
  if (!is_moving()) {
    vp_hold(profile);
    emit(Mode::Brake, positions);
    return;
  }
  if (!quick && !vp_stop(common_, profile, tp_.inputs.manual)) {
    tp_.plan_error = quick = true;
    tp_.move_err = mot_move_err::Internal;
  }
  if (quick) vp_quick_stop(common_, profile);
  emit(Mode::Brake, positions);
  rest_cycles_ = 0;
}

void PathRunner::emit(Mode mode, PositionBlock& positions) {
  const vp_state& profile = tp_.profile;
  const LimitCheck limits = tp_.inputs.soft_limits ? LimitCheck::On : LimitCheck::Off;
  const double lag = mot_filter_get_move_delay() + common_.cfg.motion.servo_delay;
  const double cycle_end_delay = vp_get_move_delay(common_) + excess_delay();

  for (int k = 0; k < ECAT_SRV_INT_NUM; ++k) {
    const vp_step& step = profile.sub[k];
    positions[k] = compensation_.apply(common_, step, mode, queue_delay_ + (k + 1) * ECAT_COM_TIME + lag, limits);
    if (profile.running())
      note_progress(step, step.cnv_end.hold, cycle_end_delay - (ECAT_SRV_INT_NUM - 1 - k) * ECAT_COM_TIME);
  }
  // Once the path has ended, this also stands for later moves that had nothing to do.
  if (!profile.running()) note_progress(profile.cur_info, profile.cur.cnv_end.hold, cycle_end_delay);

  if (profile.running()) load_ = profile.cur.load;
  tp_.inputs.commanded = mot_unpack(common_, profile.cur.q);
  rest_cycles_ = compensation_.at_rest() ? rest_cycles_ + 1 : 0;
  if (has_settled()) tp_tell_limit_reached(tp_);
}

void PathRunner::note_progress(const vp_move_info& step, bool on_hold, double delay) {
  mot_move_progress& progress = report_.info.move;
  if (on_hold) {
    progress.fraction = 1;  // The rest on a conveyor target is the end of the move that led there.
  } else {
    progress = {step.move_id, step.move_tag, step.seg_frac, step.seg_dist,
                first_guided_ != 0 && step.move_id >= first_guided_};
  }
  outputs_.take_passed(tp_, progress, on_hold ? step.move_id : 0, delay);
}

/// By how much the drives' queues are deeper than the profile's delays assume, as they are after a late cycle.
double PathRunner::excess_delay() const {
  return std::max(0.0, queue_delay_ - ECAT_SRV_INT_BUFF_NUM * ECAT_SRV_LOOP_TIME);
}

int PathRunner::settling_cycles() const {
  return static_cast<int>((vp_get_move_delay_when_stop(common_) + excess_delay()) / ECAT_SRV_LOOP_TIME) + 1;
}

bool PathRunner::has_settled() const { return rest_cycles_ >= settling_cycles(); }

void PathRunner::path_ended(const AxisValues& positions) {
  tp_.inputs.commanded = mot_unpack(common_, positions);
  vp_sync_joint_value(tp_.profile, positions);
  compensation_ = {};
  stop_condition_.path_ended(common_, tp_.until_state);
  tp_motion_finished(tp_);
}

void PathRunner::interrupt(bool was_moving, const AxisValues& positions) {
  jog_.reset();
  stop_condition_.release(common_);
  mot_track_state& tracking = tp_.inputs.tracking;
  if (!was_moving || !(tracking.active || tp_.profile.cur.cnv_end.sync || compensation_.active())) return;

  // The belt has run on, so the rest of the path leads nowhere.
  if (compensation_.failed()) mot_log(MotMsg::TrackingErrorTooLarge);
  const mot_error_code cause = take_failure().value_or(mot_error_code::Tracking);
  mot_log(MotMsg::StoppedWhileTracking);
  tracking.error = true;
  clear(positions);
  failure_ = cause;
}

bool PathRunner::has_failed() const { return tp_error_is_due(tp_) || compensation_.failed(); }

std::optional<mot_error_code> PathRunner::take_failure() {
  if (!tp_error_is_due(tp_)) return std::exchange(failure_, std::nullopt);
  move_error_log(tp_.move_err);
  const mot_error_code code = system_error_of(tp_);
  // The move that failed stays. Should the motion be restored, it is tried again and never skipped.
  tp_.plan_error = false;
  tp_.move_err = mot_move_err::None;
  return code;
}

void PathRunner::take_backup(const AxisValues& positions) {
  // An interrupted approach leaves the backup that it was heading for.
  if (!restoring_) {
    const bool with_motion = has_motion() || tp_.until_state.armed;
    report_.backup = {.valid = true,
                      .number = with_motion ? kBackupWithMotion : kBackupOfPosition,
                      .joints = with_motion ? tp_.inputs.commanded : mot_unpack(common_, positions),
                      .load = load_};
    if (with_motion) backup_tp_ = tp_;
    backup_queued_ = queued_;
  }
  clear(positions);
}

void PathRunner::discard_backup() {
  report_.backup = {};
  restoring_ = false;
}

void PathRunner::restore() {
  const mot_backup_info& backup = report_.backup;
  if (!backup.valid || has_motion()) return;
  if (backup.number == kBackupOfPosition) return discard_backup();

  mot_move_cmd& approach = queued_.emplace();
  approach.id = increase_move_id();
  approach.tag = backup_tp_.profile.cur_info.move_tag;
  approach.ext_absent = approach.base_absent = false;
  approach.target = backup.joints;
  approach.speed = kApproachSpeed;
  approach.load = backup.load;
  jogging_ = false;
  restoring_ = true;
}

void PathRunner::resume_backup() {
  const tp_inputs inputs = tp_.inputs;
  tp_ = backup_tp_;
  tp_.inputs = inputs;
  tp_set_vel_scale(tp_, vel_scale_);
  queued_ = backup_queued_;
  load_ = report_.backup.load;
  // The approach has a later identifier than the restored moves, and must not count as their end.
  const vp_move_info& resumed = tp_.profile.cur_info;
  report_.info.move = {resumed.move_id, resumed.move_tag, resumed.seg_frac, resumed.seg_dist};
  discard_backup();
}

void PathRunner::report_tracking() {
  const mot_track_state& tracking = tp_.inputs.tracking;
  const vp_cnv_step& link = tp_.profile.cur.cnv_end;
  mot_track_info& track = report_.info.track;
  track.active = tracking.active;
  track.error = tracking.error;
  track.conveyor = tracking.conveyor;
  track.compensating = compensation_.active();
  for (int i = 0; i < kConveyors; ++i) {
    mot_cnv_info& conveyor = track.conveyors[i];
    conveyor.track_pos = tracking.active && tracking.conveyor == i ? tracking.pos : 0;
    conveyor.synchronous = link.sync && link.target.conveyor == i;
    if (conveyor.synchronous) conveyor.max_error = std::max(conveyor.max_error, compensation_.lag());
  }
  report_.tracked_target = tracking.target;
}

void PathRunner::finish_pass() {
  outputs_.update();
  report_tracking();

  mot_motion_info& info = report_.info;
  idle_cycles_ = has_motion() ? 0 : std::min(idle_cycles_ + 1, kLongIdle);
  const bool rests_on_target =
      info.state == MOT_STATE_MOVE && tp_.profile.cur.cnv_end.hold && idle_cycles_ >= settling_cycles();
  const bool under_way = info.state >= MOT_STATE_MOVE && info.state <= MOT_STATE_EMERGSTOP && !rests_on_target;
  const bool active = mot_accepts_moves(info.state);
  info.busy = under_way || (active && has_motion());
  info.has_backup = report_.backup.valid;

  report_.move_waiting = queued_ || restoring_;
  report_.move_unplanned = active && (report_.move_waiting || tp_.pending.id != 0);
  report_.wants_move = active && tp_ready_for_move(tp_);
  report_.running_jog = jog_ ? jog_->id() : 0;

  const vp_state& profile = tp_.profile;
  report_.debug = {profile.points.count(),
                   saturate<std::int32_t>(profile.points_time / ECAT_COM_TIME),
                   static_cast<std::int32_t>(profile.rev_curve.size()),
                   static_cast<std::int32_t>(profile.plan.size()),
                   tp_.zone_wait,
                   tp_.plan_error,
                   static_cast<std::int32_t>(tp_.move_err)};
}

}  // namespace tesmar
