// Circular and spline moves.
#include <algorithm>
#include <cmath>
#include <optional>

#include "controller/motion/planner/blend.h"
#include "controller/motion/planner/conveyor_offset.h"
#include "controller/motion/planner/geometry.h"
#include "controller/motion/planner/joint_space.h"
#include "controller/motion/planner/move_planners.h"
#include "controller/motion/planner/plan_steps.h"
#include "controller/motion/planner/segment_path.h"
#include "controller/motion/planner/weave.h"

namespace tesmar {
namespace {

// Beyond these the operator is warned.
constexpr double kShortArc = MATH_DegToRad;
constexpr double kLongArc = 300 * MATH_DegToRad;
constexpr double kWideTurn = 170 * MATH_DegToRad;

/// How far the ends of an arc about a centre may differ in radius and in height, m.
constexpr double kOnCircleTolerance = 0.001;

constexpr double kSplineStartDistance = 1e-4;
constexpr double kSplineStartAngle = 0.1 * MATH_DegToRad;
constexpr int kSplineChords = 10;

bool coincide(const MATH64_Vector3& a, const MATH64_Vector3& b) { return MATH64_Vector3Equal2(a, b, MATH_Epsilon32); }

PlanResult fall_back_to_line(const mot_common& common, tp_state& state, mot_move_cmd& cmd, MotMsg why) {
  mot_log(why);
  return MotionMoveLinear(common, state, cmd);
}

/// Ends the planning of a segment whose circle is known.
PlanResult finish_arc(const mot_common& common, tp_state& state, mot_move_cmd& cmd, MotMsg too_long, tp_seg_data& arc) {
  const tp_seg_circle& circle = arc.circle;
  if (circle.angle <= kShortArc) mot_log(MotMsg::ArcTooShort);
  if (circle.angle >= kLongArc) mot_log(too_long);
  if (MATH64_Vector3Norm(MATH64_Frame3Diff(arc.start_frame, arc.end_frame, 1).angular) >= kWideTurn) {
    mot_log(MotMsg::ArcTurnsTooFar);
  }
  return finish_travel(common, state, cmd, harmonic_mean(circle.r0, circle.r1) * circle.angle, arc);
}

PlanResult shape_arc_through_point(const mot_common& common, tp_state& state, mot_move_cmd& cmd, tp_seg_data& arc) {
  const MATH64_Vector3& start = arc.start_frame.pos;
  const MATH64_Vector3& end = arc.end_frame.pos;
  const MATH64_Vector3 via = cmd.via_frame.pos + kUnitX * conveyor_shift(state, cmd);
  if (coincide(start, via) && coincide(start, end)) return finish_travel(common, state, cmd, 0, arc);

  const auto circle = RbtGeom_CalcCircleBy3Points(start, via, end);
  if (!circle || !RbtGeom_CalcSegLenOnCircle(start, end, *circle, via)) {
    return fall_back_to_line(common, state, cmd, MotMsg::NoCircle);
  }
  arc.circle = {.center = circle->center,
                .axis = circle->axis,
                .radial = MATH64_Vector3Normalize(start - circle->center),
                .r0 = circle->radius,
                .r1 = circle->radius,
                .angle = circle->arc_angle};
  return finish_arc(common, state, cmd, MotMsg::ArcTooLong, arc);
}

/// The arc that runs right-handedly about `axis`, which may have any length but 0.
std::optional<tp_seg_circle> arc_about(const MATH64_Vector3& center, const MATH64_Vector3& axis,
                                       const MATH64_Vector3& start, const MATH64_Vector3& end) {
  if (axis == MATH64_Vector3{}) return std::nullopt;
  const LineProjection from = RbtGeom_CalcGetProjPointOnLine(center, axis, start);
  const LineProjection to = RbtGeom_CalcGetProjPointOnLine(center, axis, end);
  double angle = angle_between(start - from.foot, end - to.foot);
  if (MATH64_Equal(from.distance, 0) || MATH64_Equal(to.distance, 0) || MATH64_Equal(angle, 0)) return std::nullopt;
  if (MATH64_Vector3DotProd(MATH64_Vector3CrossProd(start - from.foot, end - to.foot), axis) < 0) {
    angle = 2 * MATH_Pi - angle;
  }

  const MATH64_Vector3 unit = MATH64_Vector3Normalize(axis);
  return tp_seg_circle{.center = center,
                       .axis = unit,
                       .radial = (start - from.foot) / from.distance,
                       .r0 = from.distance,
                       .r1 = to.distance,
                       .h0 = MATH64_Vector3DotProd(start - center, unit),
                       .h1 = MATH64_Vector3DotProd(end - center, unit),
                       .angle = angle};
}

PlanResult shape_arc_about_centre(const mot_common& common, tp_state& state, mot_move_cmd& cmd, tp_seg_data& arc) {
  const MATH64_Vector3& start = arc.start_frame.pos;
  const MATH64_Vector3& end = arc.end_frame.pos;
  if (coincide(start, end)) return finish_travel(common, state, cmd, 0, arc);

  const auto circle = arc_about(cmd.centre + kUnitX * conveyor_shift(state, cmd), cmd.axis, start, end);
  if (!circle) return fall_back_to_line(common, state, cmd, MotMsg::NoCircle);
  if (!MATH64_Equal2(circle->r0, circle->r1, kOnCircleTolerance) ||
      !MATH64_Equal2(circle->h0, circle->h1, kOnCircleTolerance)) {
    return fall_back_to_line(common, state, cmd, MotMsg::NotOnCircle);
  }
  arc.circle = *circle;
  return finish_arc(common, state, cmd, MotMsg::CentredArcTooLong, arc);
}

/// Of the polygon through eleven points of the curve.
double spline_cal_len(const mot_pose_spline& spline) {
  const auto corner = [&](double i) { return pose_on_spline(spline, i / kSplineChords).pos; };
  double length = 0;
  for (int i = 0; i < kSplineChords; ++i) length += distance(corner(i), corner(i + 1));
  return length;
}

/// Whether the curves of the tool and of the other axes begin where the segment does.
bool starts_at_robot(const mot_common& common, const mot_spline_data& curves, const tp_seg_data& segment) {
  const MATH64_Vel gap = MATH64_Frame3Diff(pose_on_spline(segment.spline, 0), segment.start_frame, 1);
  if (MATH64_Vector3Norm(gap.linear) > kSplineStartDistance || MATH64_Vector3Norm(gap.angular) > kSplineStartAngle) {
    return false;
  }
  const auto group_starts_here = [&](const auto& group, int first_slot) {
    for (int i = 0; group && i < std::ssize(*group); ++i) {
      const int slot = first_slot + i;
      if (mot_has_slot(common.cfg, slot) &&
          !MATH64_Equal2(MATH64_spline_get_p((*group)[i], 0), segment.start.at_slot(slot),
                         start_tolerance(common.joints[slot]))) {
        return false;
      }
    }
    return true;
  };
  return group_starts_here(curves.ext, kFirstExtSlot) && group_starts_here(curves.base, kFirstBaseSlot);
}

PlanResult shape_spline(const mot_common& common, tp_state& state, mot_move_cmd& cmd, tp_seg_data& curve) {
  curve.spline = *cmd.spline.tool;
  curve.spline.position.front().c0 += conveyor_shift(state, cmd);
  if (!starts_at_robot(common, cmd.spline, curve))
    return fall_back_to_line(common, state, cmd, MotMsg::SplineBecameLine);
  set_travel(spline_cal_len(curve.spline), curve);
  if (curve.length <= kShortestTravel) return MotionMoveLinear(common, state, cmd);
  if (!keep_start_posture(common, state, cmd.joint_cfg, curve)) return PlanResult::Refused;

  // The pieces of one spline join smoothly by themselves.
  tp_seg_data* previous = state.slots.last();
  curve.same_dir = previous && previous->kind == tp_seg_kind::Spline;
  const double zone_in = curve.same_dir ? 0 : zone_before(previous, curve);
  set_zone_distance(cmd, curve);
  set_blends(previous, {std::min(zone_in, kWidestBlend), 1 - std::min(curve.zone, kWidestBlend)}, curve);
  update_weave_internal_data(curve, cmd.weave, nullptr);
  return commit_segment(common, state, curve);
}

}  // namespace

PlanResult MotionMoveCirc(const mot_common& common, tp_state& state, mot_move_cmd& cmd) {
  return plan_cartesian(common, state, cmd, tp_seg_kind::Circle, shape_arc_through_point);
}

PlanResult MotionMoveCirc2(const mot_common& common, tp_state& state, mot_move_cmd& cmd) {
  return plan_cartesian(common, state, cmd, tp_seg_kind::Circle, shape_arc_about_centre);
}

PlanResult MotionMoveSpline(const mot_common& common, tp_state& state, mot_move_cmd& cmd) {
  for (int i = 0; i < common.ext_dof(); ++i) {
    if (leading_joint(common, i)) return refuse(MotMsg::SplineWithSyncAxis);
  }
  cmd.robot_absent = !cmd.spline.tool;
  return plan_cartesian(common, state, cmd, tp_seg_kind::Spline, shape_spline);
}

}  // namespace tesmar
