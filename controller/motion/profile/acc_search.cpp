#include "controller/motion/profile/acc_search.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "controller/core/system_info.h"
#include "controller/motion/profile/acc_bounds.h"
#include "controller/motion/profile/dec_curve.h"
#include "controller/motion/profile/filter.h"

namespace tesmar {
namespace {

constexpr int kMaxTrials = 30;

/// By how much the speed may exceed the limit of a point that is passed between two cycles.
constexpr double kPassingSpeedSlack = 1.002;

/// A deceleration that is too hard for a place further on in the cycle is eased to this much inside what that place
/// allows, for the robot then arrives there a little faster. It is eased at most so many times.
constexpr double kEasingMargin = 0.02;
constexpr int kMaxEasings = 3;

enum class Jerk { Limited, Free };

/// Simulates stops, into `vp_state::sim`. One object holds one cycle's budget of steps.
class StopSimulation {
 public:
  StopSimulation(const mot_common& common, vp_state& state, Jerk jerk) : common_(common), state_(state), jerk_(jerk) {}

  bool exhausted() const { return steps_ >= VP_TEST_MOVE_CHECK_NUM; }

  /// The accelerations that the next cycle may have from `at` on.
  AccRange bounds(const vp_path_state& at) const {
    const vp_point& point = state_.points[at.point];
    const PathAccLimits limits = path_acc_limits(point, at.s, state_.manual);
    AccRange range = drive_range(common_, point, at.s, at.v);
    range.intersect({-limits.hard(), limits.gentle()});
    // Braking may always be let go at once. Above the speed limit, as after the override has been lowered, it may grow
    // as fast as a stop that must be.
    const bool above = state_.slowing_down && at.v > point.speed_limit(at.s, state_.manual);
    const double change = above ? limits.hard_change() : limits.change();
    if (jerk_ == Jerk::Limited) range.intersect({at.a - change, std::max(at.a + change, 0.0)});
    if (!point.weave_hold)
      range.hi = std::min(range.hi, std::max(top_speed(at.point) - at.v, 0.0) / ECAT_SRV_LOOP_TIME);
    return range;
  }

  /// Whether the robot can accelerate by `acc` for `duration` and then brake to rest.
  bool accelerate_then_stop(const vp_path_state& from, double acc, double duration) {
    state_.sim.clear();
    const Stride first = stride(from, acc, duration);
    return first.holds() && brake_from(first.end);
  }

  /// Whether the robot can brake to rest.
  bool stop(const vp_path_state& from) {
    state_.sim.clear();
    const auto first = brake_once(from);
    return first && brake_from(*first);
  }

 private:
  /// One step at constant acceleration.
  struct Stride {
    vp_path_state end{};
    AccRange allowed{};         ///< By all the places that it passes.
    bool within_speed = false;  ///< It also ends on its run.

    bool holds() const { return within_speed && end.a >= allowed.lo && end.a <= allowed.hi; }
  };

  double top_speed(vp_point_id id) const {
    const double here = state_.points[id].speed_limits(state_.manual).v_hi;
    return state_.points.ends_run(id) ? here : std::max(here, state_.points[id + 1].speed_limits(state_.manual).v_hi);
  }

  /// The point that begins at the nearer end of this one, if the filter's window reaches there at this speed.
  const vp_point* kink_near(vp_point_id id, double s, double speed) const {
    const PointRing& points = state_.points;
    const double reach = speed * window_;
    const double rest = points[id].len - s;
    if (s <= rest) return s <= reach ? &points[id] : nullptr;
    return rest <= reach && !points.ends_run(id) ? &points[id + 1] : nullptr;
  }

  /// A tight corner can lie wholly between two cycles, so every point on the way has its say: at the ends and in the
  /// middle of the stretch that is passed.
  Stride stride(const vp_path_state& from, double acc, double duration) {
    ++steps_;
    const PointRing& points = state_.points;
    const Travel moved = travel(from.v, acc, duration);
    Stride result{{from.point, from.s + moved.distance, moved.speed, acc}};
    vp_path_state& end = result.end;
    const auto speed_at = [&](double s) { return std::sqrt(std::max(square(end.v) - 2 * acc * (end.s - s), 0.0)); };
    const auto pass = [&](double s) {
      const double speed = speed_at(s);
      result.allowed.intersect(
          drive_range_in_passing(common_, points[end.point], s, speed, kink_near(end.point, s, speed)));
    };

    double entry = from.s;
    for (; end.s > points[end.point].len; entry = 0) {
      const vp_point& left = points[end.point];
      if (points.ends_run(end.point)) return result;
      if (speed_at(left.len) > kPassingSpeedSlack * points[end.point + 1].speed_limit(0, state_.manual)) return result;
      pass((entry + left.len) / 2);
      pass(left.len);
      ++end.point;
      end.s -= left.len;
      pass(0);
    }
    pass((entry + end.s) / 2);
    pass(end.s);
    result.within_speed = end.v <= points[end.point].speed_limit(end.s, state_.manual) + MATH_Epsilon64 &&
                          is_below_curve(state_.rev_curve, end);
    return result;
  }

