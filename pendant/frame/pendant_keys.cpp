#include "pendant/frame/pendant_keys.h"

#include <QScopedValueRollback>
#include <optional>

#include "pendant/frame/ts_calibrate_dialog.h"
#include "pendant/kit/keyboard/keyboard.h"
#include "pendant/kit/vutils.h"
#include "pendant/model/vsystem.h"

namespace {

using Key = GLOBAL_KEY_TYPE;

/// The key's place in `VSystem::axisKeyStates`.
std::optional<int> axisKeyIndex(Key key) {
  if (key < Key::a1Minus || key > Key::a6Plus) return std::nullopt;
  return static_cast<int>(key) - static_cast<int>(Key::a1Minus);
}

}  // namespace

PendantKeys::PendantKeys(VSystem& system, QWidget* screen) : QObject(screen), system_(system), screen_(screen) {
  connect(&driver_, &ScanKeyLib::KeyPressed, this, &PendantKeys::onDeviceKeyPressed);
  connect(&driver_, &ScanKeyLib::KeyReleased, this, &PendantKeys::onDeviceKeyReleased);
  connect(&driver_, &ScanKeyLib::switchModeChanged, this, &PendantKeys::onDeviceSwitchChanged);
  connect(&driver_, &ScanKeyLib::wheelUp, this, [this] { emit wheelTurned(false); });
  connect(&driver_, &ScanKeyLib::wheelDown, this, [this] { emit wheelTurned(true); });
  connect(&system_, &VSystem::modeVirtualizationChanged, this, [this](bool isVirtual) {
    if (!isVirtual) return;
    system_.syncSysModeFromRc();
    onDeviceSwitchChanged(driver_.getSwitchType());
  });
}

void PendantKeys::poll() {
  if (polling_) return pollUnderDialog();
  {
    const QScopedValueRollback polling(polling_, true);
    driver_.updateIOBtns();
    if (system_.isAxisKeyPressed(-1) && system_.isAxisKeyPressed(+6)) calibrateTouchScreen();
  }
  if (std::exchange(underDialog_, false)) system_.jogProxy->cancelKeyJog();  // It takes a new press to jog.
  system_.jogProxy->updateJog();
}

void PendantKeys::pollUnderDialog() {
  underDialog_ = true;
  system_.jogProxy->endKeyJog();
  driver_.updateIOBtns();
}

bool PendantKeys::needDisablePhysicalKey() const {
  return system_.reportedMode() == OperationMode::Remote && system_.checkPeMaskBit(PeBit::DisableKeysInRemoteMode);
}

void PendantKeys::onDeviceKeyPressed(Key key) {
  if (UIKeyboard* keyboard = UIKeyboard::instance()) keyboard->clearFocusObject();
  if (needDisablePhysicalKey()) return system_.info(tr("The system is in remote mode. Physical buttons are invalid."));

  if (const auto index = axisKeyIndex(key)) system_.axisKeyStates[*index] = true;
  if (underDialog_) return;

  JogProxy& jog = *system_.jogProxy;
  if (key == Key::origin) originMoveStarted_ = jog.gotoJointOrigin();
  if (key == Key::home) homeMoveStarted_ = jog.goHome(0);
  if (key == Key::step) stepStarted_ = jog.step();
}

void PendantKeys::onDeviceKeyReleased(Key key) {
  endMotionOf(key);  // Letting go is never refused.
  if (underDialog_ && key != Key::stop) return;
  if (system_.rpc && !needDisablePhysicalKey()) runReleaseAction(key);
}

void PendantKeys::endMotionOf(Key key) {
  JogProxy& jog = *system_.jogProxy;
  const bool holdToRun = system_.stepButtonManner() == StepButtonManner::PressAndHold;
  if (const auto index = axisKeyIndex(key)) system_.axisKeyStates[*index] = false;
  if (key == Key::origin && std::exchange(originMoveStarted_, false) && holdToRun) jog.stopMove();
  if (key == Key::home && std::exchange(homeMoveStarted_, false) && holdToRun) jog.stopMove();
  if (key == Key::step && std::exchange(stepStarted_, false)) {
    if (holdToRun) jog.stepAbort();
    emit stepKeyReleased();
  }
}

