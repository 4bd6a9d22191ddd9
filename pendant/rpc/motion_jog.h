/// Calls that jog the robot. Axes count from 0. A continuous jog is ended by `rpc_mot_stop`; the sign of its speed
/// gives the direction. The result's value is an `rpc_mot_move_id`.
#pragma once

#include "pendant/rpc/call.h"
#include "rpc/motion_jog.h"

// Single axes. The speed is a factor on the axis's jog speed.

inline RpcResult rpc_mot_jog_joint(Client* client, int joint, const rpc_mot_load& load, double speed) {
  return rpc_move(client, kRpcMotJogJoint, {.joint = joint, .load = load, .amount = {speed}});
}
inline RpcResult rpc_mot_jog_joint_inc(Client* client, int joint, const rpc_mot_load& load, double increment,
                                       double speed) {
  return rpc_move(client, kRpcMotJogJointInc, {.joint = joint, .load = load, .amount = {increment, speed}});
}
inline RpcResult rpc_mot_jog_ext(Client* client, int axis, const rpc_mot_load& load, rpc_mot_path_type_enum pathType,
                                 double speed) {
  return rpc_move(client, kRpcMotJogExt, {.axis = axis, .path_type = pathType, .load = load, .amount = {speed}});
}
inline RpcResult rpc_mot_jog_base(Client* client, int axis, const rpc_mot_load& load, rpc_mot_path_type_enum pathType,
                                  double speed) {
  return rpc_move(client, kRpcMotJogBase, {.axis = axis, .path_type = pathType, .load = load, .amount = {speed}});
}
inline RpcResult rpc_mot_jog_ext_inc(Client* client, int axis, const rpc_mot_load& load,
                                     rpc_mot_path_type_enum pathType, double increment, double speed) {
  return rpc_move(client, kRpcMotJogExtInc,
                  {.axis = axis, .path_type = pathType, .load = load, .amount = {increment, speed}});
}
inline RpcResult rpc_mot_jog_base_inc(Client* client, int axis, const rpc_mot_load& load,
                                      rpc_mot_path_type_enum pathType, double increment, double speed) {
  return rpc_move(client, kRpcMotJogBaseInc,
                  {.axis = axis, .path_type = pathType, .load = load, .amount = {increment, speed}});
}

// The tool centre point. The speed is in m/s or rad/s.

inline RpcResult rpc_mot_jog_line(Client* client, rpc_mot_jog_enum direction, const rpc_mot_frames_by_value& frames,
                                  double speed) {
  return rpc_move(client, kRpcMotJogLine, {.direction = direction, .frames = frames, .amount = {speed}});
}
inline RpcResult rpc_mot_jog_rotation(Client* client, rpc_mot_jog_enum direction, const rpc_mot_frames_by_value& frames,
                                      double speed) {
  return rpc_move(client, kRpcMotJogRotation, {.direction = direction, .frames = frames, .amount = {speed}});
}
inline RpcResult rpc_mot_jog_line2(Client* client, rpc_mot_jog_enum direction, const rpc_mot_frames_by_index& frames,
                                   double speed) {
  return rpc_move(client, kRpcMotJogLine2, {.direction = direction, .frames = frames, .amount = {speed}});
}
inline RpcResult rpc_mot_jog_rotation2(Client* client, rpc_mot_jog_enum direction,
                                       const rpc_mot_frames_by_index& frames, double speed) {
  return rpc_move(client, kRpcMotJogRotation2, {.direction = direction, .frames = frames, .amount = {speed}});
}
inline RpcResult rpc_mot_jog_line_inc(Client* client, rpc_mot_jog_enum direction, const rpc_mot_frames_by_value& frames,
                                      double increment, double speed) {
  return rpc_move(client, kRpcMotJogLineInc, {.direction = direction, .frames = frames, .amount = {increment, speed}});
}
inline RpcResult rpc_mot_jog_rotation_inc(Client* client, rpc_mot_jog_enum direction,
                                          const rpc_mot_frames_by_value& frames, double increment, double speed) {
  return rpc_move(client, kRpcMotJogRotationInc,
                  {.direction = direction, .frames = frames, .amount = {increment, speed}});
}
inline RpcResult rpc_mot_jog_line_inc2(Client* client, rpc_mot_jog_enum direction,
                                       const rpc_mot_frames_by_index& frames, double increment, double speed) {
  return rpc_move(client, kRpcMotJogLineInc2, {.direction = direction, .frames = frames, .amount = {increment, speed}});
}
inline RpcResult rpc_mot_jog_rotation_inc2(Client* client, rpc_mot_jog_enum direction,
                                           const rpc_mot_frames_by_index& frames, double increment, double speed) {
  return rpc_move(client, kRpcMotJogRotationInc2,
                  {.direction = direction, .frames = frames, .amount = {increment, speed}});
}

/// Moves the tool by `offset`, which is given in the tool frame.
inline RpcResult rpc_mot_srv_track_tcp(Client* client, const rpc_mot_frame& offset, const rpc_mot_frame& tool,
                                       const rpc_mot_load& load, double speed) {
  return rpc_move(client, kRpcMotSrvTrackTcp, {.offset = offset, .tool = tool, .load = load, .speed = speed});
}
