#include "controller/motion/profile/dec_curve.h"

#include <algorithm>
#include <cmath>

#include "controller/core/system_info.h"
#include "controller/motion/profile/acc_bounds.h"

namespace tesmar {
namespace {

constexpr double kLookahead = 0.9;  ///< Seconds of path, at its speed limits.

/// How often the look-ahead is halved when a very low acceleration makes its curve too long to compute.
constexpr int kLookaheadHalvings = 8;

constexpr int kStopBisections = 30;

/// The curve eases off more slowly than the robot can, which leaves the search room to land on it.
constexpr double kChangeMargin = 0.9;

struct Place {
  vp_point_id point = kNoPoint;
  double s = 0;
};

/// Where the robot is, or will start.
Place current_place(const vp_state& state) {
  return state.running() ? Place{state.cur.point, state.cur.s} : Place{state.points.head(), state.head_pos};
}

struct Lookahead {
  Place end{};
  double length = 0;
};

/// What lies within `horizon` seconds, short of any no-move point and, with `stop_first`, up to the first stop.
Lookahead get_reverse_move_len(const vp_state& state, double horizon, bool stop_first) {
  const PointRing& points = state.points;
  Lookahead ahead{current_place(state)};
  for (Place& at = ahead.end;; at = {at.point + 1, 0}) {
    const vp_point& point = points[at.point];
    const double rest = std::max(point.len - at.s, 0.0);
    const double time = rest * point.time / point.len;
    const bool ends_inside = time > horizon;
    const double taken = ends_inside ? rest * horizon / time : rest;
    ahead.length += taken;
    at.s = ends_inside ? at.s + taken : point.len;
    horizon -= time;
    if (horizon < kTimeTolerance || at.point == points.tail() || !points[at.point + 1].moves()) return ahead;
    if (stop_first && points.ends_run(at.point)) return ahead;
  }
}

/// The record that holds the place.
const vp_rev_seg* find_record(const vp_rev_curve& curve, vp_point_id point, double s) {
  const vp_rev_seg* record = std::partition_point(curve.begin(), curve.end(), [&](const vp_rev_seg& later) {
    return later.point > point || (later.point == point && later.s_from > s);
  });
  return record != curve.end() && record->point == point && s <= record->s_to ? record : nullptr;
}

/// Integrates one curve into `rev_temp`, from its end at rest back to the robot.
class CurveBuilder {
 public:
  CurveBuilder(const mot_common& common, vp_state& state)
      : state_(state), ratio_(common.cfg.motion.move_dec_time_ratio > 0 ? common.cfg.motion.move_dec_time_ratio : 1) {}

  /// `kind` is how the motion ends there. False when it takes too many steps, or the robot cannot brake at all.
  bool update_temp_reverse_move_step(const Place& end, vp_point_kind kind) {
    const Place robot = current_place(state_);
    vp_rev_curve& curve = state_.rev_temp;
    curve.clear();
    at_ = end;
    rest_here(kind == vp_point_kind::Reverse);
    if (dec_ >= 0) return false;

    while (curve.size() < VP_TEST_REV_MOVE_CHECK_NUM && curve.room() > 0) {
      curve.push_back(step_back());
      if ((at_.point == robot.point && at_.s <= robot.s) || join_old_curve()) return true;
      if (at_.s <= 0) enter_previous_point();
      if (time_left_ < kStepTolerance) {
        time_left_ = ECAT_SRV_LOOP_TIME;
        dec_ = cal_reverse_move_dec(dec_);
      }
    }
    return false;
  }

 private:
  static constexpr double kStepTolerance = 1e-9;

  const vp_point& point() const { return state_.points[at_.point]; }

  /// The curve's deceleration here; with `last`, at most one cycle's change harder than that.
  double cal_reverse_move_dec(std::optional<double> last = std::nullopt) const {
    const PathAccLimits limits = path_acc_limits(point(), at_.s, state_.manual);
    const double dec = -limits.gentle() / ratio_;
    return last ? std::max(dec, *last - kChangeMargin * limits.change() / square(ratio_)) : dec;
  }

  /// A robot that turns straight back keeps its acceleration through the standstill; otherwise that must fade.
  void rest_here(bool reverses) {
    speed_ = 0;
    dec_ = reverses ? cal_reverse_move_dec() : cal_reverse_move_dec(0.0);
    time_left_ = ECAT_SRV_LOOP_TIME;
  }

