#include "pendant/rpc/motion_kinematics.h"

namespace {

rpc_mot_forward_request forward(const rpc_mot_joint_target& joints, const rpc_mot_frame& user,
                                const rpc_mot_frame& tool) {
  return {.rob = joints.rob, .user = user, .tool = tool, .ext = joints.ext, .base = joints.base};
}

rpc_mot_nearest_request nearest(const rpc_mot_rob_joint& reference, const rpc_mot_frame_target& target,
                                const rpc_mot_frame& user, const rpc_mot_frame& tool) {
  return {.reference = reference,
          .target = target.frame,
          .user = user,
          .tool = tool,
          .ext = target.ext,
          .base = target.base};
}

rpc_mot_inverse_request2 inverse(int configuration, const rpc_mot_frame_target& target, const rpc_mot_frame& user,
                                 const rpc_mot_frame& tool) {
  return {
      {.configuration = configuration, .target = target.frame, .user = user, .tool = tool}, target.ext, target.base};
}

}  // namespace

bool rpc_mot_get_target_by_joint(Client* client, const rpc_mot_rob_joint& joints, const rpc_mot_frame& user,
                                 const rpc_mot_frame& tool, rpc_mot_frame& pose) {
  return rpc_mot_get_target_by_joint2(client, {joints}, user, tool, pose);
}

bool rpc_mot_get_target_by_joint2(Client* client, const rpc_mot_joint_target& joints, const rpc_mot_frame& user,
                                  const rpc_mot_frame& tool, rpc_mot_frame& pose) {
  return rpc_call(client, kRpcMotGetTargetByJoint, forward(joints, user, tool), pose);
}

bool rpc_mot_get_target_by_joint3(Client* client, const rpc_mot_joint_target& joints, const RpcFrameRecords& frames,
                                  rpc_mot_frame& pose) {
  return rpc_call(client, kRpcMotGetTargetByJoint3,
                  {forward(joints, frames.user.frame, frames.tool.frame), frames.words()}, pose);
}

RpcResult rpc_mot_get_joint_by_target(Client* client, const rpc_mot_rob_joint& reference, const rpc_mot_frame& target,
                                      const rpc_mot_frame& user, const rpc_mot_frame& tool, rpc_mot_rob_joint& joints) {
  return rpc_mot_get_joint_by_target2(client, reference, {target}, user, tool, joints);
}

RpcResult rpc_mot_get_joint_by_target2(Client* client, const rpc_mot_rob_joint& reference,
                                       const rpc_mot_frame_target& target, const rpc_mot_frame& user,
                                       const rpc_mot_frame& tool, rpc_mot_rob_joint& joints) {
  return rpc_solve(client, kRpcMotGetJointByTarget, nearest(reference, target, user, tool), joints);
}

RpcResult rpc_mot_get_joint_by_target3(Client* client, const rpc_mot_rob_joint& reference,
                                       const rpc_mot_frame_target& target, const RpcFrameRecords& frames,
                                       rpc_mot_rob_joint& joints) {
  return rpc_solve(client, kRpcMotGetJointByTarget3,
                   {nearest(reference, target, frames.user.frame, frames.tool.frame), frames.words()}, joints);
}

RpcResult rpc_mot_inverse_kine(Client* client, int configuration, const rpc_mot_frame& target,
                               const rpc_mot_frame& user, const rpc_mot_frame& tool, rpc_mot_rob_joint& joints) {
  return rpc_solve(client, kRpcMotInverseKine, inverse(configuration, {target}, user, tool).arm, joints);
}

RpcResult rpc_mot_inverse_kine2(Client* client, int configuration, const rpc_mot_frame_target& target,
                                const rpc_mot_frame& user, const rpc_mot_frame& tool, rpc_mot_rob_joint& joints) {
  return rpc_solve(client, kRpcMotInverseKine2, inverse(configuration, target, user, tool), joints);
}

RpcResult rpc_mot_inverse_kine3(Client* client, int configuration, const rpc_mot_frame_target& target,
                                const RpcFrameRecords& frames, rpc_mot_rob_joint& joints) {
  return rpc_solve(client, kRpcMotInverseKine3,
                   {inverse(configuration, target, frames.user.frame, frames.tool.frame), frames.words()}, joints);
}
