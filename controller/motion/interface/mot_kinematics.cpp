#include "controller/motion/interface/mot_kinematics.h"

#include <algorithm>
#include <cmath>

#include "controller/core/numbers.h"
#include "controller/kinematics/calibration.h"
#include "controller/motion/interface/interface_state.h"
#include "controller/motion/interface/mot.h"
#include "controller/motion/mot_messages.h"
#include "controller/motion/planner/frames.h"

namespace tesmar {
namespace {

rob_model robot_model() { return InterfaceLock()->common.robot; }

std::optional<mot_tool_calibration> as_tool(const std::optional<TouchFit>& fit) {
  if (!fit) return std::nullopt;
  return mot_tool_calibration{mot_frame_to_pose(fit->tool), fit->error};
}

std::optional<mot_joint_calibration> as_joint_zeros(const std::optional<TouchFit>& fit) {
  if (!fit) return std::nullopt;
  mot_joint_calibration result{.tool = fit->tool.pos, .error = fit->error};
  std::copy_n(fit->compensation.data.begin(), kMaxRobotJoints, result.offsets.begin());
  return result;
}

/// The first two external axes may carry a later one, and must not have turned it.
std::optional<MotMsg> check_carrying_axes(const MATH64_Col& ext, int ext_axis) {
  const auto is_turned = [&](int axis) { return ext_axis > axis + 1 && !MATH64_Equal2(ext[axis], 0, MATH_DegToRad); };
  if (is_turned(0)) return MotMsg::CoordNeedsAxis1Zero;
  if (is_turned(1)) return MotMsg::CoordNeedsAxis2Zero;
  return std::nullopt;
}

}  // namespace

std::optional<int> mot_get_joint_cfg(const MATH64_Col& robot_joints) {
  return rob_get_joint_cfg(InterfaceLock()->common.robot, robot_joints);
}

MATH64_Frame3 mot_get_target_by_joint(const mot_joints& joints, const mot_frames& frames) {
  return GetSegmentTargetFrame(InterfaceLock()->common, joints, frames);
}

std::optional<MATH64_Col> mot_get_joint_by_target(const MATH64_Frame3& target, const mot_joints& reference,
                                                  const mot_frames& frames) {
  const IkResult solution = solve_target(InterfaceLock()->common, reference, frames, target, reference.robot, kCfgNone);
  return solution ? std::optional(solution.joints) : std::nullopt;
}

MATH64_Frame3 mot_get_tool0_by_rob_target(const MATH64_Frame3& target, const mot_joints& joints,
                                          const mot_frames& frames) {
  const InterfaceLock interface;
  const ToolInWorld in_world = GetSegmentExEndFrame(interface->common, joints.ext, frames, target);
  return MATH64_Frame3Inverse(get_base_frame(interface->common, joints.base)) * in_world.target *
         MATH64_Frame3Inverse(in_world.tool);
}

MATH64_Frame3 mot_get_rob_target_by_tool0(const MATH64_Frame3& flange, const mot_joints& joints,
                                          const mot_frames& frames) {
  const InterfaceLock interface;
  const mot_common& common = interface->common;
  const MATH64_Frame3 in_world =
      get_base_frame(common, joints.base) * flange * get_tcp_wrt_tool0(common, joints.ext, frames.tool);
  const MATH64_Frame3 target =
      MATH64_Frame3Inverse(get_ext_coord_frame(common, joints.ext, frames.user, frames.path_type)) * in_world;
  return frames.path_type == mot_path_type_enum::FixedTool ? MATH64_Frame3Inverse(target) : target;
}

MATH64_Frame3 mot_get_ext_coord_frame(const MATH64_Col& ext_joints, const MATH64_Frame3& user,
                                      mot_path_type_enum path_type) {
  return get_ext_coord_frame(InterfaceLock()->common, ext_joints, user, path_type);
}

MATH64_Frame3 mot_get_base_frame(const MATH64_Col& base_joints) {
  return get_base_frame(InterfaceLock()->common, base_joints);
}

std::array<double, kMaxRobotJoints> mot_get_motor_by_joint(const std::array<double, kMaxRobotJoints>& joints) {
  AxisValues by_slot{};
  std::ranges::copy(joints, by_slot.begin());
  std::array<double, kMaxRobotJoints> motors{};
  std::copy_n(mot_get_motor_by_joint2(by_slot).begin(), kMaxRobotJoints, motors.begin());
  return motors;
}

AxisValues mot_get_motor_by_joint2(const AxisValues& joints) {
  const InterfaceLock interface;
  const mot_common& common = interface->common;
  const AxisValues packed = mot_motor_positions(common, mot_pack(common, mot_from_slots(common, joints)));
  AxisValues motors = common.motor_zero;
  for (int i = 0; i < common.axis_count; ++i) motors[common.axis_slot[i]] = packed[i];
  return motors;
}

std::optional<MATH64_Frame3> mot_calib_user(const MATH64_Vector3& a, const MATH64_Vector3& b, const MATH64_Vector3& c) {
  return calib_user(a, b, c);
}

std::optional<MATH64_Frame3> mot_calib_user2(const MATH64_Vector3& a, const MATH64_Vector3& b,
                                             const MATH64_Vector3& c) {
  return calib_user2(a, b, c);
}

std::optional<mot_tool_calibration> mot_calib_tool_xy(const std::array<MATH64_Col, 3>& samples) {
  return as_tool(calib_tool_xy(robot_model(), samples));
}

std::optional<mot_tool_calibration> mot_calib_tool_xyz(const std::array<MATH64_Col, 5>& samples) {
  return as_tool(calib_tool_xyz(robot_model(), samples));
}

std::optional<mot_tool_calibration> mot_calib_tool_rot(const std::array<MATH64_Col, 3>& samples) {
  const std::optional<MATH64_Rotation3> rotation = calib_tool_rot(robot_model(), samples);
  return as_tool(rotation ? std::optional(TouchFit{.tool = {.rot = *rotation}}) : std::nullopt);
}

std::optional<mot_tool_calibration> mot_calib_tool_with_6p(const std::array<MATH64_Col, 6>& samples) {
  return as_tool(calib_tool_with_6p(robot_model(), samples));
}

std::optional<mot_joint_calibration> mot_calib_joint_scara(const std::array<MATH64_Col, 4>& samples) {
  return as_joint_zeros(calib_joint_zero_scara(robot_model(), samples));
}

std::optional<mot_joint_calibration> mot_calib_joint_6STD(const std::array<MATH64_Col, 12>& samples) {
  return as_joint_zeros(calib_joint_zero_6std(robot_model(), samples));
}

std::optional<MATH64_Frame3> mot_calib_coord(const MATH64_Frame3& tool, const std::array<mot_joints, 3>& samples,
                                             int ext_axis) {
  const mot_common common = mot_get_common();
  if (!valid_index(ext_axis, common.ext_dof())) return std::nullopt;
  const bool linear = common.joints[kFirstExtSlot + ext_axis].is_linear();
  if (const auto complaint = linear ? MotMsg::CoordNeedsRotary : check_carrying_axes(samples[0].ext, ext_axis)) {
    mot_log(*complaint);
    return std::nullopt;
  }
  std::array<AxisTouch, 3> touches;
  std::ranges::transform(samples, touches.begin(), [&](const mot_joints& sample) {
    return AxisTouch{sample.ext[ext_axis], GetSegmentTargetFrame(common, sample, {.tool = tool}).pos};
  });
  return calib_ext_coord(touches);
}

}  // namespace tesmar
