#include "controller/motion/planner/frames.h"

namespace tesmar {
namespace {

/// The motion of the external axis `axis` (from 0) along or about its own z.
MATH64_Frame3 axis_motion(const mot_common& common, const MATH64_Col& ext, int axis) {
  if (common.joints[kFirstExtSlot + axis].is_linear()) return {.pos = kUnitZ * ext[axis]};
  return {.rot = MATH64_Rotation3RotZ(ext[axis])};
}

bool can_carry_work(const mot_common& common, int axis) {
  return axis < common.ext_dof() && common.cfg.ext.mount_on_robot != axis + 1;
}

std::optional<int> single_axis_of(mot_path_type_enum type) {
  if (type < mot_path_type_enum::Ext1 || type > mot_path_type_enum::Ext6) return std::nullopt;
  return static_cast<int>(type) - static_cast<int>(mot_path_type_enum::Ext1);
}

std::optional<int> axis_pair_of(mot_path_type_enum type) {
  if (type == mot_path_type_enum::Ext12) return 0;
  if (type == mot_path_type_enum::Ext34) return 1;
  if (type == mot_path_type_enum::Ext56) return 2;
  return std::nullopt;
}

}  // namespace

MATH64_Frame3 get_base_frame(const mot_common& common, const MATH64_Col& base) {
  MATH64_Frame3 frame;
  for (int i = 0; i < kBaseAxes; ++i) {
    if (common.base_enabled(i)) frame.pos[i] = base[i];
  }
  return frame;
}

MATH64_Frame3 get_tcp_wrt_tool0(const mot_common& common, const MATH64_Col& ext, const MATH64_Frame3& tool) {
  const int axis = common.cfg.ext.mount_on_robot - 1;
  if (axis < 0 || axis >= common.ext_dof()) return tool;

  const MATH64_Frame3& mount = common.ext_frames[axis];
  MATH64_Frame3 moved = mount * axis_motion(common, ext, axis) * tool;
  // An arm of fewer than six joints could not make up for the turn.
  if (common.robot_dof() < kMaxRobotJoints) moved.rot = mount.rot * tool.rot;
  return moved;
}

MATH64_Frame3 get_ext_coord_frame(const mot_common& common, const MATH64_Col& ext, const MATH64_Frame3& user,
                                  mot_path_type_enum path_type) {
  if (const auto axis = single_axis_of(path_type); axis && can_carry_work(common, *axis)) {
    return common.ext_frames[*axis] * axis_motion(common, ext, *axis);
  }
  if (const auto pair = axis_pair_of(path_type)) {
    const int first = 2 * *pair;
    const int second = first + 1;
    if (can_carry_work(common, first) && can_carry_work(common, second)) {
      const mot_ext_pair& frames = common.ext_pairs[*pair];
      return frames.first * axis_motion(common, ext, first) * frames.second * axis_motion(common, ext, second);
    }
  }
  return user;
}

MATH64_Frame3 GetSegmentTargetFrame(const mot_common& common, const mot_joints& joints, const mot_frames& frames) {
  const MATH64_Frame3 pose = rob_get_target2(common.robot, joints.robot, get_base_frame(common, joints.base),
                                             get_tcp_wrt_tool0(common, joints.ext, frames.tool),
                                             get_ext_coord_frame(common, joints.ext, frames.user, frames.path_type));
  return frames.path_type == mot_path_type_enum::FixedTool ? MATH64_Frame3Inverse(pose) : pose;
}

ToolInWorld GetSegmentExEndFrame(const mot_common& common, const MATH64_Col& ext, const mot_frames& frames,
                                 const MATH64_Frame3& target) {
  const MATH64_Frame3 pose = frames.path_type == mot_path_type_enum::FixedTool ? MATH64_Frame3Inverse(target) : target;
  return {get_tcp_wrt_tool0(common, ext, frames.tool),
          get_ext_coord_frame(common, ext, frames.user, frames.path_type) * pose};
}

IkResult solve_target(const mot_common& common, const mot_joints& axes, const mot_frames& frames,
                      const MATH64_Frame3& target, const std::optional<MATH64_Col>& reference, int joint_cfg) {
  const ToolInWorld world = GetSegmentExEndFrame(common, axes.ext, frames, target);
  return rob_get_joint_pos2(common.robot, get_base_frame(common, axes.base), world.tool, world.target, reference,
                            joint_cfg);
}

bool same_frames(const mot_frames& a, const mot_frames& b, double tolerance) {
  return a.path_type == b.path_type && MATH64_Frame3Equal2(a.tool, b.tool, tolerance) &&
         MATH64_Frame3Equal2(a.user, b.user, tolerance);
}

}  // namespace tesmar
