// Points and frames: copying them, taking them from the robot, and computing with them.

#include <algorithm>

#include "controller/core/units.h"
#include "controller/math/circle.h"
#include "controller/motion/interface/mot.h"
#include "controller/motion/interface/mot_kinematics.h"
#include "controller/script/engine/records.h"
#include "controller/script/instructions/base/families.h"
#include "controller/script/instructions/base/waiting.h"

namespace tesmar {
namespace {

using Type = se_data_type_enum;

Variable point_destination(const InsCall& call) { return call.arg(1).variable(Accept::Point); }

/// In millimetres, whatever the point's format.
MATH64_Vector3 position_of(const rpc_se_point& point) {
  return {point.robot_values[0], point.robot_values[1], point.robot_values[2]};
}

InsResult SETP_Handler(InsCall& call) {
  call.require_arguments(2);
  const rpc_se_point point = call.arg(2).point();
  point_destination(call).store(point);
  return InsResult::Done;
}

/// destination TOOL[t] USER[u]
InsResult take_position(InsCall& call, bool as_joints) {
  if (robot_is_under_way(call)) return InsResult::Again;
  call.require_arguments(3);
  const int tool = call.arg(2).index_of(Type::TOOL);
  const int user = call.arg(3).index_of(Type::USER);

  const mot_joints joints = mot_get_motion_info().joints;
  rpc_se_point point = to_joint_point(joints, mot_get_common());
  point.tool_index = tool;
  point.user_index = user;
  point.is_joint = as_joints;
  point.config = mot_get_joint_cfg(joints.robot).value_or(0);
  if (!as_joints) {
    const mot_frames frames{.user = to_frame(se_query_USER(user - 1)->pose),
                            .tool = to_frame(se_query_TOOL(tool - 1)->pose)};
    set_pose(point, to_se_pose(mot_get_target_by_joint(joints, frames)));
  }
  point_destination(call).store(point);
  return InsResult::Done;
}

InsResult GETJOINT_Handler(InsCall& call) { return take_position(call, true); }
InsResult GETFRAME_Handler(InsCall& call) { return take_position(call, false); }

MATH64_Vector3 world_position(const Argument& argument) {
  const rpc_se_point point = argument.point();
  const rpc_se_user user = se_query_USER(std::max(point.user_index, 0) - 1).value_or(rpc_se_user{});
  return to_frame(user.pose) * (position_of(point) / kMmPerMetre);
}

/// MFRAME USER[n] p1 p2 p3 [TYPE=OXY|TYPE=XXY]
InsResult MFRAME_Handler(InsCall& call) {
  call.require_arguments(4);
  const MATH64_Vector3 a = world_position(call.arg(2));
  const MATH64_Vector3 b = world_position(call.arg(3));
  const MATH64_Vector3 c = world_position(call.arg(4));
  const int number = call.arg(1).index_of(Type::USER);
  if (number == 0) call.arg(1).reject();

  // The foreground and the background tasks read the two words the opposite way round, and programs rely on each.
  const bool origin_below_third = call.arg(5).starts_with(call.in_foreground() ? "TYPE=OXY" : "TYPE=XXY");
  const std::optional<MATH64_Frame3> frame = origin_below_third ? mot_calib_user2(a, b, c) : mot_calib_user(a, b, c);
  if (!frame) fail_line();
  call.globals.USER[number - 1].pose = to_se_pose(*frame);
  se_set_TUL_modified();
  return InsResult::Done;
}

MATH64_Frame3 cartesian_frame(const rpc_se_point& point, SeMsg refusal) {
  if (point.is_joint == 1) fail_line(refusal);
  return to_frame(pose_of(point));
}

/// The destination keeps its external and base axes, its tool and its user frame.
InsResult store_frame(const InsCall& call, const MATH64_Frame3& frame) {
  const Variable destination = point_destination(call);
  rpc_se_point point = destination.point();
  set_pose(point, to_se_pose(frame));
  point.is_joint = 0;
  point.config = 0;
  destination.store(point);
  return InsResult::Done;
}

InsResult MULMAT_Handler(InsCall& call) {
  call.require_arguments(3);
  const rpc_se_point a = call.arg(2).point();
  const rpc_se_point b = call.arg(3).point();
  return store_frame(call,
                     cartesian_frame(a, SeMsg::MulmatNeedsCartesian) * cartesian_frame(b, SeMsg::MulmatNeedsCartesian));
}

InsResult INVMAT_Handler(InsCall& call) {
  call.require_arguments(2);
  return store_frame(call, MATH64_Frame3Inverse(cartesian_frame(call.arg(2).point(), SeMsg::InvmatNeedsCartesian)));
}

/// CALCIRCLE destination p1 p2 p3. Only the destination's position changes.
InsResult CALCIRCLE_Handler(InsCall& call) {
  call.require_arguments(2);
  const MATH64_Vector3 a = position_of(call.arg(2).point());
  const MATH64_Vector3 b = position_of(call.arg(3).point());
  const MATH64_Vector3 c = position_of(call.arg(4).point());
  const std::optional<Circle> circle = circle_through(a, b, c);
  if (!circle) fail_line(SeMsg::NoCircle);

  const Variable destination = point_destination(call);
  rpc_se_point point = destination.point();
  for (int axis = 0; axis < 3; ++axis) point.robot_values[axis] = circle->centre[axis];
  destination.store(point);
  return InsResult::Done;
}

constexpr NamedInstruction kRows[] = {
    {"SETP", SETP_Handler},         {"MPOINT", SETP_Handler},         {"GETFRAME", GETFRAME_Handler},
    {"GETJOINT", GETJOINT_Handler}, {"MFRAME", MFRAME_Handler},       {"MULMAT", MULMAT_Handler},
    {"INVMAT", INVMAT_Handler},     {"CALCIRCLE", CALCIRCLE_Handler},
};

}  // namespace

constinit const InstructionFamily kPointInstructions = kRows;

}  // namespace tesmar
