// Moves to a point, to zero and to a home position, and single program steps.
#include "pendant/kit/vutils.h"
#include "pendant/model/jog_proxy.h"
#include "pendant/model/vsystem.h"
#include "pendant/rpc/motion_moves.h"
#include "pendant/rpc/motion_status.h"
#include "pendant/rpc/script_run.h"

namespace {

/// Millimetres and degrees to metres and radians, by the configured kind of each axis.
std::array<double, 6> toMotionUnits(std::array<double, 6> values, const std::array<rpc_mot_cfg_joint, 6>& axes) {
  for (std::size_t i = 0; i < values.size(); ++i) values[i] = UnitHelper::toMotionUnits(values[i], axes[i].type != 0);
  return values;
}

}  // namespace

bool JogProxy::getReady() {
  return rpc_mot_get_ready(system_.rpc, true) || system_.fail(tr("Failed to get motion ready"));
}

bool JogProxy::moveJoint(const rpc_mot_joint_target& target) {
  if (!getReady()) return false;
  forgetWheel();
  return rpc_mot_move_joint(system_.rpc, target, getActiveLoad()) ||
         system_.fail(tr("Failed to move joint, please confirm and try again"));
}

bool JogProxy::movePoint(const rpc_mot_frame_target& target, int user, int tool, int load, int configuration) {
  if (system_.reportedMode() != OperationMode::Manual || system_.scriptEngineProxy->isRunning()) {
    return system_.fail(tr("Please confirm that the controller is in manual and script engine is stopped"));
  }
  if (!system_.isPowered()) return system_.fail(tr("The servo is not powered on"));
  if (!getReady()) return false;
  forgetWheel();
  return rpc_mot_move_point2(system_.rpc, target, {user, tool, load},
                             {.pathType = pathType(), .configuration = configuration}) ||
         system_.fail(tr("Failed to move point, please confirm and try again"));
}

bool JogProxy::movePoint(const rpc_mot_frame_target& target) { return movePoint(target, userId_, toolId_, loadId_, 0); }

bool JogProxy::movePoint(const rpc_se_point& point) {
  const rpc_mot_cfg& config = system_.motionCfg;
  const rpc_mot_ext_joint ext = toMotionUnits(point.ext_axes, config.ext.joint);
  const rpc_mot_base_joint base = VUtils::convertToRpcBaseJoint(point.base_axes);
  if (point.is_joint) return moveJoint({toMotionUnits(point.robot_values, config.robot.joint), ext, base});
  return movePoint({VUtils::convertToRpcFrame(point.robot_values), ext, base}, point.user_index - 1,
                   point.tool_index - 1, loadId_, point.config);
}

bool JogProxy::moveGroups(AxisGroups groups, const rpc_mot_joint_target& goal) {
  if (const auto obstacle = jogObstacle()) {
    return system_.fail(tr("This operation cannot be performed because %1").arg(*obstacle));
  }
  rpc_mot_joint_target target;
  if (!system_.getCurrentJointTarget(target))
    return system_.fail(tr("Failed to move joint, please confirm and try again"));
  for (int axis = 0; axis < kAxisCount; ++axis) {
    if (groups.includes(axis)) target[axis] = goal[axis];
  }
  return moveJoint(target);
}

bool JogProxy::gotoJointOrigin(AxisGroups groups) { return moveGroups(groups, {}); }

bool JogProxy::goHome(int index, AxisGroups groups) {
  return hasIndex(rpc_mot_homes{}, index) && moveGroups(groups, system_.homePosition(index));
}

void JogProxy::stopMove() { rpc_mot_stop(system_.rpc, true); }

bool JogProxy::checkStepConditions() {
  ScriptEngineProxy& engine = *system_.scriptEngineProxy;
  if (engine.isRunning()) {
    VUtils::warningBox(nullptr, tr("This operation cannot be performed because the program is running"));
    return false;
  }
  if (!engine.ensureMotionAllowsRun()) return false;
  if (!engine.isStopped()) {
    VUtils::warningBox(nullptr, tr("Script engine is not in paused state. Confirm it and try again"));
    return false;
  }
  const int cursor = cursorLine_ ? cursorLine_() : engine.programPointer();
  if (cursor == engine.programPointer()) return true;

  const QString question =
      tr("The current pointer and cursor are different.\nAre you sure to jump to line %1 to continue to step");
  if (VUtils::confirm(nullptr, tr("Warning"), question.arg(cursor + 1))) engine.setPC(cursor);
  return false;  // The step itself takes a press of its own.
}

bool JogProxy::stepForwards() {
  if (!checkStepConditions()) return false;
  forgetWheel();
  if (!rpc_se_step_fwd(system_.rpc)) system_.warn(tr("Failed to step forwards"));
  return true;
}

bool JogProxy::stepBackwards() {
  if (!checkStepConditions()) return false;
  forgetWheel();
  if (!rpc_se_step_bwd(system_.rpc)) system_.warn(tr("Failed to step backwards"));
  return true;
}

void JogProxy::stepAbort() { rpc_se_step_abort(system_.rpc); }
