#include "pendant/model/authority.h"

#include "pendant/kit/vutils.h"
#include "pendant/model/vsystem.h"
#include "pendant/rpc/system.h"

Level Authority::role() const {
  return level_ >= Level::Operator && level_ <= Level::Manufacturer ? level_ : Level::Operator;
}

bool Authority::setRole(Level level) {
  if (level != level_ && !rpc_sys_set_user_prio(system_.rpc, level)) return false;
  level_ = level;
  return true;
}

QString Authority::roleName() const { return roleNames().value(static_cast<int>(level_), tr("Unknown")); }

QStringList Authority::roleNames() {
  return {tr("Operator"), tr("Programmer"), tr("Administrator"), tr("Manufacturer")};
}

QStringList Authority::roleIcons() {
  return {":/assets/icons/operator.svg", ":/assets/icons/programmer.svg", ":/assets/icons/administrator.svg",
          ":/assets/icons/factory.svg"};
}

bool Authority::mayActAs(Level level) const {
  return role() >= level && system_.reportedMode() == OperationMode::Manual && !system_.scriptEngineProxy->isRunning();
}

bool Authority::mayChangeSystem() const {
  return system_.isConnected() && (configurable() || (isFactory() && !system_.scriptEngineProxy->isRunning()));
}

bool Authority::allows(Right right) const {
  switch (right) {
    case Right::None: return true;
    case Right::Edit: return editable();
    case Right::Configure: return configurable();
    case Right::Factory: return isFactoryConfigurable();
  }
  return false;
}

bool Authority::validate(Level level, const QString& text) const {
  rpc_sys_password password;
  return rpc_sys_get_user_pwd(system_.rpc, level, password) && !text.isEmpty() && text == toQString(password);
}

bool Authority::setPassword(Level level, const QString& text) {
  return role() >= level && rpc_sys_set_user_pwd(system_.rpc, level, text.toStdString());
}

bool Authority::sync() { return rpc_sys_get_user_prio(system_.rpc, level_); }

bool Authority::ensureServoOff(QWidget* parent) const {
  if (!system_.isPowered()) return true;
  VUtils::warningBox(parent, tr("Operation Failed"), tr("Please make the servo power down first."));
  return false;
}

bool Authority::ensureEditConditions(QWidget* parent) const {
  if (!ensureServoOff(parent)) return false;
  if (system_.scriptEngineProxy->isClosed()) return true;
  VUtils::warningBox(parent, tr("Operation Failed"), tr("Please close the program first."));
  return false;
}
