// From held keys and wheel notches to the controller's jog commands. A jog that it refuses simply does not happen;
// notches that find it busy wait for the next tick, summed into one increment for each axis, and no more of them than
// the robot can run before the wheel's stop.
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
constexpr std::chrono::duration<double> kWheelRest = std::chrono::milliseconds(JogProxy::kWheelRestMs);
constexpr std::chrono::duration<double> kLapse(kRpcJogLapse);
/// A sum of notches that comes out a hair below a whole number is that number.
constexpr double kRounding = 1e-9;
using Clock = std::chrono::steady_clock;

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
  if (system_.reportedMode() == OperationMode::Automatic) return tr("The system in Auto mode");
  if (system_.reportedMode() == OperationMode::Remote) return tr("The system in Remote mode");
  return std::nullopt;
}

void JogProxy::updateJog() {
  if (!wheelSteps_.empty()) sendWheelNotches();
  if (jogKey_ == 0) {
    const int key = system_.getOnlyPressedKey();
    if (key != 0 && std::abs(key) <= jogAxisCount() && canJog()) startKeyJog(key);
  } else if (!canJog()) {
    cancelKeyJog();
  } else if (hasLapsed()) {
    // The controller has stopped the jog meanwhile, or is about to. The repeat that it was owed is refused then and
    // has it say why; the stop that follows at once ends the jog in any case, and the key takes a new press.
    repeatKeyJog();
    cancelKeyJog();
  } else if (!system_.isOnlyPressedKey(jogKey_)) {
    letGoOfKey();
  } else if (keyJog_.mode == JogMode::Continuous && ++ticksSinceRepeat_ == kTicksPerRepeat) {
    ticksSinceRepeat_ = 0;
    repeatKeyJog();
  }
}

bool JogProxy::hasLapsed() const {
  // The pendant itself has been silent for as long as the controller lets a jog run on without a repeat: it has
  // stopped the jog, or is about to, and starts it again for no repeat. The key may have been let go meanwhile, and the
  // news of that may still wait: it takes a new press.
  return keyJog_.mode == JogMode::Continuous && Clock::now() - lastRepeat_ >= kLapse;
}

void JogProxy::repeatKeyJog() {
  lastRepeat_ = Clock::now();
  jog(jogKey_, keyJog_);
}

void JogProxy::startKeyJog(int key) {
  jogKey_ = key;
  keyJog_ = {unit_, frame_, mode_};
  ticksSinceRepeat_ = 0;
  rpc_mot_get_ready(system_.rpc, true);
  repeatKeyJog();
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
  const Manner manner{unit_, frame_, JogMode::Tenth};
  const int axis = std::abs(key);
  if (wheelSteps_.empty() || wheelSteps_.back().axis != axis || wheelSteps_.back().manner != manner) {
    wheelSteps_.push_back({axis, manner, 0});
  }
  // What the axis cannot run before the robot is stopped is dropped, however fast the wheel turns. A notch back on
  // what waits is always taken.
  WheelStep& step = wheelSteps_.back();
  const int turned = step.notches + (key < 0 ? -1 : 1);
  if (std::abs(turned) <= std::max(std::abs(step.notches), wheelRoom(step))) step.notches = turned;
  if (step.notches == 0) wheelSteps_.pop_back();
  // Should the controller take none of them, the robot is stopped and they are dropped once the wheel rests.
  if (!wheelTimer_.isActive()) wheelTimer_.start();
  sendWheelNotches();
}

double JogProxy::notchSeconds(const WheelStep& step) const {
  const int index = step.axis - 1;
  const rpc_mot_cfg_motion& limits = system_.motionCfg.motion;
  bool linear = false;
  double limit = 0;
  if (step.manner.unit == MechUnit::Robot && step.manner.frame != JogFrame::Joint) {
    linear = index < kTranslations;
    limit = linear ? limits.cart_vel_linear : limits.cart_vel_rot;
  } else if (const std::vector<int> axes = system_.axesOf(step.manner.unit); hasIndex(axes, index)) {
    linear = system_.isLinear(axes[index]);
    const double own = system_.withAxisConfig(axes[index], [](const auto& config) { return config.vel_max; });
    limit = std::min(linear ? limits.joint_vel_linear : limits.joint_vel_rot, own);
  }
  const double speed = kRpcJogShare * kFullSpeed * limit;
  // Without a configuration to go by, one notch fills the rest time.
  return speed > 0 ? increment(step.manner.mode, linear) / speed : kWheelRest.count();
}

