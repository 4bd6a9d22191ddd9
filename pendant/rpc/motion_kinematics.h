/// Calls that use the controller's robot model without moving anything. Metres and radians.
/// See call.h for what the calls return.
#pragma once

#include "pendant/rpc/call.h"
#include "pendant/rpc/motion_frames.h"
#include "rpc/motion_kinematics.h"

// The present position

inline bool rpc_mot_get_cur_joint(Client* client, const rpc_mot_frame& user, const rpc_mot_frame& tool,
                                  rpc_mot_position& position) {
  return rpc_call(client, kRpcMotGetCurJoint, {.user = user, .tool = tool}, position);
}
/// With indexes from 0 into the global data, or -1 for none.
inline bool rpc_mot_get_cur_joint2(Client* client, int user, int tool, rpc_mot_position& position) {
  return rpc_call(client, kRpcMotGetCurJoint2, {.user = user, .tool = tool}, position);
}
inline bool rpc_mot_get_cur_joint3(Client* client, const RpcFrameRecords& frames, rpc_mot_position& position) {
  return rpc_call(client, kRpcMotGetCurJoint3, {{.user = frames.user.frame, .tool = frames.tool.frame}, frames.words()},
                  position);
}
inline bool rpc_mot_get_backup_info(Client* client, rpc_mot_backup_info& info) {
  return rpc_call(client, kRpcMotGetBackupInfo, {}, info);
}

// From joints

inline bool rpc_mot_get_motor_by_joint(Client* client, const rpc_mot_joint& joints, rpc_mot_joint& motors) {
  return rpc_call(client, kRpcMotGetMotorByJoint, {.value = joints}, motors);
}
inline bool rpc_mot_get_joint_cfg(Client* client, const rpc_mot_rob_joint& joints, int& configuration) {
  return rpc_fetch(client, kRpcMotGetJointCfg, {.value = joints}, configuration);
}
bool rpc_mot_get_target_by_joint(Client* client, const rpc_mot_rob_joint& joints, const rpc_mot_frame& user,
                                 const rpc_mot_frame& tool, rpc_mot_frame& pose);
bool rpc_mot_get_target_by_joint2(Client* client, const rpc_mot_joint_target& joints, const rpc_mot_frame& user,
                                  const rpc_mot_frame& tool, rpc_mot_frame& pose);
bool rpc_mot_get_target_by_joint3(Client* client, const rpc_mot_joint_target& joints, const RpcFrameRecords& frames,
                                  rpc_mot_frame& pose);

// To joints: the solution nearest to `reference`, or the one with `configuration`. Without one, `joints` stay as they
// are.

RpcResult rpc_mot_get_joint_by_target(Client* client, const rpc_mot_rob_joint& reference, const rpc_mot_frame& target,
                                      const rpc_mot_frame& user, const rpc_mot_frame& tool, rpc_mot_rob_joint& joints);
RpcResult rpc_mot_get_joint_by_target2(Client* client, const rpc_mot_rob_joint& reference,
                                       const rpc_mot_frame_target& target, const rpc_mot_frame& user,
                                       const rpc_mot_frame& tool, rpc_mot_rob_joint& joints);
RpcResult rpc_mot_get_joint_by_target3(Client* client, const rpc_mot_rob_joint& reference,
                                       const rpc_mot_frame_target& target, const RpcFrameRecords& frames,
                                       rpc_mot_rob_joint& joints);
RpcResult rpc_mot_inverse_kine(Client* client, int configuration, const rpc_mot_frame& target,
                               const rpc_mot_frame& user, const rpc_mot_frame& tool, rpc_mot_rob_joint& joints);
RpcResult rpc_mot_inverse_kine2(Client* client, int configuration, const rpc_mot_frame_target& target,
                                const rpc_mot_frame& user, const rpc_mot_frame& tool, rpc_mot_rob_joint& joints);
RpcResult rpc_mot_inverse_kine3(Client* client, int configuration, const rpc_mot_frame_target& target,
                                const RpcFrameRecords& frames, rpc_mot_rob_joint& joints);

// Calibration from taught positions. The controller stores nothing of it.

inline RpcResult rpc_mot_calib_tool_xy(Client* client, const rpc_mot_taught<3>& taught, rpc_mot_tool_xy_fit& fit) {
  return rpc_verdict(client, kRpcMotCalibToolXy, {.value = taught}, fit);
}
inline RpcResult rpc_mot_calib_tool_xyz(Client* client, const rpc_mot_taught<5>& taught, rpc_mot_tool_xyz_fit& fit) {
  return rpc_verdict(client, kRpcMotCalibToolXyz, {.value = taught}, fit);
}
inline RpcResult rpc_mot_calib_tool_rot(Client* client, const rpc_mot_taught<3>& taught, rpc_mot_tool_rot_fit& fit) {
  return rpc_verdict(client, kRpcMotCalibToolRot, {.value = taught}, fit);
}
inline RpcResult rpc_mot_calib_tool_with_6p(Client* client, const rpc_mot_taught<6>& taught, rpc_mot_tool_fit& fit) {
  return rpc_verdict(client, kRpcMotCalibToolWith6p, {.value = taught}, fit);
}
inline RpcResult rpc_mot_calib_joint_zero_scara(Client* client, const rpc_mot_taught<4>& taught,
                                                rpc_mot_scara_zero_fit& fit) {
  return rpc_verdict(client, kRpcMotCalibJointZeroScara, {.value = taught}, fit);
}
inline RpcResult rpc_mot_calib_joint_zero_6std(Client* client, const rpc_mot_taught<12>& taught,
                                               rpc_mot_6std_zero_fit& fit) {
  return rpc_verdict(client, kRpcMotCalibJointZero6std, {.value = taught}, fit);
}
/// X points from the first point to the second. The origin is the first point, or with the second method the foot of
/// the perpendicular from the third.
inline RpcResult rpc_mot_calib_user(Client* client, const rpc_mot_user_points& points, rpc_mot_frame& frame) {
  return rpc_solve(client, kRpcMotCalibUser, {.value = points}, frame);
}
inline RpcResult rpc_mot_calib_user2(Client* client, const rpc_mot_user_points& points, rpc_mot_frame& frame) {
  return rpc_solve(client, kRpcMotCalibUser2, {.value = points}, frame);
}
inline RpcResult rpc_mot_calib_ext_coord(Client* client, const rpc_mot_frame& tool,
                                         const std::array<rpc_mot_joint_target, 3>& taught, int axis,
                                         rpc_mot_frame& frame) {
  return rpc_solve(client, kRpcMotCalibExtCoord, {.axis = axis, .tool = tool, .taught = taught}, frame);
}

// Motor zeros from encoder readings

inline bool rpc_mot_find_calib_motor_data(Client* client, rpc_mot_motor_zero& zero) {
  return rpc_call(client, kRpcMotFindCalibMotorData, {}, zero);
}
inline bool rpc_mot_find_robot_motor_by_sev(Client* client, int axis, int singleTurn, double& zero) {
  return rpc_call(client, kRpcMotFindRobotMotorBySev, {.axis = axis, .single_turn = singleTurn}, zero);
}
inline bool rpc_mot_find_ext_motor_by_sev(Client* client, int axis, int singleTurn, double& zero) {
  return rpc_call(client, kRpcMotFindExtMotorBySev, {.axis = axis, .single_turn = singleTurn}, zero);
}
inline bool rpc_mot_find_base_motor_by_sev(Client* client, int axis, int singleTurn, double& zero) {
  return rpc_call(client, kRpcMotFindBaseMotorBySev, {.axis = axis, .single_turn = singleTurn}, zero);
}
