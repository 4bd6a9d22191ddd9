// Tools, user frames, external axes and joint zeros from taught positions.
//
// These functions only compute, on the caller's thread; give them a copy of the model and hold no mutex meanwhile.
// Each gives nothing when its samples are not finite, do not have the robot's joint count, or cannot determine the
// result. A fit is run on every cyclic order of its samples, and the run with the smallest error is kept.
#pragma once

#include <array>
#include <optional>
#include <span>

#include "controller/kinematics/robot_model.h"
#include "controller/math/column.h"

namespace tesmar {

/// Robot joints, as taught.
template <std::size_t N>
using CalibSamples = std::span<const MATH64_Col, N>;

/// What touches of one fixed point with the tool's tip reveal.
struct TouchFit {
  MATH64_Frame3 tool{};       ///< On the flange.
  MATH64_Col compensation{};  ///< True joints = taught joints - compensation. Zeros unless joint zeros were fitted.
  double error = 0;           ///< The largest distance that remains between two touches, m.
};

/// Tool x and y of an arm that only turns about z: the tip is the centre of the circle through the three flange
/// positions. Two of them less than 1 mm apart mean a tip on the flange's axis.
std::optional<TouchFit> calib_tool_xy(const rob_model& model, CalibSamples<3> touches);

/// Tool x, y and z from touches in different orientations.
std::optional<TouchFit> calib_tool_xyz(const rob_model& model, CalibSamples<5> touches);

/// The tool's orientation on the flange of sample 1: the flange moves along the tool's x to sample 2, and to its +y
/// side to sample 3.
std::optional<MATH64_Rotation3> calib_tool_rot(const rob_model& model, CalibSamples<3> samples);

/// The position as `calib_tool_xyz` from samples 1 to 5. At sample 5 the tool's z points straight down, and its x
/// along the horizontal part of the flange's move to sample 6.
std::optional<TouchFit> calib_tool_with_6p(const rob_model& model, CalibSamples<6> samples);

/// The zeros of joints 2 to 5 together with the tool position; types 601, 603 and 604 only. One point cannot reveal
/// the others: an offset of joint 1 only moves the point, one of joint 6 only turns the tool.
std::optional<TouchFit> calib_joint_zero_6std(const rob_model& model, CalibSamples<12> touches);

/// The zero of joint 2 together with tool x and y, from touches in both elbow postures; type 401 only.
std::optional<TouchFit> calib_joint_zero_scara(const rob_model& model, CalibSamples<4> touches);

/// The frame at `origin` with `on_x` on its +x axis and `beside` on the +y side of its xy plane.
std::optional<MATH64_Frame3> calib_user(const MATH64_Vector3& origin, const MATH64_Vector3& on_x,
                                        const MATH64_Vector3& beside);

/// The frame whose x axis runs from `x1` to `x2` and whose +y axis passes through `y1`, at least 1e-6 m away.
std::optional<MATH64_Frame3> calib_user2(const MATH64_Vector3& x1, const MATH64_Vector3& x2, const MATH64_Vector3& y1);

/// A touch of one mark on a rotary external axis.
struct AxisTouch {
  double angle = 0;      ///< Of the axis.
  MATH64_Vector3 tcp{};  ///< In the world.
};

/// The frame of a rotary external axis at position 0: its origin at the centre of the mark's circle, z along the axis
/// and x towards the mark. The touches may come in any order and must span less than a turn.
std::optional<MATH64_Frame3> calib_ext_coord(std::array<AxisTouch, 3> touches);

}  // namespace tesmar
