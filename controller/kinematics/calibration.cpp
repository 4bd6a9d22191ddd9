#include "controller/kinematics/calibration.h"

#include <algorithm>

#include "controller/kinematics/mechanism.h"
#include "controller/kinematics/robot.h"
#include "controller/kinematics/touch_fit.h"
#include "controller/math/circle.h"

namespace tesmar {
namespace {

/// Points closer than this to each other, or to a line, give no direction; m.
constexpr double kLeastSpacing = 1e-6;

bool samples_fit(const rob_model& model, std::span<const MATH64_Col> samples) {
  return mechanism_of(model) && std::ranges::all_of(samples, [&model](const MATH64_Col& sample) {
           return sample.count == model.dof && is_finite(sample);
         });
}

MATH64_Frame3 flange_at(const rob_model& model, const MATH64_Col& joints) {
  return rob_fwd_kine(model, MATH64_Frame3Identity(), joints);
}

/// The part of `v` that is perpendicular to the unit vector `axis`.
MATH64_Vector3 across(const MATH64_Vector3& v, const MATH64_Vector3& axis) {
  return v - axis * MATH64_Vector3DotProd(v, axis);
}

std::optional<MATH64_Vector3> direction_of(const MATH64_Vector3& v) {
  if (!is_finite(v) || MATH64_Vector3Norm(v) < kLeastSpacing) return std::nullopt;
  return MATH64_Vector3Normalize(v);
}

MATH64_Rotation3 axes_from_x_and_z(const MATH64_Vector3& x, const MATH64_Vector3& z) {
  return MATH64_Rotation3Init2(x, MATH64_Vector3CrossProd(z, x), z);
}

}  // namespace

std::optional<TouchFit> calib_tool_xy(const rob_model& model, CalibSamples<3> touches) {
  constexpr double kSameFlangePosition = 1e-3;
  if (!samples_fit(model, touches)) return std::nullopt;

  // The flange positions, as seen from above in the robot's own base.
  std::array<MATH64_Frame3, 3> flanges;
  std::array<MATH64_Vector3, 3> plan;
  for (std::size_t i = 0; i < touches.size(); ++i) {
    flanges[i] = MATH64_Frame3Inverse(model.base) * flange_at(model, touches[i]);
    plan[i] = across(flanges[i].pos, kUnitZ);
  }
  const auto fit_with = [&](double x, double y) {
    TouchFit fit{.tool = {{x, y, 0}}, .compensation = MATH64_ColInit1(model.dof)};
    fit.error = touch_error(model, touches, fit);
    return fit;
  };

  const double closest = std::min({distance(plan[0], plan[1]), distance(plan[1], plan[2]), distance(plan[2], plan[0])});
  if (closest < kSameFlangePosition) return fit_with(0, 0);
  const auto circle = circle_through(plan[0], plan[1], plan[2]);
  if (!circle) return std::nullopt;

  std::array<TouchFit, 3> fits;
  for (std::size_t first = 0; first < fits.size(); ++first) {
    const MATH64_Vector3 tip = unrotate(flanges[first].rot, circle->centre - plan[first]);
    fits[first] = fit_with(tip.x, tip.y);
  }
  return std::ranges::min(fits, {}, &TouchFit::error);
}

std::optional<TouchFit> calib_tool_xyz(const rob_model& model, CalibSamples<5> touches) {
  if (!samples_fit(model, touches)) return std::nullopt;
  return fit_touches(model, touches, {.tool_coordinates = 3});
}

std::optional<MATH64_Rotation3> calib_tool_rot(const rob_model& model, CalibSamples<3> samples) {
  if (!samples_fit(model, samples)) return std::nullopt;
  const MATH64_Frame3 flange = flange_at(model, samples[0]);
  const auto tool = calib_user(flange.pos, flange_at(model, samples[1]).pos, flange_at(model, samples[2]).pos);
  if (!tool) return std::nullopt;
  return MATH64_Rotation3Inverse(flange.rot) * tool->rot;
}

std::optional<TouchFit> calib_tool_with_6p(const rob_model& model, CalibSamples<6> samples) {
  if (!samples_fit(model, samples)) return std::nullopt;
  auto fit = calib_tool_xyz(model, samples.first<5>());
  const MATH64_Frame3 upright = flange_at(model, samples[4]);
  const auto x = direction_of(across(flange_at(model, samples[5]).pos - upright.pos, kUnitZ));
  if (!fit || !x) return std::nullopt;
  fit->tool.rot = MATH64_Rotation3Inverse(upright.rot) * axes_from_x_and_z(*x, -kUnitZ);
  return fit;
}

std::optional<TouchFit> calib_joint_zero_6std(const rob_model& model, CalibSamples<12> touches) {
  const Mechanism* mechanism = mechanism_of(model);
  if ((mechanism != &kSixAxis && mechanism != &kParallelSixAxis) || !samples_fit(model, touches)) return std::nullopt;
  constexpr JointSet kZeros = joint_bit(kJ2) | joint_bit(kJ3) | joint_bit(kJ4) | joint_bit(kJ5);
  return fit_touches(model, touches, {.tool_coordinates = 3, .zeros = kZeros});
}

std::optional<TouchFit> calib_joint_zero_scara(const rob_model& model, CalibSamples<4> touches) {
  if (model.type != rob_mech_type::Scara || !samples_fit(model, touches)) return std::nullopt;
  return fit_touches(model, touches, {.tool_coordinates = 2, .zeros = joint_bit(kJ2)});
}

std::optional<MATH64_Frame3> calib_user(const MATH64_Vector3& origin, const MATH64_Vector3& on_x,
                                        const MATH64_Vector3& beside) {
  const auto x = direction_of(on_x - origin);
  const auto y = x ? direction_of(across(beside - origin, *x)) : std::nullopt;
  if (!y) return std::nullopt;
  return MATH64_Frame3{origin, axes_from_x_and_z(*x, MATH64_Vector3Normalize(MATH64_Vector3CrossProd(*x, *y)))};
}

std::optional<MATH64_Frame3> calib_user2(const MATH64_Vector3& x1, const MATH64_Vector3& x2, const MATH64_Vector3& y1) {
  auto frame = calib_user(x1, x2, y1);
  if (frame) frame->pos = y1 - across(y1 - x1, frame->rot.x_axis());
  return frame;
}

std::optional<MATH64_Frame3> calib_ext_coord(std::array<AxisTouch, 3> touches) {
  if (!std::ranges::all_of(touches, [](const AxisTouch& touch) { return std::isfinite(touch.angle); })) {
    return std::nullopt;
  }
  // In rising order the touches go right-handedly round the axis. Two at one angle leave its sense open.
  std::ranges::sort(touches, {}, &AxisTouch::angle);
  const auto& [low, middle, high] = touches;
  const auto circle = circle_through(low.tcp, middle.tcp, high.tcp);
  if (!circle || MATH64_Equal(low.angle, middle.angle) || MATH64_Equal(middle.angle, high.angle)) return std::nullopt;

  const MATH64_Rotation3 at_low = axes_from_x_and_z(MATH64_Vector3Normalize(low.tcp - circle->centre), circle->normal);
  return MATH64_Frame3{circle->centre, at_low * MATH64_Rotation3RotZ(-low.angle)};
}

}  // namespace tesmar
