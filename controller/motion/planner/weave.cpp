#include "controller/motion/planner/weave.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "controller/motion/planner/segment_path.h"

namespace tesmar {
namespace {

struct WeaveField {
  const char* name;
  double mot_weave_data::*value;
  double least;
  double most;
};

constexpr double kAny = std::numeric_limits<double>::max();
constexpr double kQuarterTurn = MATH_Pi / 2 + MATH_Epsilon64;

constexpr WeaveField kFields[] = {
    {"frequency", &mot_weave_data::frequency, 0.1, 5},
    {"amplitude_in_Y", &mot_weave_data::amplitude_in_Y, 0, kAny},
    {"radius_in_X", &mot_weave_data::radius_in_X, 0, kAny},
    {"left_hold_time_in_s", &mot_weave_data::left_hold_time_in_s, 0, kAny},
    {"right_hold_time_in_s", &mot_weave_data::right_hold_time_in_s, 0, kAny},
    {"rot_on_X", &mot_weave_data::rot_on_X, -kQuarterTurn, kQuarterTurn},
    {"rot_on_Z", &mot_weave_data::rot_on_Z, -kQuarterTurn, kQuarterTurn},
    {"angle_for_L", &mot_weave_data::angle_for_L, 0, 2 * MATH_Pi + MATH_Epsilon64},
    {"lift_in_Z", &mot_weave_data::lift_in_Z, -kAny, kAny},
};

bool is_loop(const mot_weave_data& weave) {
  return weave.weave_type == mot_weave_type::Circle || weave.weave_type == mot_weave_type::Eight;
}

/// The angle that the phase stands for when the holds at the sides are left out: a quarter turn at the left side, three
/// at the right.
double swing_angle(const tp_seg_weave& weave, double phase) {
  const auto& [left, left_end, middle, right, right_end, period] = weave.breaks;
  const double held = std::clamp(phase, left, left_end) - left + std::clamp(phase, right, right_end) - right;
  return MATH_Pi / 2 * (phase - held) / left;
}

/// In the pattern's own frame: x along the path, y across it. Nothing for a type that has no pattern.
std::optional<MATH64_Vector3> pattern_offset(const tp_seg_weave& weave, double t) {
  const double angle = swing_angle(weave, weave.phase_at(t));
  const double across = weave.amplitude_in_Y * std::sin(angle);
  const double lift = weave.lift_in_Z * square(std::cos(angle));
  switch (weave.weave_type) {
    case mot_weave_type::Sine: return MATH64_Vector3{0, across, lift};
    case mot_weave_type::Circle: return MATH64_Vector3{weave.radius_in_X * (1 - std::cos(angle)), across, lift};
    case mot_weave_type::Eight:
      return MATH64_Vector3{weave.radius_in_X * std::sin(2 * angle), across * std::abs(std::sin(angle)), lift};
    default: return std::nullopt;
  }
}

double fade(const tp_seg_weave& weave, double t) {
  const auto ease = [](double share) { return (1 - std::cos(MATH_Pi * share)) / 2; };
  const double in = t < weave.ramp_in ? ease(t / weave.ramp_in) : 1;
  const double out = t > weave.ramp_out ? ease((1 - t) / (1 - weave.ramp_out)) : 1;
  return in * out;
}

/// Nothing when the path stands still or runs along the tool.
std::optional<MATH64_Rotation3> path_axes(const MATH64_Frame3& pose, const MATH64_Vector3& direction) {
  const MATH64_Vector3 x = MATH64_Vector3Normalize(direction);
  const MATH64_Vector3 across = MATH64_Vector3CrossProd(pose.rot.z_axis(), x);
  if (MATH64_Vector3Norm(across) < MATH_Epsilon32) return std::nullopt;
  const MATH64_Vector3 y = MATH64_Vector3Normalize(across);
  return MATH64_Rotation3Init2(x, y, MATH64_Vector3CrossProd(x, y));
}

}  // namespace

const char* invalid_weave_field(const mot_weave_data& weave) {
  for (const WeaveField& field : kFields) {
    if (!(weave.*field.value >= field.least && weave.*field.value <= field.most)) return field.name;
  }
  return nullptr;
}

bool same_weave(const mot_weave_data& a, const mot_weave_data& b) {
  return a.weave_type == b.weave_type && a.hold_mode == b.hold_mode && a.tool_coord == b.tool_coord &&
         std::ranges::all_of(kFields, [&](const WeaveField& field) {
           return MATH64_Equal2(a.*field.value, b.*field.value, MATH_Epsilon32);
         });
}

void update_weave_internal_data(tp_seg_data& segment, const mot_weave_data& data, tp_seg_data* carried_on) {
  tp_seg_weave& weave = segment.weave = {data};
  if (!weave.active()) return;

  const double per_second = segment.speed / segment.length;
  const double quarter = per_second / (4 * data.frequency);
  const double per_hold_second = data.hold_mode && !is_loop(data) ? per_second : 0;
  const double left = per_hold_second * data.left_hold_time_in_s;
  const double both = left + per_hold_second * data.right_hold_time_in_s;
  weave.breaks = {quarter,           quarter + left, 2 * quarter + left, 3 * quarter + left, 3 * quarter + both,
                  4 * quarter + both};

  const double ramp = weave.period() / 2;
  if (carried_on) {
    weave.phase0 = carried_on->weave.phase_at(1) * carried_on->length / segment.length;
    weave.ramp_out = std::max(1 - ramp, 0.0);
    carried_on->weave.ramp_out = 1;
  } else {
    weave.ramp_in = std::min(ramp, 0.5);
    weave.ramp_out = 1 - weave.ramp_in;
  }
}

std::optional<MATH64_Col> update_joint_value_with_weave(const mot_common& common, const tp_seg_data& segment,
                                                        const mot_joints& plain, double t, const MATH64_Frame3& pose,
                                                        const MATH64_Vector3& direction) {
  const tp_seg_weave& weave = segment.weave;
  const auto axes = weave.tool_coord ? pose.rot : path_axes(pose, direction);
  const auto offset = pattern_offset(weave, t);
  if (!axes || !offset) return std::nullopt;

  const MATH64_Vector3 turned = MATH64_Rotation3RotZ(weave.rot_on_Z) * (MATH64_Rotation3RotX(weave.rot_on_X) * *offset);
  const MATH64_Frame3 target{pose.pos + *axes * turned * fade(weave, t), pose.rot};
  const PathJoints weaved = reach_pose(common, segment, plain, target, plain.robot);
  return weaved ? std::optional(weaved.joints.robot) : std::nullopt;
}

bool weaves_steadily(const tp_seg_weave& weave, double t0, double t1) {
  return weave.active() && t0 >= weave.ramp_in && t1 <= weave.ramp_out && (weave.hold_mode || is_loop(weave));
}

std::optional<WeaveHold> weave_hold_between(const tp_seg_weave& weave, double t0, double t1) {
  if (weave.weave_type != mot_weave_type::Sine || weave.hold_mode) return std::nullopt;

  const auto& [left, left_end, middle, right, right_end, period] = weave.breaks;
  for (WeaveHold hold : {WeaveHold{left, weave.left_hold_time_in_s}, WeaveHold{right, weave.right_hold_time_in_s}}) {
    // Counting whole periods gives each hold to exactly one of two neighbouring ranges.
    hold.t -= weave.phase0;
    const double periods = std::floor((t1 - hold.t) / weave.period());
    if (periods == std::floor((t0 - hold.t) / weave.period())) continue;
    hold.t += periods * weave.period();
    if (hold.duration > 0 && hold.t >= weave.ramp_in && hold.t <= weave.ramp_out) return hold;
  }
  return std::nullopt;
}

}  // namespace tesmar