  /// Goes back by the rest of the time step, or to the start of the point if that is nearer.
  vp_rev_seg step_back() {
    vp_rev_seg record{.point = at_.point, .s_to = at_.s, .v_to = speed_, .acc = dec_, .dur = time_left_};
    record.v_from = speed_ - dec_ * time_left_;
    record.s_from = at_.s - (record.v_from + speed_) * time_left_ / 2;
    if (record.s_from <= 0) {
      record.s_from = 0;
      record.v_from = std::sqrt(square(speed_) - 2 * dec_ * at_.s);
    }

    const double length = record.s_to - record.s_from;
    const double limit = point().speed_limit(record.s_from, state_.manual);
    const bool limited = record.v_from > limit;
    if (limited) {
      record.v_from = limit;
      record.acc = length > 0 ? (square(speed_) - square(limit)) / (2 * length) : 0;
      dec_ = std::clamp(record.acc, dec_, 0.0);
    }
    record.dur = length > 0 ? 2 * length / (record.v_from + speed_) : 0;

    time_left_ = limited || record.s_from > 0 ? 0 : time_left_ - record.dur;
    at_.s = record.s_from;
    speed_ = record.v_from;
    return record;
  }

  void enter_previous_point() {
    const double dec_at_start = cal_reverse_move_dec();
    --at_.point;
    at_.s = point().len;
    if (point().kind != vp_point_kind::Continue) {
      rest_here(point().kind == vp_point_kind::Reverse);
      dec_ = point().kind == vp_point_kind::Reverse ? std::max(dec_, dec_at_start) : dec_;
      return;
    }
    dec_ = std::max(dec_, cal_reverse_move_dec());
    if (const double limit = point().speed_limit(at_.s, state_.manual); speed_ > limit) {
      speed_ = limit;
      dec_ = 0;
      time_left_ = 0;
    }
  }

  /// Once the new curve has met the one in use, the rest of that one serves.
  bool join_old_curve() {
    const vp_rev_curve& old = state_.rev_curve;
    vp_rev_curve& curve = state_.rev_temp;
    const vp_rev_seg* match = find_record(old, at_.point, at_.s);
    if (!match || *match != curve.back() || old.end() - match > curve.room()) return false;
    std::for_each(match + 1, old.end(), [&](const vp_rev_seg& record) { curve.push_back(record); });
    return true;
  }

  vp_state& state_;
  const double ratio_;
  Place at_{};
  double speed_ = 0;
  double dec_ = 0;
  double time_left_ = 0;  ///< Of the cycle that is being stepped back through.
};

/// Whether the plan fits under `rev_temp`.
bool check_temp_reverse_move_step(const vp_state& state) {
  return std::ranges::all_of(state.plan, [&](const vp_path_state& at) { return is_below_curve(state.rev_temp, at); });
}

/// Builds a curve to the end of the look-ahead.
std::optional<Lookahead> build_to_lookahead(const mot_common& common, vp_state& state,
                                            std::optional<vp_point_kind> stop_kind) {
  double horizon = kLookahead;
  for (int halvings = 0; halvings <= kLookaheadHalvings; ++halvings, horizon /= 2) {
    const Lookahead ahead = get_reverse_move_len(state, horizon, stop_kind.has_value());
    const vp_point& last = state.points[ahead.end.point];
    const vp_point_kind kind = stop_kind.value_or(ahead.end.s >= last.len ? last.kind : vp_point_kind::Stop);
    if (CurveBuilder(common, state).update_temp_reverse_move_step(ahead.end, kind)) return ahead;
  }
  return std::nullopt;
}

bool adopt_if_plan_fits(vp_state& state) {
  if (!check_temp_reverse_move_step(state)) return false;
  state.rev_curve.assign(state.rev_temp);
  return true;
}

}  // namespace

std::optional<double> get_max_vel_in_rev_move_curve(const vp_rev_curve& curve, vp_point_id point, double s) {
  const vp_rev_seg* record = find_record(curve, point, s);
  if (!record) return std::nullopt;
  return std::sqrt(std::max(square(record->v_from) + 2 * record->acc * (s - record->s_from), 0.0));
}

bool is_below_curve(const vp_rev_curve& curve, const vp_path_state& at) {
  const auto limit = get_max_vel_in_rev_move_curve(curve, at.point, at.s);
  return limit && at.v <= *limit + MATH_Epsilon64;
}

void update_reverse_move_step(const mot_common& common, vp_state& state) {
  if (build_to_lookahead(common, state, std::nullopt)) adopt_if_plan_fits(state);
}

bool update_reverse_move_step_for_stop(const mot_common& common, vp_state& state, vp_point_kind kind) {
  if (state.points.empty()) return false;
  const Place robot = current_place(state);
  if (!state.points[robot.point].moves()) {
    state.rev_curve.clear();
    state.rev_curve.push_back({.point = robot.point, .s_from = robot.s, .s_to = robot.s});
    return true;
  }

  const auto ahead = build_to_lookahead(common, state, kind);
  if (!ahead || !adopt_if_plan_fits(state)) return false;

  double too_short = 0;
  double enough = ahead->length;
  for (int trial = 0; trial < kStopBisections; ++trial) {
    const double length = (too_short + enough) / 2;
    const vp_path_state end = walk(state.points, {robot.point, robot.s}, length);
    const bool fits = CurveBuilder(common, state).update_temp_reverse_move_step({end.point, end.s}, kind) &&
                      adopt_if_plan_fits(state);
    (fits ? enough : too_short) = length;
  }
  return true;
}

}  // namespace tesmar
