#include "controller/motion/planner/conveyor_offset.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "controller/core/system_info.h"
#include "controller/motion/mot_messages.h"
#include "controller/motion/move_id.h"
#include "controller/motion/planner/blend.h"
#include "controller/motion/planner/frames.h"
#include "controller/motion/profile/filter.h"
#include "controller/motion/profile/point_queue.h"
#include "controller/motion/profile/profile.h"

namespace tesmar {
namespace {

constexpr double kTopOffsetSpeed = 1;  ///< m/s.

// An error of more than two steps of conveyor travel is worked off by a tenth per step, at most half a step at a time.
constexpr double kErrorDeadBand = 2;
constexpr double kErrorGain = 0.1;
constexpr double kLargestCorrection = 0.5;

vp_cnv_target target_of(const mot_track_state& tracking) {
  return {tracking.conveyor, tracking.target, tracking.latch, tracking.offset};
}

std::optional<MotMsg> conveyor_refusal(const tp_state& state, const mot_move_cmd& cmd) {
  const mot_track_state& tracking = state.inputs.tracking;
  const tp_seg_data& current = state.slots.current;
  if (cmd.conveyor.id < 0 || cmd.conveyor.id >= kConveyors) return MotMsg::InvalidConveyor;
  if (!tracking.active || tracking.conveyor != cmd.conveyor.id) return MotMsg::TrackingNotActive;
  if (cmd.until) return MotMsg::TrackingWithUntil;
  if (cmd.frames.path_type != mot_path_type_enum::World) return MotMsg::TrackingPathType;
  if (current.blends_out() && current.blend_out > state.push_pos) return MotMsg::TrackingInsideZone;
  if (cmd.conveyor.mode == mot_cnv_mode::Track && tracking.error) return MotMsg::TrackingInError;
  if (cmd.weave.weave_type != mot_weave_type::None) return MotMsg::WeaveWithTracking;
  return std::nullopt;
}

/// Where the tracked target will be when the motors have been through all queued points, and `later` seconds more.
double cnv_get_data_with_time(const mot_common& common, const tp_state& state, double later) {
  const mot_track_state& tracking = state.inputs.tracking;
  return tracking.pos + (state.profile.points_time + vp_get_move_delay(common) + later) * tracking.speed;
}

/// The offset with which the queued path ends, if it ends on that target.
std::optional<double> running_offset(const tp_state& state, const vp_cnv_target& target) {
  const tp_seg_data* last = state.slots.last();
  const PointRing& points = state.profile.points;
  if (last && last->cnv.follows(target)) return state.cnv_trak_pos;
  if (!points.empty() && points.back().cnv_end.follows(target)) return points.back().cnv_to;
  return std::nullopt;
}

/// How far the offset should advance over `duration`.
double cnv_get_seg_delta_pos(const mot_common& common, const tp_state& state, double duration) {
  const double travel = duration * state.inputs.tracking.speed;
  const double error = cnv_get_data_with_time(common, state, duration) - state.cnv_trak_pos - travel;
  const double excess = std::max(std::abs(error) - kErrorDeadBand * std::abs(travel), 0.0);
  const double correction = std::min(kErrorGain * excess, kLargestCorrection * std::abs(travel));

  const double top_speed =
      state.inputs.manual ? std::min(common.cfg.motion.cart_vel_linear, kTopOffsetSpeed) : kTopOffsetSpeed;
  return std::clamp(travel + std::copysign(correction, error), -top_speed * duration, top_speed * duration);
}

/// `step` averaged with the rates of the steps before it.
double cnv_delta_pos_set(std::optional<tp_cnv_rates>& filter, double step, double duration) {
  if (duration <= 0) return 0;
  if (!filter) filter.emplace().fill(step / duration);
  tp_cnv_rates& rates = *filter;
  std::shift_left(rates.begin(), rates.end(), 1);
  rates.back() = step / duration;
  return std::accumulate(rates.begin(), rates.end(), 0.0) * duration / std::tuple_size_v<tp_cnv_rates>;
}

/// Lays the line of a segment's offsets through those at `t0` and `t1`.
void update_seg_cnv_start_end(tp_seg_conveyor& cnv, double t0, double t1, const ConveyorSpan& span) {
  const double rate = t1 > t0 ? (span.to - span.from) / (t1 - t0) : 0;
  cnv.start_offset = span.to - rate * t1;
  cnv.end_offset = span.to + rate * (1 - t1);
}

}  // namespace

bool follows_tracked_target(const vp_cnv_link& link, const mot_track_state& tracking) {
  return tracking.active && link.follows(target_of(tracking));
}

bool accept_conveyor_options(const tp_state& state, const mot_move_cmd& cmd) {
  const auto refusal = conveyor_refusal(state, cmd);
  if (refusal) mot_log(*refusal);
  return !refusal;
}

double conveyor_shift(const tp_state& state, const mot_move_cmd& cmd) {
  switch (cmd.conveyor.mode) {
    case mot_cnv_mode::Correct: return state.inputs.tracking.pos - cmd.conveyor.latch_pos;
    case mot_cnv_mode::Track: return -cmd.conveyor.latch_pos;
    default: return 0;
  }
}

void start_tracking(const mot_common& common, const tp_state& state, tp_seg_data& segment) {
  const vp_cnv_target target = target_of(state.inputs.tracking);
  const double offset = running_offset(state, target).value_or(cnv_get_data_with_time(common, state, 0));
  segment.cnv = {{.sync = true, .target = target}, offset, offset};

  const tp_seg_data* last = state.slots.last();
  if (last && last->cnv.follows(target) && same_frames(last->frames, segment.frames)) {
    segment.start_frame = last->end_frame;
  } else {
    segment.start_frame.pos.x -= offset;
  }
}

void update_seg_cnv_info(tp_state& state, const tp_seg_data& segment) {
  if (!segment.cnv.sync || !running_offset(state, segment.cnv.target)) state.cnv_filter.reset();
  state.cnv_trak_pos = segment.cnv.start_offset;
  tp_seg_data* last = state.slots.last();
  if (last && last->cnv.sync && !last->cnv.shares_target(segment.cnv)) last->cnv.frozen = true;
}

bool offset_advances_at(const tp_slots& slots, double t) {
  const auto blend = blend_at(slots, t);
  const tp_seg_conveyor& cnv = blend ? blend->later.cnv : slots.current.cnv;
  return cnv.sync && !cnv.frozen;
}

ConveyorSpan advance_conveyor_offset(const mot_common& common, tp_state& state, double t0, double t1, double duration) {
  tp_slots& slots = state.slots;
  const auto blend = blend_at(slots, (t0 + t1) / 2);
  const bool blends_out = blend && &blend->later == &slots.next;
  tp_seg_data& segment = blends_out ? slots.next : slots.current;

  // Coming from elsewhere, the offset takes up the conveyor's speed over the blend.
  const double share = blend && !blend->earlier.cnv.shares_target(segment.cnv) ? square(blend->progress / 2) : 1;
  const bool tracked = follows_tracked_target(segment.cnv, state.inputs.tracking);
  const double step = tracked ? cnv_get_seg_delta_pos(common, state, share * duration) : 0;
  const ConveyorSpan span{state.cnv_trak_pos, state.cnv_trak_pos + cnv_delta_pos_set(state.cnv_filter, step, duration)};

  const auto own_t = [&](double t) {
    const auto place = blend_at(slots, t);
    return place ? place->later_t() : blends_out ? 0 : t;
  };
  update_seg_cnv_start_end(segment.cnv, own_t(t0), own_t(t1), span);
  return span;
}

void rest_at(tp_seg_data& hold, const mot_joints& joints, double offset) {
  hold.start = hold.end = hold.ref = joints;
  hold.cnv.start_offset = hold.cnv.end_offset = offset;
}

void cnv_add_sync_seg(tp_state& state) {
  const tp_seg_data& last = state.slots.previous;
  if (state.egm_batch || state.slots.last() != &last || !follows_tracked_target(last.cnv, state.inputs.tracking))
    return;
  if (state.profile.total_time > 2 * ECAT_SRV_LOOP_TIME) return;

  tp_seg_data& hold = state.slots.current = {.id = increase_move_id(), .kind = tp_seg_kind::Hold};
  hold.frames = last.frames;
  hold.joint_cfg = last.joint_cfg;
  hold.start_frame = hold.end_frame = last.end_frame;
  hold.speed_scale = last.speed_scale;
  hold.acc_scale = last.acc_scale;
  hold.load = last.load;
  hold.cnv = {{.sync = true, .hold = true, .target = last.cnv.target}};
  rest_at(hold, last.end, last.cnv.end_offset);
  state.push_pos = 0;
  state.cnv_trak_pos = last.cnv.end_offset;
}

void cnv_remove_sync_seg(const mot_common& common, tp_state& state) {
  tp_slots& slots = state.slots;
  if (!slots.holds()) return;
  vp_pause_move(common, state.profile, vp_point_kind::Stop);

  const PointRing& points = state.profile.points;
  if (points.empty()) {
    state.cnv_trak_pos = state.inputs.tracking.pos;
    slots = {};
    return;
  }
  state.cnv_trak_pos = points.back().cnv_to;
  rest_at(slots.current, points.back().end, state.cnv_trak_pos);
  slots.advance();
}

bool cnv_restore_sync_seg(tp_state& state) {
  tp_slots& slots = state.slots;
  if (slots.last() != &slots.previous || slots.previous.kind != tp_seg_kind::Hold) return false;
  slots.current = slots.previous;
  slots.current.id = increase_move_id();
  slots.previous = {};
  vp_set_last_point_no_stop_if_sync(state.profile);
  vp_set_point_id_if_sync(state.profile, slots.current.id);
  return true;
}

}  // namespace tesmar
