// What the operator does to the controller as a whole: mode, switches, recovery and reboot.
#include <QScopedValueRollback>

#include "pendant/kit/vutils.h"
#include "pendant/model/auto_mode_dialog.h"
#include "pendant/model/vsystem.h"
#include "pendant/rpc/io.h"
#include "pendant/rpc/motion_status.h"
#include "pendant/rpc/system.h"

namespace {

/// Time for the controller to take the command before the pendant goes down too.
constexpr int kRebootLeadMs = 1000;

}  // namespace

bool VSystem::ensureConnection() {
  if (!rpc) VUtils::warningBox(nullptr, tr("Network invailable, please check connection"));
  return rpc != nullptr;
}

OperationMode VSystem::modeOfInputs() const {
  if (getSysDi(SysDi::RemoteMode)) return OperationMode::Remote;
  return getSysDi(SysDi::AutoMode) ? OperationMode::Automatic : OperationMode::Manual;
}

void VSystem::toggleSysMode(OperationMode mode) {
  emit modeSelected(mode);
  if (!ensureConnection()) return;

  if (operationMode_ == OperationMode::Manual && mode != OperationMode::Manual) {
    if (mode == OperationMode::Automatic && !confirmAutomaticMode()) return;
    emit leavingManualMode();
  }
  rpc_io_write_sys_di(rpc, static_cast<int>(SysDi::AutoMode), mode == OperationMode::Automatic);
  rpc_io_write_sys_di(rpc, static_cast<int>(SysDi::RemoteMode), mode == OperationMode::Remote);
  syncIo();
  operationMode_ = mode;
}

bool VSystem::confirmAutomaticMode() {
  if (!checkPeMaskBit(PeBit::AutoModeAlert)) return true;
  if (confirmingMode_) return false;  // The switch repeats its position; one question is enough.

  const QScopedValueRollback asking(confirmingMode_, true);
  AutoModeDialog dialog;
  connect(this, &VSystem::modeSelected, &dialog, &AutoModeDialog::onModeSelected);
  return dialog.exec() == QMessageBox::Ok;
}

void VSystem::toggleMode() {
  if (!ensureConnection()) return;
  switch (modeOfInputs()) {
    case OperationMode::Manual: return toggleSysMode(OperationMode::Automatic);
    case OperationMode::Automatic: return toggleSysMode(OperationMode::Remote);
    case OperationMode::Remote: return toggleSysMode(OperationMode::Manual);
  }
}

void VSystem::toggleSysDi(SysDi input) {
  if (!ensureConnection()) return;
  rpc_io_write_sys_di(rpc, static_cast<int>(input), !getSysDi(input));
  syncIo();
}

void VSystem::toggleAutoEnable() {
  if (!ensureConnection()) return;
  if (isPowered()) {
    rpc_mot_auto_disable(rpc);
  } else {
    rpc_mot_auto_enable(rpc);
  }
  syncIo();
}

void VSystem::switchRunMode() {
  if (!ensureConnection()) return;
  scriptEngineProxy->setRunMode(scriptEngineProxy->runMode() == RunMode::Once ? RunMode::Cycle : RunMode::Once);
}

bool VSystem::clearError() {
  if (!rpc_mot_servo_recover(rpc)) {
    VUtils::warningBox(nullptr, tr("Clear servo errors failed, please confirm and try again"));
    return false;
  }
  if (!rpc_mot_error_recover(rpc)) {
    VUtils::warningBox(nullptr, tr("Clear system errors failed, please confirm and try again"));
    return false;
  }
  return true;
}

bool VSystem::rebootRc() {
  int status = 0;
  return rpc_sys_system_call(rpc, "reboot", status) && (status == 0 || status == kRpcNoCommandStatus);
}

void VSystem::rebootTpu() { VUtils::systemCall("reboot"); }

void VSystem::rebootSystem() {
  rebootRc();
  VUtils::sleep(kRebootLeadMs);
  rebootTpu();
}
