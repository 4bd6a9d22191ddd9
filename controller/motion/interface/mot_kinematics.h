// The motion interface: conversions and calibrations with the configuration in force.
//
// Any thread may call. Conversions hold the interface mutex for their few microseconds;
// calibrations work on a copy of the robot model. Metres and radians.
#pragma once

#include <array>
#include <optional>

#include "controller/motion/mot_cfg.h"
#include "controller/motion/mot_move_cmd.h"

namespace tesmar {

/// The posture flags of robot joints; nothing when they have none.
std::optional<int> mot_get_joint_cfg(const MATH64_Col& robot_joints);

/// The pose of the tool in the user frame.
MATH64_Frame3 mot_get_target_by_joint(const mot_joints& joints, const mot_frames& frames);

/// Its inverse: the robot joints with the posture of `reference.robot` and nearest to it, while the
/// other axes stand at `reference.ext` and `reference.base`.
std::optional<MATH64_Col> mot_get_joint_by_target(const MATH64_Frame3& target, const mot_joints& reference,
                                                  const mot_frames& frames);

/// From a target to the flange pose that reaches it, and back. The flange pose is in the frame that
/// the base axes carry, which is the world without them. The robot joints are not read.
MATH64_Frame3 mot_get_tool0_by_rob_target(const MATH64_Frame3& target, const mot_joints& joints,
                                          const mot_frames& frames);
MATH64_Frame3 mot_get_rob_target_by_tool0(const MATH64_Frame3& flange, const mot_joints& joints,
                                          const mot_frames& frames);

/// The frame that the external axes of the path type carry; `user` when it names none.
MATH64_Frame3 mot_get_ext_coord_frame(const MATH64_Col& ext_joints, const MATH64_Frame3& user,
                                      mot_path_type_enum path_type);

/// The translation by the enabled base axes.
MATH64_Frame3 mot_get_base_frame(const MATH64_Col& base_joints);

/// Motor positions of robot joint values under the motor zeros in force.
std::array<double, kMaxRobotJoints> mot_get_motor_by_joint(const std::array<double, kMaxRobotJoints>& joints);

/// The same for all axes, by slot.
AxisValues mot_get_motor_by_joint2(const AxisValues& joints);

/// Origin `a`, x towards `b`, `c` on the side of +y. Nothing for points on one line.
std::optional<MATH64_Frame3> mot_calib_user(const MATH64_Vector3& a, const MATH64_Vector3& b, const MATH64_Vector3& c);

/// x from `a` to `b`, y through `c`. Nothing for points on one line.
std::optional<MATH64_Frame3> mot_calib_user2(const MATH64_Vector3& a, const MATH64_Vector3& b, const MATH64_Vector3& c);

/// A tool found from robot joint samples in which its tip touches one point.
struct mot_tool_calibration {
  mot_pose tool{};   ///< On the flange; what a method does not find is 0.
  double error = 0;  ///< The largest distance between the touches.
};

std::optional<mot_tool_calibration> mot_calib_tool_xy(const std::array<MATH64_Col, 3>& samples);
std::optional<mot_tool_calibration> mot_calib_tool_xyz(const std::array<MATH64_Col, 5>& samples);

/// The orientation alone: x from the first flange position to the second, y towards the third.
std::optional<mot_tool_calibration> mot_calib_tool_rot(const std::array<MATH64_Col, 3>& samples);

/// The position from five touches; z points down in the fifth and x towards the sixth sample.
std::optional<mot_tool_calibration> mot_calib_tool_with_6p(const std::array<MATH64_Col, 6>& samples);

/// The errors of the joint zeros, found together with the tool.
struct mot_joint_calibration {
  std::array<double, kMaxRobotJoints> offsets{};  ///< The joint readings at the true zeros.
  MATH64_Vector3 tool{};
  double error = 0;
};

std::optional<mot_joint_calibration> mot_calib_joint_scara(const std::array<MATH64_Col, 4>& samples);
std::optional<mot_joint_calibration> mot_calib_joint_6STD(const std::array<MATH64_Col, 12>& samples);

/// The frame of a rotary external axis, from 0, from three touches of one point that it carries.
std::optional<MATH64_Frame3> mot_calib_coord(const MATH64_Frame3& tool, const std::array<mot_joints, 3>& samples,
                                             int ext_axis);

}  // namespace tesmar
