// The motion family: the present position, and conversions between joints and poses.
#include "rpc/motion_kinematics.h"

#include <bit>

#include "controller/kinematics/robot.h"
#include "controller/motion/interface/mot.h"
#include "controller/motion/interface/mot_kinematics.h"
#include "controller/rpc/families.h"
#include "controller/rpc/motion_common.h"

namespace tesmar {
namespace {

mot_frames frames_of(const auto& request, mot_path_type_enum path_type) {
  return {from_wire(request.user), from_wire(request.tool), path_type};
}

rpc_mot_solution to_solution(const MATH64_Col& joints) { return {true, to_wire(mot_joints{.robot = joints}).rob}; }

rpc_mot_position present_position(const mot_frames& frames) {
  const mot_joints joints = mot_get_motion_info().joints;
  const rpc_mot_joint values = to_wire(joints);
  return {.rob = values.rob,
          .frame = to_wire(mot_get_target_by_joint(joints, frames)),
          .ext = values.ext,
          .base = values.base,
          .configuration = mot_get_joint_cfg(joints.robot).value_or(kCfgNone)};
}

rpc_mot_position MotionGetCurJoint_Handler(const rpc_mot_position_request& request, mot_path_type_enum path_type) {
  return present_position(frames_of(request, path_type));
}

std::optional<rpc_mot_position> MotionGetCurJoint2_Handler(const rpc_mot_position_request2& request) {
  const auto frames = global_frames(request.user, request.tool);
  if (!frames) return std::nullopt;
  return present_position(*frames);
}

rpc_mot_frame MotionGetTargetByJoint_Handler(const rpc_mot_forward_request& request, mot_path_type_enum path_type) {
  const mot_joints joints = from_wire(rpc_mot_joint{request.rob, request.ext, request.base});
  return to_wire(mot_get_target_by_joint(joints, frames_of(request, path_type)));
}

rpc_mot_solution MotionGetJointByTarget_Handler(const rpc_mot_nearest_request& request, mot_path_type_enum path_type) {
  const mot_joints reference = from_wire(rpc_mot_joint{request.reference, request.ext, request.base});
  const auto joints = mot_get_joint_by_target(from_wire(request.target), reference, frames_of(request, path_type));
  return joints ? to_solution(*joints) : rpc_mot_solution{};
}

rpc_mot_solution MotionInverseKine_Handler(const rpc_mot_inverse_request2& request, mot_path_type_enum path_type) {
  MATH64_Frame3 target = from_wire(request.arm.target);
  if (path_type == mot_path_type_enum::FixedTool) target = MATH64_Frame3Inverse(target);
  const IkResult solution =
      rob_inverse_kine2(mot_get_common().robot, mot_get_base_frame(make_col(request.base, kBaseAxes)),
                        from_wire(request.arm.tool), from_wire(request.arm.user) * target, request.arm.configuration);
  return solution ? to_solution(solution.joints) : rpc_mot_solution{};
}

rpc_word MotionGetJointCfg_Handler(const rpc_mot_query<rpc_mot_rob_joint>& request) {
  return {mot_get_joint_cfg(from_wire(rpc_mot_joint{request.value}).robot).value_or(kCfgNone)};
}

rpc_mot_joint MotionGetMotorByJoint_Handler(const rpc_mot_query<rpc_mot_joint>& request) {
  return std::bit_cast<rpc_mot_joint>(mot_get_motor_by_joint2(std::bit_cast<AxisValues>(request.value)));
}

rpc_mot_backup_info MotionGetBackupInfo_Handler() {
  const mot_backup_info backup = mot_get_backup_info();
  return {.valid = backup.valid, .joints = to_wire(backup.joints)};
}

/// Serves a query, and its variant that also says whether the tool is stationary.
void serve_variants(rpc_sock_server& server, const auto& plain, const auto& with_words, auto handler) {
  server.RegFunc(plain, [handler](const auto& request) { return handler(request, mot_path_type_enum::World); });
  server.RegFunc(with_words, [handler](const auto& request) {
    return handler(request.plain, path_type_of(request.words.tool_stationary));
  });
}

}  // namespace

void rpc_mot_kinematics_setup(rpc_sock_server& server) {
  serve_variants(server, kRpcMotGetCurJoint, kRpcMotGetCurJoint3, MotionGetCurJoint_Handler);
  server.RegFunc(kRpcMotGetCurJoint2, MotionGetCurJoint2_Handler);
  server.RegFunc(kRpcMotGetBackupInfo, MotionGetBackupInfo_Handler);

  serve_variants(server, kRpcMotGetTargetByJoint, kRpcMotGetTargetByJoint3, MotionGetTargetByJoint_Handler);
  serve_variants(server, kRpcMotGetJointByTarget, kRpcMotGetJointByTarget3, MotionGetJointByTarget_Handler);
  serve_variants(server, kRpcMotInverseKine2, kRpcMotInverseKine3, MotionInverseKine_Handler);
  server.RegFunc(kRpcMotInverseKine, [](const rpc_mot_inverse_request& arm) {
    return MotionInverseKine_Handler({.arm = arm}, mot_path_type_enum::World);
  });
  server.RegFunc(kRpcMotGetJointCfg, MotionGetJointCfg_Handler);
  server.RegFunc(kRpcMotGetMotorByJoint, MotionGetMotorByJoint_Handler);
}

}  // namespace tesmar
