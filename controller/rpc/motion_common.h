/// What the handlers of the motion family share: conversions between the wire records and the motion module's types,
/// and the rule for commands that move the robot.
#pragma once

#include <optional>

#include "controller/motion/mot_move_cmd.h"
#include "controller/rpc/refusals.h"
#include "controller/rpc/rpc_sock_server.h"
#include "rpc/motion_records.h"

namespace tesmar {

MATH64_Frame3 from_wire(const rpc_mot_frame& frame);
rob_load_data from_wire(const rpc_mot_load& load);
inline MATH64_Vector3 from_wire(const rpc_mot_vector& vector) { return {vector.x, vector.y, vector.z}; }
inline mot_path_type_enum from_wire(rpc_mot_path_type_enum type) { return static_cast<mot_path_type_enum>(type); }
/// With the configured numbers of axes; what the wire holds beyond them is dropped.
mot_joints from_wire(const rpc_mot_joint& joints);

inline rpc_mot_frame to_wire(const mot_pose& pose) { return {pose.x, pose.y, pose.z, pose.rx, pose.ry, pose.rz}; }
rpc_mot_frame to_wire(const MATH64_Frame3& frame);
rpc_mot_joint to_wire(const mot_joints& joints);

/// The path type that a tool's stationary word stands for.
inline mot_path_type_enum path_type_of(std::int32_t stationary) {
  return stationary != 0 ? mot_path_type_enum::FixedTool : mot_path_type_enum::World;
}

/// The USER and TOOL of the global data, with the path type that the tool asks for. Nothing for a bad index.
std::optional<mot_frames> global_frames(int user, int tool);

/// What a command is to be carried out with.
struct MotionSetup {
  mot_frames frames;
  rob_load_data load;
};

/// Nothing for a bad index. Only `path_type` decides the path type: a stationary TOOL does not.
std::optional<MotionSetup> resolve(const rpc_mot_frames_by_value& frames, mot_path_type_enum path_type = {});
std::optional<MotionSetup> resolve(const rpc_mot_frames_by_index& frames, mot_path_type_enum path_type = {});

/// `RegFunc` for a command that moves the robot: it is not taken while a program does.
template <class Function, class Handler>
void serve_motion(rpc_sock_server& server, const Function& function, Handler handler) {
  server.RegFunc(function, [handler](const typename Function::Request& request) -> std::optional<mot_move_id> {
    if (refuse_while_program_runs()) return kRpcMoveNotTaken;
    return handler(request);
  });
}

}  // namespace tesmar