  /// One cycle of the hardest admissible deceleration.
  std::optional<vp_path_state> brake_once(const vp_path_state& from) {
    const AccRange range = bounds(from);
    double acc = range.lo;
    for (int easings = 0; easings <= kMaxEasings && acc <= range.hi; ++easings) {
      const Stride step = stride(from, acc, ECAT_SRV_LOOP_TIME);
      if (step.holds()) return step.end;
      if (!step.within_speed || acc >= step.allowed.lo) break;
      acc = step.allowed.lo + kEasingMargin * std::abs(step.allowed.lo);
    }
    return std::nullopt;
  }

  bool brake_from(const vp_path_state& first) {
    vp_plan& sim = state_.sim;
    sim.push_back(first);
    while (sim.back().v > 0) {
      if (sim.size() + 1 >= VP_STOP_STEP_CNT_NUM || sim.room() == 0 || exhausted()) return false;
      const auto next = brake_once(sim.back());
      if (!next) return false;
      sim.push_back(*next);
    }
    return true;
  }

  const mot_common& common_;
  vp_state& state_;
  const Jerk jerk_;
  const double window_ = mot_filter_get_window();
  int steps_ = 0;
};

/// Bisects `range` for the largest acceleration over `duration` after which the robot can stop, and makes that the
/// plan.
bool search(StopSimulation& simulation, vp_state& state, const vp_path_state& from, AccRange range, double duration) {
  bool found = false;
  double acc = range.hi;
  for (int trial = 0; trial < kMaxTrials && acc - range.lo > MATH_Epsilon64 && !simulation.exhausted(); ++trial) {
    if (simulation.accelerate_then_stop(from, acc, duration)) {
      state.plan.assign(state.sim);
      found = true;
      range.lo = acc;
    } else {
      range.hi = acc;
    }
    acc = (range.lo + range.hi) / 2;
  }
  return found;
}

void plan_to_rest_at(vp_state& state, const vp_path_state& at) {
  state.plan.clear();
  state.plan.push_back(at);
}

/// The robot reaches the end of its run, the point `last`, at `instant` seconds into this cycle.
void end_run(StopSimulation& simulation, vp_state& state, vp_point_id last, double instant, AtStop at_stop) {
  const PointRing& points = state.points;
  const double dec = instant > 0 ? state.cur.v / instant : 0;
  state.two_phase = {instant, -dec};
  if (last == points.tail()) return plan_to_rest_at(state, {last, points[last].len});

  vp_path_state start{last + 1};
  const double time_left = std::max(ECAT_SRV_LOOP_TIME - instant, 0.0);
  if (at_stop == AtStop::Stay) return plan_to_rest_at(state, start);
  if (!points[start.point].moves()) return plan_to_rest_at(state, stand(points, start, time_left));

  // Turning straight back, the axes keep the acceleration that has stopped them.
  const bool reverses = points[last].kind == vp_point_kind::Reverse;
  if (time_left <= kTimeTolerance) return plan_to_rest_at(state, {start.point, 0, 0, reverses ? dec : 0});

  plan_to_rest_at(state, start);
  search(simulation, state, start, {0, reverses ? dec : simulation.bounds(start).hi}, time_left);
}

}  // namespace

bool test_move_steps(const mot_common& common, vp_state& state, AtStop at_stop) {
  StopSimulation simulation(common, state, Jerk::Limited);
  const vp_path_state& now = state.cur;
  const RestOfRun run = rest_of_run(state.points, now);

  if (now.v <= 0) {
    if (run.length < kArrivalTolerance) return true;
    return search(simulation, state, now, {0, simulation.bounds(now).hi}, ECAT_SRV_LOOP_TIME);
  }
  if (const double instant = 2 * run.length / now.v; instant < ECAT_SRV_LOOP_TIME + kTimeTolerance) {
    end_run(simulation, state, run.last, instant, at_stop);
  } else {
    search(simulation, state, now, simulation.bounds(now), ECAT_SRV_LOOP_TIME);
  }
  return true;
}

void test_quick_stop_steps(const mot_common& common, vp_state& state) {
  if (state.cur.v <= 0) return;
  if (StopSimulation(common, state, Jerk::Free).stop(state.cur) && state.sim.size() < state.plan.size()) {
    state.plan.assign(state.sim);
  }
}

}  // namespace tesmar
