#include "controller/rpc/motion_common.h"

#include "controller/motion/interface/mot_config.h"
#include "controller/script/engine/data.h"
#include "controller/script/engine/records.h"

namespace tesmar {

static_assert(kRpcAxes == kMaxAxes && kRpcFirstExtAxis == kFirstExtSlot && kRpcFirstBaseAxis == kFirstBaseSlot);
static_assert(kRpcMoveNotTaken == kMoveBusy && kRpcMoveWrongState == kMoveWrongState &&
              kRpcMoveInvalid == kMoveInvalidInput && kRpcMoveGuided == kMoveGuided);

MATH64_Frame3 from_wire(const rpc_mot_frame& frame) {
  return MATH64_Frame3Init4(frame.x, frame.y, frame.z, frame.rx, frame.ry, frame.rz);
}

rob_load_data from_wire(const rpc_mot_load& load) {
  return {load.mass,
          {load.x, load.y, load.z},
          MATH64_InertiaInit(load.ixx, load.iyy, load.izz, load.ixy, load.iyz, load.ixz)};
}

mot_joints from_wire(const rpc_mot_joint& joints) {
  const mot_cfg cfg = mot_get_cfg();
  return {make_col(joints.rob, cfg.robot.dof), make_col(joints.ext, cfg.ext.dof), make_col(joints.base, kBaseAxes)};
}

rpc_mot_frame to_wire(const MATH64_Frame3& frame) { return to_wire(mot_frame_to_pose(frame)); }

rpc_mot_joint to_wire(const mot_joints& joints) {
  rpc_mot_joint wire;
  for (int slot = 0; slot < kMaxAxes; ++slot) wire[slot] = joints.at_slot(slot);
  return wire;
}

std::optional<mot_frames> global_frames(int user_index, int tool_index) {
  const auto user = se_data_get_USER(user_index);
  const auto tool = se_data_get_TOOL(tool_index);
  if (!user || !tool) return std::nullopt;
  return mot_frames{to_frame(user->pose), to_frame(tool->pose), path_type_of(tool->stationary)};
}

std::optional<MotionSetup> resolve(const rpc_mot_frames_by_value& frames, mot_path_type_enum path_type) {
  return MotionSetup{{from_wire(frames.user), from_wire(frames.tool), path_type}, from_wire(frames.load)};
}

std::optional<MotionSetup> resolve(const rpc_mot_frames_by_index& indexes, mot_path_type_enum path_type) {
  const auto frames = global_frames(indexes.user, indexes.tool);
  const auto load = se_data_get_LOAD(indexes.load);
  if (!frames || !load) return std::nullopt;
  return MotionSetup{{frames->user, frames->tool, path_type}, to_load_data(*load)};
}

}  // namespace tesmar
