// What the interpreter asks of the arc machine: its events and the welding instructions.
#include <utility>

#include "controller/core/units.h"
#include "controller/motion/interface/mot.h"
#include "controller/packages/welding/arc_machine.h"
#include "controller/packages/welding/aw_shared_data.h"

namespace tesmar {
namespace {

using enum aw_arc_state;

mot_weave_data aw_copy_weavedata(const rpc_aw_weavedata_t& set) {
  const bool known = set.type >= aw_weave_type::Sine && set.type <= aw_weave_type::LShape;
  // Scaled in single precision, as the set is kept, so that a value on a limit of the planner stays there.
  const auto milli = [](float value) { return value / 1000; };
  return {.weave_type = known ? static_cast<mot_weave_type>(set.type) : mot_weave_type::None,
          .hold_mode = set.stay_type != aw_stay_type::Static,
          .tool_coord = set.coord == aw_weave_coord::Tool,
          .frequency = set.freq,
          .amplitude_in_Y = milli(set.amp),
          .radius_in_X = milli(set.r),
          .left_hold_time_in_s = milli(set.dwell_left),
          .right_hold_time_in_s = milli(set.dwell_right),
          .rot_on_X = from_degrees(set.evt),
          .rot_on_Z = from_degrees(set.az),
          .lift_in_Z = milli(set.cb),
          .angle_for_L = from_degrees(set.al)};
}

}  // namespace

void ArcMachine::aw_reset() {
  if (process_state_ != Idle) extinguish();
  enter(Idle);
  stepping_ = false;
  weave_index_.reset();
  progress_ = {};
  seam_.clear();
}

void ArcMachine::aw_cb_start() {
  progress_.path_replaces_motion = false;
  if (seam_under_way()) {
    progress_.failed_ignitions = 0;
    progress_.restarting = true;
    enter(RestartBackward);
  } else if (process_state_ != Idle) {
    enter(Finished);
  }
}

// The arc burns on while the robot slows down, so that the weld reaches the place where it stops.
void ArcMachine::aw_cb_pre_pause() {
  paused_state_ = state_;
  if (process_state_ != Idle) enter(Paused);
}

void ArcMachine::aw_cb_pause() {
  stepping_ = false;
  arcon_requested_ = false;
  progress_.failed_ignitions = 0;
  if (paused_state_ != Idle) extinguish();
  if (state_ == Paused && (paused_state_ == RestartForward || paused_state_ == Welding)) build_restart_path();
  if (std::exchange(progress_.path_replaces_motion, false)) mot_backup(mot_backup_mode::Discard, mot_wait::No);
}

InsResult ArcMachine::aw_ins_arcon(int weld_index) {
  has_seen_arcon_ = true;
  if (state_ == Error) return InsResult::Failed;
  if (!motion_is_done()) return InsResult::Again;
  if (progress_.seam_open) {
    kAwMessages.error(AwMsg::ArconDuplicated);
    return InsResult::Failed;
  }
  if (!std::exchange(arcon_requested_, true)) {
    weld_data_ = aw_get_welddata(weld_index);
    aw_ignite();
  }
  if (state_ < Welding) return InsResult::Again;
  arcon_requested_ = arcoff_requested_ = false;
  progress_.seam_open = true;
  return InsResult::Done;
}

InsResult ArcMachine::aw_ins_arcoff() {
  if (!has_seen_arcon_) {
    kAwMessages.error(AwMsg::ArcoffWithoutArcon);
    return InsResult::Failed;
  }
  if (const InsResult ready = aw_is_ready_for_next_ins(); ready != InsResult::Done) return ready;
  if (!motion_is_done()) return InsResult::Again;
  if (!std::exchange(arcoff_requested_, true)) {
    if (seam_under_way()) enter(Crater);
    return InsResult::Again;
  }
  if (state_ != Finished && state_ != Idle) return InsResult::Again;
  arcoff_requested_ = progress_.seam_open = false;
  return InsResult::Done;
}

InsResult ArcMachine::aw_is_ready_for_next_ins() const {
  return state_ != Error && progress_.restarting ? InsResult::Again : unless_failed();
}

InsResult ArcMachine::aw_ins_arcset(float current, float voltage) {
  if (state_ == Error) return InsResult::Failed;
  weld_data_.weld.A = current;
  weld_data_.weld.V = voltage;
  progress_.pending.set = weld_data_.weld;
  return InsResult::Done;
}

InsResult ArcMachine::aw_ins_arcjob(int job) {
  if (state_ != Error) weld_data_.weld.prog = job;
  return aw_ins_arcset(weld_data_.weld.A, weld_data_.weld.V);
}

InsResult ArcMachine::aw_ins_arccts(const ArcRamp& ramp) {
  if (state_ != Error) progress_.pending.start_ramp = ramp;
  return unless_failed();
}

InsResult ArcMachine::aw_ins_arccte(const ArcRamp& ramp) {
  if (state_ != Error) progress_.pending.end_ramp = ramp;
  return unless_failed();
}

mot_move_id ArcMachine::aw_ins_move(WeldMove move) {
  // Queued now, the move would overtake those of the restart path.
  if (state_ == Error) return kMoveWrongState;
  if (progress_.restarting) return kMoveBusy;

  if (!move.is_joint_move()) {
    move.params.addin.speed_lock = true;
    if (weave_index_) move.params.addin.weave = aw_copy_weavedata(aw_get_weavedata(*weave_index_));
  }
  const mot_move_id id = move.queue();
  if (id <= 0) return id;

  ArcChanges changes = std::exchange(progress_.pending, {});
  if (changes.set) changes.set = weld_data_.weld;  // An ARCON since ARCSET has brought its own.
  seam_.record({id, move, changes}, mot_get_motion_info().joints);
  return id;
}

}  // namespace tesmar