void PendantKeys::runReleaseAction(Key key) {
  JogProxy& jog = *system_.jogProxy;
  switch (key) {
    case Key::servo: system_.toggleAutoEnable(); break;
    case Key::robot: jog.setMechUnit(MechUnit::Robot); break;
    case Key::exaxis: selectNextAuxiliaryUnit(); break;
    case Key::clearError: system_.clearError(); break;
    case Key::authority: emit authorityPageRequested(); break;
    case Key::fB: jog.switchStepDirection(); break;
    case Key::vDec: jog.speedDown(); break;
    case Key::vInc: jog.speedUp(); break;
    case Key::tool: emit joggingTabRequested(); break;
    case Key::coord: jog.switchFrame(); break;
    case Key::stop: system_.scriptEngineProxy->stop(); break;
    case Key::start: system_.scriptEngineProxy->start(); break;
    case Key::a7Minus: togglePhysicalButton(PhyBtnSlot::kA7Minus); break;
    case Key::a7Plus: togglePhysicalButton(PhyBtnSlot::kA7Plus); break;
    default:
      if (const auto index = axisKeyIndex(key)) emit axisKeyReleased(*index / 2);
  }
}

// External and base axes take turns; the way back to the robot is its own key.
void PendantKeys::selectNextAuxiliaryUnit() {
  JogProxy& jog = *system_.jogProxy;
  if (jog.mechUnit() != MechUnit::ExternalAxes && system_.hasExtAxis()) {
    jog.setMechUnit(MechUnit::ExternalAxes);
  } else if (system_.hasBaseAxis()) {
    jog.setMechUnit(MechUnit::Base);
  }
}

void PendantKeys::onDeviceSwitchChanged(SWITCH_KEY_TYPE position) {
  qDebug("switch changed %d", static_cast<int>(position));
  if (!system_.rpc || position == SWITCH_KEY_TYPE::unknown) return;

  const auto mode = static_cast<OperationMode>(position);
  if (system_.isModeVirtual()) {
    system_.toggleSysMode(mode);
  } else {
    system_.info(mode == OperationMode::Remote ? tr("Enable fake remote di first") : tr("Enable fake auto di first"));
  }
}

void PendantKeys::adoptOperationMode() {
  if (system_.isModeVirtual()) {
    onDeviceSwitchChanged(driver_.getSwitchType());
  } else {
    system_.syncSysModeFromRc();
  }
}

void PendantKeys::calibrateTouchScreen() {
  system_.jogProxy->cancelKeyJog();
  system_.setInhibitErrInfoDialog(true);
  if (TsCalibrateDialog(screen_).exec() == QMessageBox::Yes) {
    for (const char* command : {"ts_calibrate", "sync", "reboot"}) VUtils::systemCall(command);
  }
  system_.setInhibitErrInfoDialog(false);
}

void PendantKeys::updateLeds() {
  const bool online = system_.isConnected();
  driver_.setLedStatus(LED_STATUS_TYPE::running, online && system_.getSysDo(SysDo::ProgramRunning));
  driver_.setLedStatus(LED_STATUS_TYPE::enabled, online && system_.getSysDo(SysDo::Enabled));
  driver_.setLedStatus(LED_STATUS_TYPE::alarm, !online || system_.getSysDo(SysDo::Alarm));
  driver_.setLedStatus(LED_STATUS_TYPE::user1, online && getPhysicalItemValue(PhyBtnSlot::kLed4));
  driver_.setLedStatus(LED_STATUS_TYPE::user2, online && getPhysicalItemValue(PhyBtnSlot::kLed5));
}

bool PendantKeys::getPhysicalItemValue(int slot) const {
  const auto& [kind, number] = system_.phyBtnSlots[slot];
  switch (kind) {
    case PhyBtnSlot::Kind::DigitalOutput: return system_.getDo(number - 1);
    case PhyBtnSlot::Kind::GlobalBoolean: return system_.getGb(number - 1);
    case PhyBtnSlot::Kind::DigitalInput: return system_.getDi(number - 1);
    default: return false;
  }
}

void PendantKeys::togglePhysicalButton(int slot) {
  if (system_.reportedMode() != OperationMode::Manual) return;
  const auto& [kind, number] = system_.phyBtnSlots[slot];
  const bool value = !getPhysicalItemValue(slot);
  if (kind == PhyBtnSlot::Kind::DigitalOutput) system_.writeDo(number - 1, value);
  if (kind == PhyBtnSlot::Kind::GlobalBoolean && hasIndex(system_.gbValues, number - 1))
    system_.setGb(number - 1, value);
}
