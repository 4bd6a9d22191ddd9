#include "controller/script/instructions/motion/target.h"

#include "controller/motion/interface/mot.h"
#include "controller/motion/interface/mot_kinematics.h"
#include "controller/script/engine/records.h"
#include "controller/script/instructions/motion/move_state.h"

namespace tesmar {
namespace {

mot_frames frames_of(const rpc_se_point& point, mot_path_type_enum path_type) {
  // A point counts from 1 and has 0 for none.
  const std::optional<rpc_se_tool> tool = point.tool_index >= 0 ? se_query_TOOL(point.tool_index - 1) : std::nullopt;
  if (!tool) fail_line(SeMsg::MoveToolRange);
  const std::optional<rpc_se_user> user = point.user_index >= 0 ? se_query_USER(point.user_index - 1) : std::nullopt;
  if (!user) fail_line(SeMsg::MoveUserRange);
  return {to_frame(user->pose), to_frame(tool->pose),
          tool->stationary == 1 ? mot_path_type_enum::FixedTool : path_type};
}

/// Moves a pose along the axes of its frame and turns it where it stands.
MATH64_Frame3 offset_by(const MATH64_Frame3& pose, const MATH64_Frame3& offset) {
  return {pose.pos + offset.pos, offset.rot * pose.rot};
}

/// Applies a shift that is given in another frame; `to_other` leads from the pose's frame into it.
MATH64_Frame3 shifted_in(const MATH64_Frame3& to_other, const MATH64_Frame3& pose, const MATH64_Frame3& by,
                         bool about_tcp) {
  const MATH64_Frame3 there = to_other * pose;
  return MATH64_Frame3Inverse(to_other) * (about_tcp ? offset_by(there, by) : by * there);
}

MATH64_Frame3 shifted(const MATH64_Frame3& pose, const MATH64_Frame3& carrier, const Shift& shift) {
  switch (shift.frame) {
    case ShiftFrame::Global: return shifted_in(carrier, pose, shift.by, shift.about_tcp);
    case ShiftFrame::Robot: {
      const MATH64_Frame3 robot_base = mot_pose_to_frame(mot_get_common().cfg.robot.base);
      return shifted_in(MATH64_Frame3Inverse(robot_base) * carrier, pose, shift.by, shift.about_tcp);
    }
    case ShiftFrame::Tool: return pose * shift.by;
    case ShiftFrame::User: return shifted_in({}, pose, shift.by, shift.about_tcp);
  }
  return pose;
}

}  // namespace

Target se_move_calc_point(const rpc_se_point& point, mot_path_type_enum path_type) {
  if (point.is_joint != 0 && point.is_joint != 1) fail_line(SeMsg::MoveInvalidTarget);
  Target target{frames_of(point, path_type), to_joints(point, mot_get_common()), {}};
  if (point.is_joint) {
    target.frame = mot_get_target_by_joint(target.joints, target.frames);
    return target;
  }

  target.joints.robot = {};
  target.frame = to_frame(pose_of(point));
  if (mot_is_coordinated(target.frames.path_type)) {
    // Points are taught in their user frame, but this move is planned in the one that the axes carry.
    const MATH64_Frame3 flange =
        mot_get_tool0_by_rob_target(target.frame, target.joints, {target.frames.user, target.frames.tool});
    target.frame = mot_get_rob_target_by_tool0(flange, target.joints, target.frames);
  }
  return target;
}

MATH64_Frame3 displaced_frame(const Target& target, const LineOffsets& offsets) {
  const bool inverted = target.frames.path_type == mot_path_type_enum::FixedTool;
  const MATH64_Frame3 carrier = mot_get_ext_coord_frame(target.joints.ext, target.frames.user, target.frames.path_type);

  MATH64_Frame3 pose = inverted ? MATH64_Frame3Inverse(target.frame) : target.frame;
  pose = offset_by(pose * offsets.tool, offsets.user);
  if (g_move.global_offset != MATH64_Frame3{}) pose = shifted_in(carrier, pose, g_move.global_offset, false);
  if (g_move.shift) pose = shifted(pose, carrier, *g_move.shift);
  return inverted ? MATH64_Frame3Inverse(pose) : pose;
}

MATH64_Frame3 se_get_target_without_offset(const MATH64_Frame3& target, const MATH64_Frame3& tool_offset,
                                           const MATH64_Frame3& user_offset) {
  const MATH64_Frame3 without_user_offset{target.pos - user_offset.pos,
                                          MATH64_Rotation3Inverse(user_offset.rot) * target.rot};
  return without_user_offset * MATH64_Frame3Inverse(tool_offset);
}

void se_set_global_frame_offset(const mot_pose& offset) { g_move.global_offset = mot_pose_to_frame(offset); }

void se_reset_global_frame_offset() { g_move.global_offset = {}; }

}  // namespace tesmar
