#include "controller/motion/profile/profile.h"

#include <algorithm>
#include <cmath>

#include "controller/core/system_info.h"
#include "controller/motion/mot_messages.h"
#include "controller/motion/profile/acc_bounds.h"
#include "controller/motion/profile/acc_search.h"
#include "controller/motion/profile/dec_curve.h"
#include "controller/motion/profile/point_limits.h"
#include "controller/motion/profile/point_queue.h"

namespace tesmar {
namespace {

constexpr double kLeastLookahead = 0.064;
constexpr double kMostLookahead = 1.0;
constexpr double kLeastVelScale = 0.01;
constexpr double kStartTolerance = 0.017453;

/// Rises from 0 to 1 in thirds of constant acceleration, constant speed and constant deceleration.
double get_com_ratio_by_seg_pec(double fraction) {
  if (fraction < 1.0 / 3) return 2.25 * square(fraction);
  if (fraction > 2.0 / 3) return 1 - 2.25 * square(1 - fraction);
  return 1.5 * fraction - 0.25;
}

vp_step cal_move_step_data(const mot_common& common, const PointRing& points, const vp_path_state& at) {
  const vp_point& point = points[at.point];
  vp_step step{at, {point.move_id, point.move_tag, point.seg_frac(at.s)}};
  std::ranges::transform(point.seg_lengths, step.seg_dist.begin(),
                         [&](double length) { return length * step.seg_frac; });

  const double x = point.x(at.s);
  for (int i = 0; i < common.axis_count; ++i) {
    const vp_cubic& cubic = point.cubic[i];
    step.q[i] = cubic.q(x);
    step.qd[i] = cubic.dq(x) * at.v;
    step.qdd[i] = cubic.dq(x) * at.a + cubic.ddq(x) * square(at.v);
  }
  step.joint_cfg = point.joint_cfg;
  step.frames = point.frames;
  step.load = point.load;

  const bool same_target = point.cnv_start.shares_target(point.cnv_end);
  const double ramp = get_com_ratio_by_seg_pec(step.seg_frac);
  if (point.cnv_start.sync) step.cnv_start = {point.cnv_start, same_target ? 1 : 1 - ramp, point.cnv_start_pos};
  if (point.cnv_end.sync) step.cnv_end = {point.cnv_end, same_target ? 1 : ramp, point.cnv_pos(at.s)};
  return step;
}

vp_path_state accelerate(const PointRing& points, const vp_path_state& from, double acc, double duration) {
  const Travel moved = travel(from.v, acc, duration);
  return walk(points, {from.point, from.s, moved.speed, moved.speed > 0 ? acc : 0}, moved.distance);
}

/// The state at `time` into the cycle that leads from `state.cur` to `goal`.
vp_path_state state_in_cycle(const vp_state& state, const vp_path_state& goal, double time) {
  const PointRing& points = state.points;
  if (!state.two_phase) return accelerate(points, state.cur, goal.a, time);

  const auto [instant, acc] = *state.two_phase;
  if (time <= instant) return accelerate(points, state.cur, acc, time);
  const vp_point_id last = rest_of_run(points, state.cur).last;
  if (last == points.tail()) return goal;
  const vp_path_state start{last + 1};
  return points[start.point].moves() ? accelerate(points, start, goal.a, time - instant)
                                     : stand(points, start, time - instant);
}

/// Takes the next state off the plan. One that has all but reached the end of its run is put there.
vp_path_state next_planned_state(vp_state& state) {
  const PointRing& points = state.points;
  vp_path_state next = state.cur;
  if (!state.plan.empty()) {
    next = state.plan.front();
    state.plan.pop_front();
  }
  if (!points[next.point].moves()) return next;

  const RestOfRun run = rest_of_run(points, next);
  if (run.length >= kArrivalTolerance) return {next.point, next.s, next.v, next.v > 0 ? next.a : std::max(next.a, 0.0)};
  state.plan.clear();
  if (run.last == points.tail()) return {run.last, points[run.last].len};
  return {run.last + 1, 0, 0, points[run.last].kind == vp_point_kind::Reverse ? std::abs(next.a) : 0};
}

/// Drops the points and the records of the curve that lie behind the robot.
void move_plist(vp_state& state) {
  if (!state.running()) return vp_move_clear(state);
  while (!state.rev_curve.empty() && state.rev_curve.back().point < state.cur.point) state.rev_curve.pop_back();
  state.points.drop_before(state.cur.point);
  state.head_pos = state.cur.s;
  vp_update_total_points_time(state);
}

/// Fills the sub-steps from `state_at(time)` and makes `end` the current state.
template <typename Function>
void run_cycle(const mot_common& common, vp_state& state, const vp_path_state& end, Function state_at) {
  const PointRing& points = state.points;
  for (int k = 1; k < ECAT_SRV_INT_NUM; ++k) {
    state.sub[k - 1] = cal_move_step_data(common, points, state_at(k * ECAT_COM_TIME));
  }
  state.cur = state.sub[ECAT_SRV_INT_NUM - 1] = cal_move_step_data(common, points, end);
  state.cur_info = state.cur;
  state.two_phase.reset();
  if (end.point == points.tail() && end.s >= points.back().extent()) state.cur.point = kNoPoint;
  move_plist(state);
}

/// One cycle along the plan. A plan that would run backwards is not followed: that logs `complaint` and fails.
bool move_1_step(const mot_common& common, vp_state& state, MotMsg complaint) {
  const vp_path_state goal = state.plan.empty() ? vp_path_state{} : state.plan.front();
  if (!(goal.v >= 0)) {
    mot_log(complaint);
    return false;
  }
  run_cycle(common, state, next_planned_state(state), [&](double time) { return state_in_cycle(state, goal, time); });
  return true;
}

/// One cycle on a no-move point.
void stand_1_step(const mot_common& common, vp_state& state) {
  const auto state_at = [&](double time) { return stand(state.points, state.cur, time); };
  state.plan.clear();
  run_cycle(common, state, state_at(ECAT_SRV_LOOP_TIME), state_at);
}

bool starts_on_path(const mot_common& common, const AxisValues& start, const AxisValues& on_path) {
  for (int i = 0; i < common.axis_count; ++i) {
    if (!MATH64_Equal2(start[i], on_path[i], kStartTolerance)) return false;
  }
  return true;
}

}  // namespace

void vp_reset_move(vp_state& state, double lookahead_time) {
  vp_move_clear(state);
  state.lookahead_time = std::clamp(lookahead_time, kLeastLookahead, kMostLookahead);
  state.manual = false;
  state.cur = {};
  state.sub.fill({});
  state.cur_info = {};
}

void vp_move_clear(vp_state& state) {
  state.points.clear();
  state.head_pos = state.points_time = state.total_time = 0;
  state.rev_curve.clear();
  state.plan.clear();
  state.stop_method = vp_stop_method::Unprepared;
  state.slowing_down = false;
  static_cast<vp_path_state&>(state.cur) = {};
}

bool vp_move_init(const mot_common& common, vp_state& state, const AxisValues& start, bool manual, double s_start,
                  double vel_scale) {
  const PointRing& points = state.points;
  if (points.empty() || s_start > points.front().extent()) return false;

  const vp_step first = cal_move_step_data(common, points, {points.head(), std::max(s_start, 0.0)});
  if (!starts_on_path(common, start, first.q)) {
    mot_log(MotMsg::StartMismatch);
    return false;
  }
  state.manual = manual;
  state.rev_curve.clear();
  state.plan.clear();
  state.head_pos = first.s;
  state.cur = first;
  state.cur.q = start;
  vp_update_vel_scale(state, vel_scale);
  vp_hold(state);
  return vp_move(common, state, manual);
}

bool vp_move(const mot_common& common, vp_state& state, bool manual) {
  state.manual = manual;
  state.stop_method = vp_stop_method::Unprepared;
  if (!state.running()) return false;
  const vp_point& here = state.points[state.cur.point];
  state.slowing_down = state.slowing_down && here.moves() && state.cur.v > here.speed_limit(state.cur.s, manual);
  if (!here.moves()) {
    stand_1_step(common, state);
    return true;
  }
  update_reverse_move_step(common, state);
  return test_move_steps(common, state, AtStop::GoOn) && move_1_step(common, state, MotMsg::NegativeSpeedInMove);
}

bool vp_stop(const mot_common& common, vp_state& state, bool manual) {
  state.manual = manual;
  if (!state.running()) return false;
  if (state.cur.v <= 0) {
    vp_hold(state);
    return true;
  }
  if (state.stop_method == vp_stop_method::Unprepared) {
    const bool has_curve = update_reverse_move_step_for_stop(common, state, vp_point_kind::Stop);
    state.stop_method = has_curve ? vp_stop_method::AlongCurve : vp_stop_method::ByPlan;
  }
  if (state.stop_method == vp_stop_method::AlongCurve && !test_move_steps(common, state, AtStop::Stay)) return false;
  return move_1_step(common, state, MotMsg::NegativeSpeedInStop);
}

void vp_quick_stop(const mot_common& common, vp_state& state) {
  if (!state.running() || state.cur.v <= 0) return vp_hold(state);
  test_quick_stop_steps(common, state);
  if (!move_1_step(common, state, MotMsg::NegativeSpeedInQuickStop)) vp_hold(state);
}

void vp_hold(vp_state& state) {
  state.cur.v = state.cur.a = 0;
  state.cur.qd = state.cur.qdd = {};
  state.sub.fill(state.cur);
}

void vp_pause_move(const mot_common& common, vp_state& state, vp_point_kind kind) {
  // Without a new curve the one in use still ends at a place where the robot can rest.
  update_reverse_move_step_for_stop(common, state, kind);
  if (!state.rev_curve.empty()) {
    const vp_rev_seg& far_end = state.rev_curve.front();
    state.points.drop_after(far_end.point);
    vp_point& last = state.points.back();
    last = vp_get_point_by_point(common, last, 0, far_end.s_to);
    if (last.moves()) last.kind = kind;
  }
  vp_update_total_points_time(state);
}

void vp_update_vel_scale(vp_state& state, double vel_scale) {
  vel_scale = std::clamp(vel_scale, kLeastVelScale, 1.0);
  state.slowing_down = true;
  for (vp_point_id id = state.points.head(); id <= state.points.tail(); ++id) {
    vp_point& point = state.points[id];
    if (!point.moves()) continue;
    vp_update_point_limit(point, vel_scale, point.acc_scale);
    update_point_s_time(state.manual, point);
  }
  vp_update_total_points_time(state);
}

void vp_sync_joint_value(vp_state& state, const AxisValues& positions) {
  const auto put = [&](vp_step& step) {
    step.q = positions;
    step.cnv_start = step.cnv_end = {};
  };
  std::ranges::for_each(state.sub, put);
  put(state.cur);
}

void vp_set_cur_step_info(vp_state& state, const vp_move_info& info) { state.cur_info = info; }

}  // namespace tesmar
