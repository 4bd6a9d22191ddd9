#include "controller/motion/planner/planner.h"

#include "controller/motion/planner/conveyor_offset.h"
#include "controller/motion/planner/dispatch.h"
#include "controller/motion/planner/point_lists.h"
#include "controller/motion/profile/filter.h"
#include "controller/motion/profile/point_queue.h"
#include "controller/motion/profile/profile.h"

namespace tesmar {
namespace {

constexpr double kStepTime = 0.01;

/// With which the path is taken up to a place that cannot be passed.
constexpr double kFineStepTime = 0.001;

}  // namespace

void tp_setup(const mot_common& common, tp_state& state) {
  clear_move_info(state);
  vp_reset_move(state.profile, common.lookahead_time);
  mot_filter_set_param(common.cfg.motion.filter_level);
}

void tp_plan_cycle(const mot_common& common, tp_state& state) {
  interplate_move_cmd(common, state);
  if (!state.plan_error) {
    state.plan_error = !int_segment_to_point(common, state, kStepTime);
  } else if (path_holds_up_to(state.move_err) && !int_segment_to_point(common, state, kStepTime)) {
    static_cast<void>(int_segment_to_point(common, state, kFineStepTime));
  }
}

bool tp_ready_for_move(const tp_state& state) {
  if (state.plan_error || state.until_state.armed || state.pending.id > 0 || state.egm_batch) return false;
  const tp_seg_data& current = state.slots.current;
  return !state.slots.next.in_use() && (!current.in_use() || current.jog || current.wait_next || state.slots.holds());
}

bool tp_has_motion(const tp_state& state) {
  const PointRing& points = state.profile.points;
  const bool only_holds = points.empty() || (points.front().cnv_end.hold && points.back().cnv_end.hold);
  return state.pending.id > 0 || state.egm_batch || (state.slots.current.in_use() && !state.slots.holds()) ||
         !only_holds;
}

bool tp_error_is_due(const tp_state& state) {
  if (!state.plan_error) return false;
  // A hold would never run out.
  if (!path_holds_up_to(state.move_err) || state.slots.holds()) return true;
  return state.profile.points.empty() && state.zone_wait == 0;
}

void tp_set_vel_scale(tp_state& state, double vel_scale) {
  for (tp_seg_data* segment : {&state.slots.current, &state.slots.next}) {
    if (!segment->no_override) segment->speed_scale = vel_scale;
  }
  for (mot_move_cmd* cmd : {&state.pending, &state.until_state.cmd}) {
    if (!cmd->speed_lock) cmd->speed_scale = vel_scale;
  }
  vp_update_vel_scale(state.profile, vel_scale);
}

void tp_end_tracking(const mot_common& common, tp_state& state) {
  cnv_remove_sync_seg(common, state);
  if (!state.slots.current.cnv.sync && !state.slots.next.cnv.sync)
    vp_set_cnv_com_frozen(state.profile, kFreezeFraction);
}

void tp_motion_finished(tp_state& state) {
  if (!state.slots.current.in_use()) state.slots = {};
}

void clear_move_info(tp_state& state) {
  state.pending = {};
  state.egm_batch.reset();
  state.slots = {};
  state.push_pos = 0;
  state.zone_wait = 0;
  state.cnv_trak_pos = 0;
  state.cnv_filter.reset();
  state.plan_error = false;
  state.move_err = mot_move_err::None;
  state.until_state = {};
  state.dout_events = {};
  state.limit_arrival.reset();
  vp_move_clear(state.profile);
}

}  // namespace tesmar
