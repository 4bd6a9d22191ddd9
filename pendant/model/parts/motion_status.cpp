#include "pendant/model/parts/motion_status.h"

#include <algorithm>

#include "pendant/kit/vutils.h"
#include "pendant/model/vsystem.h"
#include "pendant/rpc/motion_kinematics.h"
#include "pendant/rpc/motion_status.h"
#include "pendant/rpc/script_variables.h"

namespace {

bool isPresent(const rpc_mot_motion_info& info, int axis) {
  if (axis < kFirstExtAxis) return axis < info.rob_axis_num;
  if (axis < kFirstBaseAxis) return axis - kFirstExtAxis < info.ext_axis_num;
  return info.base_enable[axis - kFirstBaseAxis] == 1;
}

}  // namespace

bool MotionStatus::syncMotionInfo() { return rpc_mot_get_info(system_.rpc, motionInfo); }

std::vector<int> MotionStatus::presentAxes() const {
  std::vector<int> axes;
  for (int axis = 0; axis < kAxisCount; ++axis) {
    if (isPresent(motionInfo, axis)) axes.push_back(axis);
  }
  return axes;
}

std::vector<int> MotionStatus::axesOf(MechUnit unit) const {
  std::vector<int> axes = presentAxes();
  std::erase_if(axes, [unit](int axis) { return unitOfAxis(axis) != unit; });
  return axes;
}

bool MotionStatus::isInAnyZone() const {
  for (int zone = 0; zone < std::ssize(motionInfo.in_zone); ++zone) {
    if (motionInfo.in_zone[zone] && (zone >= kFirstBaseAxis || isPresent(motionInfo, zone))) return true;
  }
  return false;
}

bool MotionStatus::isAtLimit(int axis) const {
  return system_.withAxisConfig(axis, [&](const auto& config) {
    return VUtils::reachLimit(motionInfo.axis_info[axis].joint_pos, config.pos_min, config.pos_max);
  });
}

double MotionStatus::shownPosition(int axis) const {
  return rpc_mot_joint{curSeRobJoint, curSeExtJoint, curSeBaseJoint}[axis];
}

bool MotionStatus::syncFrameInfo() {
  rpc_mot_position position;
  if (!rpc_mot_get_cur_joint2(system_.rpc, system_.jogProxy->userId(), system_.jogProxy->toolId(), position))
    return false;
  VUtils::round20(position.rob);
  VUtils::round20(position.ext);
  VUtils::round20(position.base);
  VUtils::round20(position.frame);

  curRobJoint = position.rob;
  curExtJoint = position.ext;
  curBaseJoint = position.base;
  curFrame = position.frame;
  curCfg = position.configuration;
  curSeRobJoint = VUtils::convertToSeRobJoint(curRobJoint, motionInfo);
  curSeExtJoint = VUtils::convertToSeExtJoint(curExtJoint, motionInfo);
  curSeBaseJoint = VUtils::convertToSeBaseJoint(curBaseJoint);
  curSeFrame = VUtils::convertToSeFrame(curFrame);
  return true;
}

void MotionStatus::getCurrentSePoint(rpc_se_point& point) const {
  point.robot_values = point.is_joint ? curSeRobJoint : VUtils::convertToSeRobData(curFrame);
  point.ext_axes = curSeExtJoint;
  point.base_axes = curSeBaseJoint;
  point.tool_index = system_.jogProxy->toolId() + 1;
  point.user_index = system_.jogProxy->userId() + 1;
  point.config = curCfg;
}

bool MotionStatus::getCurrentSePoint(rpc_se_point& point, const rpc_mot_frame* tool, const rpc_mot_frame* user) const {
  getCurrentSePoint(point);
  if (!tool && !user) return true;

  rpc_mot_frame plain;
  if (!rpc_se_get_target_without_offset(system_.rpc, plain, VUtils::convertToRpcFrame(point.robot_values),
                                        tool ? *tool : rpc_mot_frame{}, user ? *user : rpc_mot_frame{})) {
    return false;
  }
  point.robot_values = VUtils::convertToSeRobData(plain);
  return true;
}

bool MotionStatus::getCurrentJointTarget(rpc_mot_joint_target& target) {
  if (!syncFrameInfo()) return false;
  target = {curRobJoint, curExtJoint, curBaseJoint};
  return true;
}

bool MotionStatus::getCurrentFrameTarget(rpc_mot_frame_target& target, int& configuration, int tool, int user) const {
  rpc_mot_position position;
  if (!rpc_mot_get_cur_joint2(system_.rpc, user, tool, position)) return false;
  target = {position.frame, position.ext, position.base};
  configuration = position.configuration;
  return true;
}

bool MotionStatus::getCurrentFrameTarget(rpc_mot_frame_target& target) const {
  int configuration = 0;
  return getCurrentFrameTarget(target, configuration, system_.jogProxy->toolId(), system_.jogProxy->userId());
}

bool MotionStatus::getCurrentSeFrame(rpc_se_frame& frame, int& configuration, int tool, int user) const {
  rpc_mot_frame_target target;
  if (!getCurrentFrameTarget(target, configuration, tool, user)) return false;
  frame = VUtils::convertToSeFrame(target.frame);
  return true;
}

QString MotionStatus::getServoErrorInfo(rpc_mot_srv_type_enum servoType, unsigned code) const {
  rpc_mot_servo_error_text text;
  return rpc_mot_get_servo_error_info(system_.rpc, servoType, code, text) ? toQString(text) : QString();
}

bool MotionStatus::setJointLimit(bool on) { return static_cast<bool>(rpc_mot_set_joint_limit(system_.rpc, on)); }

bool MotionStatus::ignoreCollisionInput(double seconds) {
  return rpc_mot_set_ignore_collision_di(system_.rpc, seconds);
}
