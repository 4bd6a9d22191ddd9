// The geometry of straight and circular pieces of path, for the planners, the calibrations and the packages.
//
// Pure functions in metres and radians, for any thread. Along a line or an arc the orientation turns evenly about one
// fixed axis. A negative length runs backwards from the start.
#pragma once

#include <array>
#include <optional>

#include "controller/math/frame.h"

namespace tesmar {

enum class tp_seg_kind;

struct RbtGeom_Circle {
  MATH64_Vector3 center{};
  MATH64_Vector3 axis{};                    ///< Unit length; the arc runs right-handedly about it.
  double radius_start = 0, radius_end = 0;  ///< The distances of the arc's ends from the centre.
  double radius = 0;
  double arc_angle = 0;
  double arc_length = 0;
};

/// What a length beyond the end of a line gives.
enum class BeyondEnd { EndFrame, Extrapolate };

inline double RbtGeom_CalcSegLen4Line(const MATH64_Vector3& a, const MATH64_Vector3& b) { return distance(a, b); }

/// The pose `length` along a line of `total_length`. Nothing when that would take a division by 0.
std::optional<MATH64_Frame3> RbtGeom_CalcPoseOnLineByLen(const MATH64_Frame3& start, const MATH64_Frame3& end,
                                                         double total_length, double length,
                                                         BeyondEnd beyond = BeyondEnd::EndFrame);

/// The arc from `start` through `via` to `end`. Nothing for points on one line.
std::optional<RbtGeom_Circle> RbtGeom_CalcCircleBy3Points(const MATH64_Vector3& start, const MATH64_Vector3& via,
                                                          const MATH64_Vector3& end);

/// The shorter arc about `center`; its radius is the harmonic mean of the two. Nothing for points on one line.
std::optional<RbtGeom_Circle> RbtGeom_CalcCircleBy2Points(const MATH64_Vector3& start, const MATH64_Vector3& end,
                                                          const MATH64_Vector3& center);

/// The pose `length` along the arc, and `end` from there on. Nothing for a circle without a radius.
std::optional<MATH64_Frame3> RbtGeom_CalcPoseOnCircleByLen(const MATH64_Frame3& start, const MATH64_Frame3& end,
                                                           const RbtGeom_Circle& circle, double length);

/// How far along the arc `point` lies. Nothing when it lies at or beyond the end, or the arc's ends coincide.
std::optional<double> RbtGeom_CalcSegLenOnCircle(const MATH64_Vector3& start, const MATH64_Vector3& end,
                                                 const RbtGeom_Circle& circle, const MATH64_Vector3& point);

/// The pose `length` along a line or a circle; nothing for any other kind.
std::optional<MATH64_Frame3> RbtGeom_CalcPoseOnCartByLen(tp_seg_kind kind, const MATH64_Frame3& start,
                                                         const MATH64_Frame3& end, const RbtGeom_Circle& circle,
                                                         double total_length, double length);

struct LineProjection {
  MATH64_Vector3 foot{};
  double distance = 0;
};

/// The nearest place to `point` on the line through `origin` along `direction`, which may have any length.
LineProjection RbtGeom_CalcGetProjPointOnLine(const MATH64_Vector3& origin, const MATH64_Vector3& direction,
                                              const MATH64_Vector3& point);

/// `pose`, reached from `reference`, moved by `offset_z` along its own z and by `offset_y` to the side. Nothing when
/// the two coincide or the travel runs along z.
std::optional<MATH64_Frame3> RbtGeom_CalcPoseWithOffsetYZ(const MATH64_Frame3& pose, const MATH64_Vector3& reference,
                                                          double offset_y, double offset_z);

/// The centre of the sphere through four points. Nothing when they lie in one plane.
std::optional<MATH64_Vector3> RbtGeom_CalcCenterPointBy4P(const std::array<MATH64_Vector3, 4>& points);

/// The angle between two directions, 0 to pi; accurate at both ends.
double angle_between(const MATH64_Vector3& a, const MATH64_Vector3& b);

constexpr double harmonic_mean(double a, double b) { return 2 / (1 / a + 1 / b); }

}  // namespace tesmar
