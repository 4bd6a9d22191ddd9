// The jog state: unit, coordinate system, tool, user frame, load and speed.
#include "pendant/model/jog_proxy.h"

#include <algorithm>
#include <cmath>

#include "pendant/kit/vutils.h"
#include "pendant/model/vsystem.h"
#include "pendant/rpc/motion_status.h"
#include "pendant/rpc/script_variables.h"

namespace {

/// By then the motion status shows a new ratio.
constexpr int kRatioSettleMs = 300;
constexpr double kSameRatio = 1e-6;
constexpr double kLowestRatio = JogProxy::ratios.front();
constexpr double kHighestRatio = JogProxy::ratios.back();

template <typename Enum>
Enum shifted(Enum value, int steps) {
  return Enum{static_cast<int>(value) + steps};
}

int validId(int id) { return id >= 0 && id < static_cast<int>(kRpcRobotFrames) ? id : JogProxy::kNone; }

}  // namespace

JogProxy::JogProxy(VSystem& system) : system_(system) {
  wheelTimer_.setSingleShot(true);
  wheelTimer_.setInterval(kWheelRestMs);
  connect(&wheelTimer_, &QTimer::timeout, this, [this] {
    wheelSteps_.clear();
    wheelDue_ = {};
    if (jogKey_ == 0 && !system_.scriptEngineProxy->isRunning()) stopMove();
  });
}

bool JogProxy::hasUnit(MechUnit unit) const { return unit == MechUnit::Robot || !system_.axesOf(unit).empty(); }

template <typename Value>
void JogProxy::pick(Value& value, Value pick) {
  if (std::exchange(value, pick) != pick) endOldJog();
}

void JogProxy::setMechUnit(MechUnit unit) { pick(unit_, hasUnit(unit) ? unit : MechUnit::Robot); }

void JogProxy::switchMechUnit() {
  MechUnit next = unit_;
  do {
    next = next == MechUnit::Base ? MechUnit::Robot : shifted(next, 1);
  } while (!hasUnit(next));
  pick(unit_, next);
  emit dataSynced();
}

void JogProxy::setFrame(JogFrame frame) { pick(frame_, frame); }

void JogProxy::switchFrame() {
  pick(frame_, frame_ == JogFrame::Tool ? JogFrame::Joint : shifted(frame_, 1));
  emit dataSynced();
}

void JogProxy::setJogMode(JogMode mode) { pick(mode_, mode); }

void JogProxy::setAxisCoord(AxisCoordItem item) { pick(axisCoord_, item); }

QStringList JogProxy::frameNames() {
  return {tr("Joint Coordinate"), tr("Cart Coordinate"), tr("User Coordinate"), tr("Tool Coordinate")};
}

QString JogProxy::incrementName(JogMode mode) {
  return QStringList{tr("0.01inc"), tr("0.1inc"), tr("1inc")}.value(static_cast<int>(mode));
}

void JogProxy::switchExtAxisCoord() {
  const QList<int> items = system_.getAxisCoordItems().values;
  const int place = items.indexOf(static_cast<int>(axisCoord_));
  if (place >= 0) pick(axisCoord_, AxisCoordItem{items[(place + 1) % items.size()]});
  emit dataSynced();
}

rpc_mot_path_type_enum JogProxy::pathType() const {
  using enum rpc_mot_path_type_enum;
  constexpr std::array kPathTypes{Plain, Ext1, Ext2, Ext3, Ext4, Ext5, Ext6, Ext12, Ext34, Ext56, Base};
  return entryOrZero(kPathTypes, static_cast<int>(axisCoord_));
}

void JogProxy::setUserId(int id, bool apply) {
  if (std::exchange(userId_, validId(id)) == userId_) return;
  endOldJog();
  if (!apply) return;
  if (!rpc_se_data_set_active_user(system_.rpc, userId_)) system_.warn(tr("Set active user failed"));
}

