#include "controller/motion/profile/point_queue.h"

#include <algorithm>
#include <optional>

namespace tesmar {
namespace {

/// `junction` is how the point that was the newest ends from now on.
bool append(vp_state& state, const vp_point& point, std::optional<vp_point_kind> junction) {
  PointRing& points = state.points;
  if (points.count() == PointRing::kCapacity) return false;
  if (junction && !points.empty() && points.back().moves()) points.back().kind = *junction;
  points.push_back(point);
  vp_update_total_points_time(state);
  return true;
}

bool append_moving(vp_state& state, const vp_point& point, std::optional<vp_point_kind> junction) {
  return point.moves() && point.len > 0 && append(state, point, junction);
}

bool is_hold(const vp_point& point) { return point.cnv_end.sync && point.cnv_end.hold; }

/// What the points take at their speed limits from the position `s` on the point `first` on.
double time_from(const PointRing& points, vp_point_id first, double s) {
  const vp_point& point = points[first];
  double time = point.extent() > 0 ? point.time * std::max(1 - s / point.extent(), 0.0) : 0;
  for (vp_point_id id = first + 1; id <= points.tail(); ++id) time += points[id].time;
  return time;
}

/// What the deceleration curve takes from the robot's position to its end.
double time_on_curve(const vp_state& state) {
  double time = 0;
  for (const vp_rev_seg& record : state.rev_curve) {
    if (record.point == state.cur.point && record.s_from <= state.cur.s) {
      const double ahead = record.s_to - state.cur.s;
      return time + (ahead > 0 ? record.dur * ahead / (record.s_to - record.s_from) : 0);
    }
    time += record.dur;
  }
  return time;
}

}  // namespace

bool vp_push_point_ready(const vp_state& state, int count) {
  return state.points.count() + count <= PointRing::kCapacity && state.points_time < state.lookahead_time;
}

bool vp_push_points(vp_state& state, const vp_point& point) { return append_moving(state, point, std::nullopt); }

bool vp_push_points_same_dir(vp_state& state, const vp_point& point) {
  return append_moving(state, point, vp_point_kind::Continue);
}

bool vp_push_points_inv_dir(vp_state& state, const vp_point& point) {
  return append_moving(state, point, vp_point_kind::Reverse);
}

bool vp_push_points_no_move(vp_state& state, const vp_point& point) {
  return !point.moves() && append(state, point, vp_point_kind::Stop);
}

void vp_set_last_point_stop(vp_state& state) {
  if (state.points.empty()) return;
  vp_point& last = state.points.back();
  if (last.kind == vp_point_kind::Continue) last.kind = vp_point_kind::Stop;
}

void vp_set_last_point_no_stop_if_sync(vp_state& state) {
  if (state.points.empty()) return;
  vp_point& last = state.points.back();
  if (is_hold(last) && last.moves()) last.kind = vp_point_kind::Continue;
}

void vp_set_last_point_id(vp_state& state, mot_move_id id, std::int64_t tag) {
  if (state.points.empty()) return;
  state.points.back().move_id = id;
  state.points.back().move_tag = tag;
}

void vp_set_point_id_if_sync(vp_state& state, mot_move_id id) {
  PointRing& points = state.points;
  for (vp_point_id at = points.tail(); at >= points.head() && is_hold(points[at]); --at) points[at].move_id = id;
}

void vp_set_cnv_com_frozen(vp_state& state, double fraction) {
  PointRing& points = state.points;
  for (vp_point_id at = points.tail(); at >= points.head(); --at) {
    vp_point& point = points[at];
    if (point.move_id != points.back().move_id || point.t1 < fraction) break;
    point.cnv_start.frozen = point.cnv_start.sync;
    point.cnv_end.frozen = point.cnv_end.sync;
  }
}

void vp_update_total_points_time(vp_state& state) {
  const PointRing& points = state.points;
  state.points_time = points.empty() ? 0 : time_from(points, points.head(), state.head_pos);
  state.total_time = state.points_time;
  if (!state.rev_curve.empty()) {
    const vp_rev_seg& far_end = state.rev_curve.front();
    state.total_time = time_on_curve(state) + time_from(points, far_end.point, far_end.s_to);
  }
}

}  // namespace tesmar
