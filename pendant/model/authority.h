// The operator's level and what it allows. The controller holds the level and the passwords; this is the pendant's copy
// of the level. Passwords are only ever compared and sent, never kept, shown or logged. GUI thread only.
#pragma once

#include <QCoreApplication>

#include "pendant/kit/hooks.h"
#include "pendant/model/types.h"

class QWidget;
class VSystem;

class Authority {
  Q_DECLARE_TR_FUNCTIONS(Authority)

 public:
  static constexpr int kPasswordLength = sizeof(rpc_sys_password);

  explicit Authority(VSystem& system) : system_(system) {}

  /// A level that the pendant does not know counts as operator.
  Level role() const;
  bool setRole(Level level);
  QString roleName() const;
  /// Both in level order.
  static QStringList roleNames();
  static QStringList roleIcons();

  // These four also need the manual mode and no running program.
  bool allows(Right right) const;
  bool editable() const { return mayActAs(Level::Programmer); }
  bool configurable() const { return mayActAs(Level::Administrator); }
  bool isFactoryConfigurable() const { return mayActAs(Level::Manufacturer); }

  bool isFactory() const { return role() == Level::Manufacturer; }
  /// As `configurable`, but the manufacturer may also work outside the manual mode. Never without a connection.
  bool mayChangeSystem() const;

  /// Whether `text` is the password of that level. Never for the operator, who has none.
  bool validate(Level level, const QString& text) const;
  /// Only for the present level and those below it.
  bool setPassword(Level level, const QString& text);

  /// Reads the level from the controller.
  bool sync();

  /// True when the drives are off; otherwise says so in a box over `parent`.
  bool ensureServoOff(QWidget* parent) const;
  /// The same, and no program may be open.
  bool ensureEditConditions(QWidget* parent) const;

 private:
  bool mayActAs(Level level) const;

  VSystem& system_;
  Level level_ = Level::Operator;
};