void JogProxy::setToolId(int id, bool apply) {
  if (std::exchange(toolId_, validId(id)) == toolId_) return;
  endOldJog();
  if (!apply) return;
  if (!rpc_se_data_set_active_tool(system_.rpc, toolId_)) system_.warn(tr("Set active tool failed"));
}

void JogProxy::setLoadId(int id, bool apply) {
  if (std::exchange(loadId_, validId(id)) == id || !apply) return;
  if (!rpc_se_data_set_active_load(system_.rpc, loadId_)) system_.warn(tr("Set active load failed"));
}

rpc_mot_user JogProxy::getActiveUser() const { return VUtils::convertToMotUser(entryOrZero(system_.users, userId_)); }

rpc_mot_tool JogProxy::getActiveTool() const { return VUtils::convertToMotTool(entryOrZero(system_.tools, toolId_)); }

rpc_mot_load JogProxy::getActiveLoad() const { return VUtils::convertToRpcLoad(entryOrZero(system_.loads, loadId_)); }

void JogProxy::sync() {
  int id = kNone;
  if (rpc_se_data_get_active_user(system_.rpc, id)) setUserId(id);
  if (rpc_se_data_get_active_tool(system_.rpc, id)) setToolId(id);
  if (rpc_se_data_get_active_load(system_.rpc, id)) setLoadId(id);
  setMechUnit(unit_);  // The controller may have come back with other axes.
  emit dataSynced();
}

double JogProxy::ratio() const { return system_.motionInfo.vel_scale; }

bool JogProxy::setRatio(double newRatio) {
  if (std::abs(newRatio - ratio()) <= kSameRatio) return true;
  if (!rpc_mot_set_vel_scale(system_.rpc, newRatio)) return system_.fail(tr("Set velocity ratio failed"));
  // The controller publishes it with its next cycle, and the next key press may come before the next refresh.
  system_.motionInfo.vel_scale = std::clamp(newRatio, kLowestRatio, kHighestRatio);
  return true;
}

double JogProxy::nextRatio(int direction) const {
  const double now = ratio();
  const auto stepped = [&](double step) {
    const double from = now < kLowestRatio + VUtils::kEpsilon ? 0 : now;
    return std::clamp(from + direction * step, kLowestRatio, kHighestRatio);
  };
  switch (system_.speedSchema()) {
    case SpeedSchema::Standard: {
      const auto next = direction > 0 ? std::ranges::upper_bound(ratios, now + VUtils::kEpsilon) - ratios.begin()
                                      : std::ranges::lower_bound(ratios, now - VUtils::kEpsilon) - ratios.begin() - 1;
      return ratios[std::clamp<std::ptrdiff_t>(next, 0, ratios.size() - 1)];
    }
    case SpeedSchema::FivePercent: return stepped(0.05);
    case SpeedSchema::TenPercent: return stepped(0.10);
  }
  return now;
}

void JogProxy::changeRatio(double newRatio) {
  if (std::abs(newRatio - ratio()) <= kSameRatio) return;
  setRatio(newRatio);
  QTimer::singleShot(kRatioSettleMs, this, &JogProxy::dataSynced);
}

void JogProxy::speedUp() {
  if (mode_ == JogMode::Continuous) return changeRatio(nextRatio(+1));
  setJogMode(shifted(mode_, 1));
}

void JogProxy::speedDown() {
  if (mode_ == JogMode::Continuous && ratio() > kLowestRatio + VUtils::kEpsilon) return changeRatio(nextRatio(-1));
  if (mode_ != JogMode::Hundredth) setJogMode(shifted(mode_, -1));
}

void JogProxy::switchDragGo() {
  if (system_.scriptEngineProxy->isRunning()) {
    system_.warn(tr("This operation cannot be performed because the program is running"));
  } else if (system_.reportedMode() != OperationMode::Manual) {
    system_.warn(tr("Please switch the system to manual mode first"));
  } else if (!rpc_mot_set_drag_go(system_.rpc, system_.isDragging() ? 0 : 1)) {
    system_.warn(tr("Failed to switch to drag & go mode"));
  }
}
