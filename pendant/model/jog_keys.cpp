// From held keys and wheel notches to the controller's jog commands. A jog that it refuses simply does not happen; a
// notch that finds it busy is sent again on the next tick.
#include <algorithm>
#include <cstdlib>
#include <functional>

#include "pendant/model/jog_proxy.h"
#include "pendant/model/vsystem.h"
#include "pendant/rpc/motion_jog.h"
#include "pendant/rpc/motion_status.h"

namespace {

constexpr int kTicksPerRepeat = 5;
constexpr int kTranslations = 3;
/// The factor on an axis's jog speed; the speed override does the rest.
constexpr double kFullSpeed = 1;

/// Metres or radians.
double increment(JogMode mode, bool linear) {
  constexpr double kShown[] = {0.01, 0.1, 1};
  return UnitHelper::toMotionUnits(kShown[static_cast<int>(mode)], linear);
}

/// `axis` 0 to 2 is X to Z.
rpc_mot_jog_enum jogDirection(JogFrame frame, int axis) {
  using enum rpc_mot_jog_enum;
  const rpc_mot_jog_enum x = frame == JogFrame::User ? UserX : frame == JogFrame::Tool ? ToolX : BaseX;
  return rpc_mot_jog_enum{static_cast<int>(x) + axis};
}

}  // namespace

std::optional<QString> JogProxy::jogObstacle() const {
  if (system_.scriptEngineProxy->isRunning()) return tr("The program is running");
  if (!system_.canMove()) return tr("The servo is not powered on");
  if (system_.reportedMode() == OperationMode::Automatic) return tr("The system is in Auto mode");
  if (system_.reportedMode() == OperationMode::Remote) return tr("The system is in Remote mode");
  return std::nullopt;
}

void JogProxy::updateJog() {
  if (!wheelNotches_.empty()) sendWheelNotches();
  if (jogKey_ == 0) {
    const int key = system_.getOnlyPressedKey();
    if (key != 0 && std::abs(key) <= jogAxisCount() && canJog()) startKeyJog(key);
  } else if (!canJog()) {
    cancelKeyJog();
  } else if (!system_.isOnlyPressedKey(jogKey_)) {
    letGoOfKey();
  } else if (keyJog_.mode == JogMode::Continuous && ++ticksSinceRepeat_ == kTicksPerRepeat) {
    ticksSinceRepeat_ = 0;
    jog(jogKey_, keyJog_);
  }
}

void JogProxy::startKeyJog(int key) {
  jogKey_ = key;
  keyJog_ = {unit_, frame_, mode_};
  ticksSinceRepeat_ = 0;
  rpc_mot_get_ready(system_.rpc, true);
  jog(key, keyJog_);
}

void JogProxy::letGoOfKey() {
  // An increment ends by itself, and a press that is shorter than its travel must not cut it short. A second key still
  // stops the robot.
  const bool released = std::ranges::none_of(system_.axisKeyStates, std::identity{});
  if (released && keyJog_.mode != JogMode::Continuous) jogKey_ = 0;
  endKeyJog();
}

void JogProxy::endKeyJog() {
  // Once a program runs, the motion is its own.
  if (std::exchange(jogKey_, 0) != 0 && !system_.scriptEngineProxy->isRunning()) stopMove();
}

void JogProxy::cancelKeyJog() {
  system_.axisKeyStates.fill(false);
  endKeyJog();
}

void JogProxy::wheelScroll(int key) {
  if (key == 0 || std::abs(key) > jogAxisCount() || !canJog()) return;
  wheelNotches_.push_back({key, {unit_, frame_, JogMode::Tenth}});
  // Should the controller take none of them, the robot is stopped and they are dropped once the wheel rests.
  if (wheelNotches_.size() == 1) wheelTimer_.start();
  sendWheelNotches();
}

void JogProxy::sendWheelNotches() {
  if (!canJog()) return wheelNotches_.clear();
  while (!wheelNotches_.empty()) {
    rpc_mot_get_ready(system_.rpc, true);
    const auto [key, manner] = wheelNotches_.front();
    const RpcResult sent = jog(key, manner);
    if (sent.exchanged && sent.value == 0) return;  // Busy: the next tick tries again.
    wheelNotches_.pop_front();
    wheelTimer_.start();
  }
}

void JogProxy::forgetWheel() {
  wheelTimer_.stop();
  wheelNotches_.clear();
}

int JogProxy::jogAxisCount() const {
  if (isCartesian()) return system_.turnsOnlyAboutZ() ? kTranslations + 1 : kJogKeyAxes;
  return static_cast<int>(system_.axesOf(unit_).size());
}

RpcResult JogProxy::jog(int key, Manner manner) {
  const int index = std::abs(key) - 1;
  const double sign = key < 0 ? -1 : 1;
  if (manner.unit == MechUnit::Robot && manner.frame != JogFrame::Joint) return jogTool(index, sign, manner);
  const std::vector<int> axes = system_.axesOf(manner.unit);
  return hasIndex(axes, index) ? jogAxis(axes[index], sign, manner.mode) : RpcResult{};
}

RpcResult JogProxy::jogAxis(int axis, double sign, JogMode mode) {
  Client* rpc = system_.rpc;
  const rpc_mot_load load = getActiveLoad();
  if (mode == JogMode::Continuous) {
    const double speed = sign * kFullSpeed;
    if (axis < kFirstExtAxis) return rpc_mot_jog_joint(rpc, axis, load, speed);
    if (axis < kFirstBaseAxis) return rpc_mot_jog_ext(rpc, axis - kFirstExtAxis, load, pathType(), speed);
    return rpc_mot_jog_base(rpc, axis - kFirstBaseAxis, load, pathType(), speed);
  }
  const double step = sign * increment(mode, system_.isLinear(axis));
  if (axis < kFirstExtAxis) return rpc_mot_jog_joint_inc(rpc, axis, load, step, kFullSpeed);
  if (axis < kFirstBaseAxis) return rpc_mot_jog_ext_inc(rpc, axis - kFirstExtAxis, load, pathType(), step, kFullSpeed);
  return rpc_mot_jog_base_inc(rpc, axis - kFirstBaseAxis, load, pathType(), step, kFullSpeed);
}

RpcResult JogProxy::jogTool(int index, double sign, Manner manner) {
  constexpr int kZ = 2;
  const bool linear = index < kTranslations;
  const int axis = linear ? index : system_.turnsOnlyAboutZ() ? kZ : index - kTranslations;
  const rpc_mot_jog_enum direction = jogDirection(manner.frame, axis);
  const rpc_mot_frames_by_index frames{userId_, toolId_, loadId_};
  const rpc_mot_cfg_motion& limits = system_.motionCfg.motion;
  const double speed = linear ? limits.cart_vel_linear : limits.cart_vel_rot;

  if (manner.mode == JogMode::Continuous) {
    return (linear ? rpc_mot_jog_line2 : rpc_mot_jog_rotation2)(system_.rpc, direction, frames, sign * speed);
  }
  const double step = sign * increment(manner.mode, linear);
  return (linear ? rpc_mot_jog_line_inc2 : rpc_mot_jog_rotation_inc2)(system_.rpc, direction, frames, step, speed);
}
