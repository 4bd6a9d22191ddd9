#include "controller/motion/planner/dispatch.h"

#include <algorithm>

#include "controller/motion/move_id.h"
#include "controller/motion/planner/conveyor_offset.h"
#include "controller/motion/planner/move_planners.h"
#include "controller/motion/planner/plan_steps.h"
#include "controller/motion/planner/planner.h"
#include "controller/motion/planner/segment_path.h"
#include "controller/motion/profile/point_queue.h"
#include "controller/motion/profile/profile.h"

namespace tesmar {
namespace {

bool is_door(const mot_move_cmd& cmd) {
  return cmd.type == mot_move_type::DoorJoint || cmd.type == mot_move_type::DoorPoint;
}

void fail(tp_state& state, MotMsg message) {
  mot_log(message);
  state.plan_error = true;
}

PlanResult run_planner(const mot_common& common, tp_state& state, mot_move_cmd& cmd) {
  using enum mot_move_type;
  switch (cmd.type) {
    case Coord: return MotionMoveCoord(common, state, cmd);
    case Joint: return MotionMoveJoint(common, state, cmd);
    case Point: return MotionMovePoint(common, state, cmd);
    case Linear: return MotionMoveLinear(common, state, cmd);
    case Circ: return MotionMoveCirc(common, state, cmd);
    case Circ2: return MotionMoveCirc2(common, state, cmd);
    case Rot: return MotionMoveRot(common, state, cmd);
    case IncCoord:
    case IncJoint:
    case IncLinear:
    case IncRot: return MotionMoveIncrement(common, state, cmd);
    case Search: return MotionSearchLinear(common, state, cmd);
    case SearchReturn: return MotionSearchReturn(common, state, cmd);
    case SrvTrackTcp: return MotionSrvTrackTcp(common, state, cmd);
    case DoorJoint:
    case DoorPoint: return MotionMoveDoor(common, state, cmd);
    case Spline: return MotionMoveSpline(common, state, cmd);
    default: return PlanResult::NothingToMove;
  }
}

/// How far the flange's path runs past the place where the stop condition fired.
double overshoot(const mot_common& common, const tp_state& state) {
  const auto flange = [&](const MATH64_Col& joints) { return rob_fwd_kine(common.robot, {}, joints).pos; };
  return distance(flange(end_of_points(state).robot), flange(state.until_state.trigger_joints));
}

/// Cuts the move short whose stop condition has fired, and plans the way back if it asks for one.
void end_on_condition(const mot_common& common, tp_state& state) {
  mot_move_cmd& cmd = state.until_state.cmd;
  const mot_search_data& search = cmd.until_data;
  const bool returns = !state.plan_error && search.return_enable && search.return_length > 0 && search.return_speed > 0;

  vp_pause_move(common, state.profile, returns ? vp_point_kind::Reverse : vp_point_kind::Stop);
  state.slots = {};
  state.push_pos = 0;
  state.until_state.armed = false;
  if (state.pending.id == cmd.id) state.pending = {};  // The remaining stages of a door move.
  if (!returns) return;

  cmd.type = mot_move_type::SearchReturn;
  cmd.id = increase_move_id();
  cmd.overshoot = overshoot(common, state);
  if (run_planner(common, state, cmd) == PlanResult::Refused) state.plan_error = true;
}

/// Without a blend, tracking is taken up and left only from rest: the compensation has to be settled first.
bool waits_for_conveyor(const tp_state& state) {
  const tp_slots& slots = state.slots;
  const PointRing& points = state.profile.points;
  const mot_track_state& tracking = state.inputs.tracking;
  if (slots.holds()) return !points.empty() && !points.front().cnv_end.hold;
  if (slots.last() != &slots.previous || slots.previous.blends_out()) return false;
  return tracking.active ? !follows_tracked_target(slots.previous.cnv, tracking) : slots.previous.cnv.sync;
}

/// Makes the end of the last segment final, for the next move to start there.
bool settle_last_segment(const mot_common& common, tp_state& state) {
  if (state.slots.holds()) {
    cnv_remove_sync_seg(common, state);
    return true;
  }
  tp_seg_data* last = state.slots.last();
  if (!last || resolve_end_joints(common, *last)) return true;
  if (state.move_err == mot_move_err::None) mot_log(MotMsg::TargetUnreachable);
  state.plan_error = true;
  return false;
}

/// Lets a move that has no segment complete with whatever is queued before it.
void complete_with_queued_motion(tp_state& state, mot_move_id id, std::int64_t tag) {
  if (tp_seg_data& current = state.slots.current; current.in_use()) {
    current.done_id = id;
    current.done_tag = tag;
  } else if (!state.profile.points.empty()) {
    vp_set_last_point_id(state.profile, id, tag);
  } else {
    vp_set_cur_step_info(state.profile, {id, tag, 1});
  }
}

void add_path_event(tp_state& state, const mot_move_cmd& cmd, mot_move_id id, double seg_pos) {
  if (!cmd.event || cmd.skip_event) return;
  const auto entry = std::ranges::find_if(state.dout_events, [](const auto& event) { return !event; });
  if (entry == state.dout_events.end()) return fail(state, MotMsg::EventListFull);
  *entry = {cmd.event->output, id, seg_pos};
}

void take_guided_targets(tp_state& state) {
  if (state.slots.current.in_use()) return;
  const mot_move_cmd& cmd = state.pending;
  state.egm_batch = {cmd.id, cmd.tag, cmd.load, cmd.egm_targets, cmd.egm_mode};
  state.slots = {};  // The next move starts where the targets end.
  state.pending = {};
}

void plan_pending_move(const mot_common& common, tp_state& state) {
  mot_move_cmd& cmd = state.pending;
  const mot_move_id id = cmd.id + cmd.door_stage;
  const bool was_holding = state.slots.holds();
  if (!settle_last_segment(common, state)) return;
  tp_forget_cut_jog(state, cmd);
  if (cmd.type == mot_move_type::Egm) return take_guided_targets(state);

  switch (run_planner(common, state, cmd)) {
    case PlanResult::Refused: state.plan_error = true; return;
    case PlanResult::NothingToMove:
      if (cmd.until) fail(state, MotMsg::UntilWithoutLength);
      if (was_holding && cnv_restore_sync_seg(state)) {
        add_path_event(state, cmd, state.slots.current.id, 0);
      } else {
        complete_with_queued_motion(state, id, cmd.tag);
        add_path_event(state, cmd, id, 0);
      }
      break;
    case PlanResult::Planned: {
      const tp_seg_data& segment = state.slots.next.in_use() ? state.slots.next : state.slots.current;
      if (segment.until) state.until_state = {.armed = true, .segment = id, .cmd = cmd};
      add_path_event(state, cmd, id, get_io_data_seg_pos(state.inputs.manual, segment));
    }
  }
  if (!is_door(cmd) || cmd.door_stage >= kDoorStages) cmd = {};
}

}  // namespace

void interplate_move_cmd(const mot_common& common, tp_state& state) {
  if (state.until_state.armed) {
    if (state.until_state.fired) end_on_condition(common, state);
    return;
  }
  if (state.plan_error) return;
  if (state.pending.id <= 0) return cnv_add_sync_seg(state);
  if (state.egm_batch || state.slots.next.in_use() || waits_for_conveyor(state)) return;
  plan_pending_move(common, state);
}

}  // namespace tesmar
