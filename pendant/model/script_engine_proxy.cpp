#include "pendant/model/script_engine_proxy.h"

#include "pendant/kit/vutils.h"
#include "pendant/model/program_info.h"
#include "pendant/model/vsystem.h"
#include "pendant/rpc/script_run.h"

ScriptEngineProxy::ScriptEngineProxy(VSystem& system)
    : ProgramList(system), editingProgram_(std::make_unique<ProgramInfo>(system)) {}

ScriptEngineProxy::~ScriptEngineProxy() = default;

void ScriptEngineProxy::reload() {
  loadPrograms();
  editingProgram_->invalidate();
  lastActiveProgram_ = {};  // The controller's program of that name may be another one now.
  sync();
}

bool ScriptEngineProxy::sync() {
  if (!rpc_se_get_info(system_.rpc, status_)) return false;
  const rpc_se_name previous = std::exchange(lastActiveProgram_, status_.name);
  if (previous != status_.name) onActiveProgramChanged(toQString(previous));
  return true;
}

void ScriptEngineProxy::onActiveProgramChanged(const QString& previous) {
  if (editingProgram_->name() != activeProgram()) editingProgram_->invalidate();
  refreshProgram(previous);  // It may have been edited.
  if (!hasActiveProgram()) return;
  system_.loadLocalMemos();
  system_.loadAllLpTu();
}

bool ScriptEngineProxy::setRunMode(RunMode mode) { return static_cast<bool>(rpc_se_set_run_mode(system_.rpc, mode)); }

bool ScriptEngineProxy::openProgram(const QString& name) {
  if (!rpc_se_open_prog(system_.rpc, name.toStdString())) return false;
  sync();
  return true;
}

bool ScriptEngineProxy::closeProgram() {
  if (!rpc_se_close_prog(system_.rpc)) return system_.fail(tr("Failed to close program"));
  sync();
  return true;
}

bool ScriptEngineProxy::ensureMotionAllowsRun() const {
  if (system_.canMove()) return true;
  VUtils::warningBox(nullptr, system_.isPowered() ? tr("Please stop draggo, then try again")
                                                  : tr("Please enable the system, then try again"));
  return false;
}

void ScriptEngineProxy::start() {
  if (isRunning() || !ensureMotionAllowsRun()) return;
  if (!hasActiveProgram()) return VUtils::warningBox(nullptr, tr("Please open a program first"));
  if (confirmStart() && rpc_se_start(system_.rpc)) sync();
}

bool ScriptEngineProxy::confirmStart() const {
  rpc_se_start_conditions conditions;
  if (!rpc_se_start_check(system_.rpc, conditions)) return true;

  const auto confirm = [](const QString& question) { return VUtils::confirm(nullptr, tr("Warning"), question); };
  if (conditions.moved == 1 && !confirm(tr("TCP is different from where it was before the program was paused!\n"
                                           " Please confirm to start the program?"))) {
    return false;
  }
  return conditions.backup_gone != 1 || confirm(tr("The program backup information is cleared,\n"
                                                   " Robot Pointer is not the same as before the pause!\n"
                                                   " Please confirm to start the program?"));
}

void ScriptEngineProxy::stop() {
  // The copy of the state is up to 200 ms old, and a stop must not be lost to that.
  if (isStopped()) sync();
  if (isStopped()) return;
  if (!rpc_se_pause(system_.rpc)) return VUtils::warningBox(nullptr, tr("Operation failed, please check and retry"));
  sync();
}

bool ScriptEngineProxy::setPC(int line) {
  if (!rpc_se_set_pointer(system_.rpc, line)) return system_.fail(tr("Failed to set program pointer %1").arg(line + 1));
  sync();
  return true;
}

bool ScriptEngineProxy::pptomain() {
  if (!rpc_se_pptomain(system_.rpc)) return system_.fail(tr("Failed to pptomain"));
  sync();
  return true;
}
