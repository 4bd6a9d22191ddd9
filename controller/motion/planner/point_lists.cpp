#include "controller/motion/planner/point_lists.h"

#include <algorithm>

#include "controller/core/system_info.h"
#include "controller/motion/planner/conveyor_offset.h"
#include "controller/motion/planner/plan_steps.h"
#include "controller/motion/planner/point_builder.h"
#include "controller/motion/planner/weave.h"
#include "controller/motion/profile/point_limits.h"
#include "controller/motion/profile/point_queue.h"

namespace tesmar {
namespace {

using enum mot_move_err;

constexpr int kPointsPerCycle = 5;

/// A point with a weave hold in it becomes three.
constexpr int kMostPiecesOfPoint = 3;

/// No point covers more of its segment than this, nor more than a fifth of a blend or of what lies between the blends.
constexpr double kLongestStep = 0.1;
constexpr int kPointsPerPart = 5;

/// Near a singularity a small step of the tool swings the joints far, and a cubic would not keep the tool on its path.
/// A point of more than this joint-space length is made again over a shorter range.
constexpr double kLongestPoint = 0.06;
constexpr int kMostShortenings = 3;

/// A step that would leave less than half a step before a boundary goes all the way to it.
constexpr double kSnapReach = 1.5;

/// A hold nearer than this share of a point to one of its ends is taken at that end.
constexpr double kHoldSnap = 0.01;

constexpr int kZoneWaitInUs = 100000;

/// The range of the share of the axis speeds that a tracked path may use; the rest is for the compensation.
constexpr double kLeastTrackingShare = 0.5;
constexpr double kMostTrackingShare = 0.9;

/// The newest point, if the motion runs on from it.
const vp_point* running_tail(const tp_state& state) {
  const PointRing& points = state.profile.points;
  return !points.empty() && points.back().kind == vp_point_kind::Continue ? &points.back() : nullptr;
}

/// Whether the next point is the first of a segment that meets the one before without a blend.
bool at_plain_junction(const tp_state& state) { return state.push_pos <= 0 && !state.slots.current.blends_in(); }

const vp_point* point_leading_in(const tp_state& state) {
  const PointRing& points = state.profile.points;
  if (!at_plain_junction(state)) return running_tail(state);
  return state.slots.current.same_dir && !points.empty() && points.back().moves() ? &points.back() : nullptr;
}

void link_to_conveyor(const mot_common& common, const tp_slots& slots, const ConveyorSpan& span, vp_point& point) {
  if (slots.previous.in_use() && slots.previous.cnv.sync) {
    point.cnv_start = slots.previous.cnv;
    point.cnv_start_pos = slots.previous.cnv.end_offset;
  }
  if (const tp_seg_conveyor& cnv = slots.current.cnv; cnv.sync) {
    point.cnv_end = cnv;
    point.cnv_from = cnv.frozen ? cnv.offset_at(point.t0) : span.from;
    point.cnv_to = cnv.frozen ? cnv.offset_at(point.t1) : span.to;
  }
  if (point.cnv_start.sync || point.cnv_end.sync) {
    const double share = std::clamp(common.cfg.motion.com_joint_vel_ratio, kLeastTrackingShare, kMostTrackingShare);
    point.raw_limits.v_joint *= share;
    point.raw_limits.v_joint_man *= share;
  }
}

/// A point of the current segment, ready to be queued.
mot_move_err make_point(const mot_common& common, const tp_state& state, const PointRange& range,
                        const vp_point* previous, vp_point& point) {
  point = {};
  if (const auto error = PushSegmentToList_int(common, state, range, previous, point); error != None) return error;
  const tp_seg_data& segment = state.slots.current;
  link_to_conveyor(common, state.slots, range.conveyor, point);
  vp_update_point_limit(point, segment.speed_scale, segment.acc_scale);
  if (segment.kind != tp_seg_kind::Hold) update_point_s_time(state.inputs.manual, point);
  return check_point_trq_with_grav(common, point);
}

bool push(tp_state& state, const vp_point& point) {
  return point.moves() ? vp_push_points(state.profile, point) : vp_push_points_no_move(state.profile, point);
}

/// The same for a point that begins where the current segment has come to.
bool push_in_segment(tp_state& state, const vp_point& point) {
  if (point.moves() && at_plain_junction(state)) {
    if (state.slots.current.reversed) return vp_push_points_inv_dir(state.profile, point);
    if (state.slots.current.same_dir) return vp_push_points_same_dir(state.profile, point);
    vp_set_last_point_stop(state.profile);
  }
  return push(state, point);
}

bool push_with_hold(const mot_common& common, tp_state& state, const vp_point& point, const WeaveHold& hold) {
  const double share = (hold.t - point.t0) / (point.t1 - point.t0);
  const double place = share < kHoldSnap ? 0 : share > 1 - kHoldSnap ? point.len : share * point.len;
  if (place > 0 && !push_in_segment(state, vp_get_point_by_point(common, point, 0, place))) return false;

  vp_point standing = vp_get_point_by_point(common, point, place, 0);
  standing.time = hold.duration;
  if (!push(state, standing)) return false;
  return place >= point.len || push(state, vp_get_point_by_point(common, point, place, point.len));
}

/// The parameter range of the next point, and the time that the segment's mean speed gives it.
PointRange next_range(const tp_state& state, double step_time) {
  const tp_seg_data& segment = state.slots.current;
  const double from = state.push_pos;
  const double part_start = from < segment.blend_in    ? 0
                            : from < segment.blend_out ? segment.blend_in
                                                       : segment.blend_out;
  const double part_end = from < segment.blend_in ? segment.blend_in : from < segment.blend_out ? segment.blend_out : 1;
  if (from <= 0 && segment.blends_in()) step_time /= 2;

  const double whole_time = segment.run_time(state.inputs.manual);
  const double step = std::min({step_time / whole_time, kLongestStep, (part_end - part_start) / kPointsPerPart});
  const double to = from + kSnapReach * step >= part_end ? part_end : from + step;
  return {from, to, (to - from) * whole_time};
}

/// The next point of the current segment, for `range` or for as much of it as one point can follow.
mot_move_err cut_point(const mot_common& common, tp_state& state, PointRange& range, vp_point& point) {
  const tp_seg_conveyor& cnv = state.slots.current.cnv;
  const bool advances = offset_advances_at(state.slots, (range.t0 + range.t1) / 2);
  for (int shortenings = 0;; ++shortenings) {
    range.conveyor = advances ? ConveyorSpan{state.cnv_trak_pos, state.cnv_trak_pos}
                              : ConveyorSpan{cnv.offset_at(range.t0), cnv.offset_at(range.t1)};
    const auto error = make_point(common, state, range, advances ? nullptr : point_leading_in(state), point);
    if (error != None) return error;
    if (point.len <= kLongestPoint || shortenings == kMostShortenings) break;
    range.t1 = std::lerp(range.t0, range.t1, kLongestPoint / (2 * point.len));
  }
  if (!advances) return None;

  // That was a trial on a belt at rest. The conveyor travels for as long as it takes.
  range.duration = point.time;
  range.conveyor = advance_conveyor_offset(common, state, range.t0, range.t1, range.duration);
  const auto error = make_point(common, state, range, point_leading_in(state), point);
  if (error == None) state.cnv_trak_pos = range.conveyor.to;
  return error;
}

void wait_for_next_move(tp_state& state) {
  state.zone_wait = kZoneWaitInUs / ECAT_SRV_LOOP_TIME_IN_US + 1;
  state.slots.current.wait_next = true;
}

/// Counts the wait at a zone down. When the next move fails to come in time, the segment ends at rest instead.
bool still_waits_at_zone(tp_state& state) {
  if (state.zone_wait <= 0) return false;
  tp_seg_data& segment = state.slots.current;
  if (!state.slots.next.in_use()) {
    const vp_state& profile = state.profile;
    const bool time_is_up = state.zone_wait == 1 && profile.rev_covered(profile.points.tail());
    state.zone_wait = std::max(state.zone_wait - 1, 1);
    if (!time_is_up && profile.points.count() >= 2) return true;
    segment.zone = segment.zone_distance = 0;
    segment.blend_out = 1;
  }
  state.zone_wait = 0;
  segment.wait_next = false;
  return false;
}

/// Whether a point up to `t` would begin to fade a weave that the next move may carry on.
bool fades_before_next_move(const tp_slots& slots, double t) {
  const tp_seg_data& segment = slots.current;
  return !slots.next.in_use() && segment.weave.active() && segment.blends_out() &&
         segment.weave.ramp_out < std::min(segment.blend_out, t);
}

void finish_segment(tp_state& state) {
  tp_seg_data& segment = state.slots.current;
  if (segment.done_id != 0) vp_set_last_point_id(state.profile, segment.done_id, segment.done_tag);
  if (!segment.blends_out()) {
    if (segment.cnv.sync && !follows_tracked_target(segment.cnv, state.inputs.tracking)) {
      vp_set_cnv_com_frozen(state.profile, kFreezeFraction);
    }
    segment.end = end_of_points(state);
  }
  state.slots.advance();
  state.push_pos = 0;
}

mot_move_err PushSegmentToList(const mot_common& common, tp_state& state, double step_time) {
  tp_seg_data& segment = state.slots.current;
  if (!segment.in_use() || still_waits_at_zone(state)) return None;

  for (int i = 0; i < kPointsPerCycle && vp_push_point_ready(state.profile, kMostPiecesOfPoint); ++i) {
    PointRange range = next_range(state, step_time);
    if (fades_before_next_move(state.slots, range.t1)) {
      wait_for_next_move(state);
      break;
    }
    vp_point point;
    if (const auto error = cut_point(common, state, range, point); error != None) return error;
    const auto hold = point.moves() ? weave_hold_between(segment.weave, range.t0, range.t1) : std::nullopt;
    if (!(hold ? push_with_hold(common, state, point, *hold) : push_in_segment(state, point))) return PointRefused;

    segment.ref = point.end;
    state.push_pos = range.t1;
    if (state.push_pos >= 1) {
      finish_segment(state);
      break;
    }
    if (state.push_pos == segment.blend_out && !state.slots.next.in_use()) {
      wait_for_next_move(state);
      break;
    }
  }
  return None;
}

mot_move_err PushSegmentToList_sync(const mot_common& common, tp_state& state, double step_time) {
  tp_slots& slots = state.slots;
  for (int i = 0; i < kPointsPerCycle && vp_push_point_ready(state.profile, 1); ++i) {
    const PointRange range{0, 1, step_time, advance_conveyor_offset(common, state, 0, 1, step_time)};
    vp_point point;
    if (const auto error = make_point(common, state, range, running_tail(state), point); error != None) return error;
    point.cnv_start_pos = range.conveyor.from;
    if (!push(state, point)) return PointRefused;

    state.cnv_trak_pos = range.conveyor.to;
    rest_at(slots.current, point.end, state.cnv_trak_pos);
    slots.previous = slots.current;
  }
  return None;
}

mot_move_err PushSegmentToList_egm(const mot_common& common, tp_state& state) {
  while (state.egm_batch && vp_push_point_ready(state.profile, 1)) {
    vp_point point;
    if (const auto error = build_guided_point(common, state, running_tail(state), point); error != None) return error;
    vp_update_point_limit(point, 1, 1);
    update_point_s_time(state.inputs.manual, point);
    if (const auto error = check_point_trq_with_grav(common, point); error != None) return error;
    if (!push(state, point)) return PointRefused;
    if (++state.egm_batch->next == std::ssize(state.egm_batch->targets)) state.egm_batch.reset();
  }
  return None;
}

}  // namespace

bool int_segment_to_point(const mot_common& common, tp_state& state, double step_time) {
  const mot_move_err error = state.egm_batch       ? PushSegmentToList_egm(common, state)
                             : state.slots.holds() ? PushSegmentToList_sync(common, state, step_time)
                                                   : PushSegmentToList(common, state, step_time);
  if (error != None) state.move_err = error;
  return error == None;
}

}  // namespace tesmar