int JogProxy::wheelRoom(const WheelStep& last) const {
  double ahead = std::max(0.0, std::chrono::duration<double>(wheelDue_ - Clock::now()).count());
  for (const WheelStep& step : wheelSteps_) {
    if (&step != &last) ahead += std::abs(step.notches) * notchSeconds(step);
  }
  const int room = static_cast<int>((kWheelRest.count() - ahead) / notchSeconds(last) + kRounding);
  // A notch from rest always moves, however slow its axis.
  return std::max(room, ahead == 0 ? 1 : 0);
}

void JogProxy::sendWheelNotches() {
  if (!canJog()) return wheelSteps_.clear();
  while (!wheelSteps_.empty()) {
    rpc_mot_get_ready(system_.rpc, true);
    const WheelStep& step = wheelSteps_.front();
    const RpcResult sent = jog(step.notches < 0 ? -step.axis : step.axis, step.manner, std::abs(step.notches));
    if (sent.exchanged && sent.value == 0) return;  // Busy: the next tick tries again, with what has come meanwhile.
    const auto runs = std::chrono::duration<double>(std::abs(step.notches) * notchSeconds(step));
    wheelDue_ = std::max(wheelDue_, Clock::now()) + std::chrono::duration_cast<Clock::duration>(runs);
    wheelSteps_.pop_front();
    wheelTimer_.start();
  }
}

void JogProxy::forgetWheel() {
  wheelTimer_.stop();
  wheelSteps_.clear();
  wheelDue_ = {};
}

void JogProxy::endOldJog() {
  // Until the wheel's stop, the robot may still be running what the controller took from it.
  const bool wheelFollowed = wheelTimer_.isActive() || !wheelSteps_.empty();
  const bool keyJogged = jogKey_ != 0;
  forgetWheel();
  // Every key held now takes a new press, also one that waits behind a second key.
  cancelKeyJog();
  if (!keyJogged && wheelFollowed && !system_.scriptEngineProxy->isRunning()) stopMove();
}

int JogProxy::jogAxisCount() const {
  if (isCartesian()) return system_.turnsOnlyAboutZ() ? kTranslations + 1 : kJogKeyAxes;
  return static_cast<int>(system_.axesOf(unit_).size());
}

RpcResult JogProxy::jog(int key, Manner manner, int steps) {
  const int index = std::abs(key) - 1;
  const double sign = key < 0 ? -1 : 1;
  if (manner.unit == MechUnit::Robot && manner.frame != JogFrame::Joint) return jogTool(index, sign, manner, steps);
  const std::vector<int> axes = system_.axesOf(manner.unit);
  return hasIndex(axes, index) ? jogAxis(axes[index], sign, manner.mode, steps) : RpcResult{};
}

RpcResult JogProxy::jogAxis(int axis, double sign, JogMode mode, int steps) {
  Client* rpc = system_.rpc;
  const rpc_mot_load load = getActiveLoad();
  if (mode == JogMode::Continuous) {
    const double speed = sign * kFullSpeed;
    if (axis < kFirstExtAxis) return rpc_mot_jog_joint(rpc, axis, load, speed);
    if (axis < kFirstBaseAxis) return rpc_mot_jog_ext(rpc, axis - kFirstExtAxis, load, pathType(), speed);
    return rpc_mot_jog_base(rpc, axis - kFirstBaseAxis, load, pathType(), speed);
  }
  const double step = sign * steps * increment(mode, system_.isLinear(axis));
  if (axis < kFirstExtAxis) return rpc_mot_jog_joint_inc(rpc, axis, load, step, kFullSpeed);
  if (axis < kFirstBaseAxis) return rpc_mot_jog_ext_inc(rpc, axis - kFirstExtAxis, load, pathType(), step, kFullSpeed);
  return rpc_mot_jog_base_inc(rpc, axis - kFirstBaseAxis, load, pathType(), step, kFullSpeed);
}

RpcResult JogProxy::jogTool(int index, double sign, Manner manner, int steps) {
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
  const double step = sign * steps * increment(manner.mode, linear);
  return (linear ? rpc_mot_jog_line_inc2 : rpc_mot_jog_rotation_inc2)(system_.rpc, direction, frames, step, speed);
}
