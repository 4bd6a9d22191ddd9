// The part of `VSystem` with the motion configuration. The controller only takes it whole and only with the drives off,
// so every saver reads it afresh, replaces its own part and writes all of it back.
#pragma once

#include <QCoreApplication>
#include <functional>

#include "pendant/model/types.h"
#include "rpc/motion_config.h"

class VSystem;

class MotionConfiguration {
  Q_DECLARE_TR_FUNCTIONS(MotionConfiguration)

 public:
  /// What a saver tells the operator.
  struct SaveTexts {
    QString saved;    ///< Logged unless empty.
    QString refused;  ///< A warning.
    bool boxWhenRefused = true;
    bool boxWhenUnread = true;
  };

  /// Read after each connection, and replaced by every successful save.
  rpc_mot_cfg motionCfg{};
  bool loadMotionConfig();

  bool saveRobotCfg(const rpc_mot_cfg_robot& robot);
  bool saveExtAxisCfg(const rpc_mot_cfg_ext_joint& axes);
  bool saveBaseCfg(const std::array<rpc_mot_cfg_base_joint, 3>& axes);
  bool saveMotionCfg(const rpc_mot_cfg_motion& motion);
  bool saveInterfereCube(int n, const rpc_mot_Interface_cart_zone_para& zone);
  bool saveInterfereAxis(int n, const rpc_mot_Interface_joint_zone_para& zone);
  /// What they all do; for any other part.
  bool changeMotionConfig(const std::function<void(rpc_mot_cfg&)>& change, const SaveTexts& texts);

  QString robotName() const { return toQString(motionCfg.robot.name); }
  static QString getRobotTypeName(int type);
  /// Whether the pendant's key switch sets the mode, and its "Guard" button the enabling switch.
  bool isModeVirtual() const { return motionCfg.motion.fake_di_mode != 0; }
  bool isGuardVirtual() const { return motionCfg.motion.fake_di_enable != 0; }
  /// `index` must be 0 to 7.
  rpc_mot_joint_target homePosition(int index) const;
  /// The values are `AxisCoordItem`s.
  Choices getAxisCoordItems() const;

  /// Calls `read` with the record of one of the fifteen axes. Base axes have a type of their own with the same names.
  template <typename Read>
  auto withAxisConfig(int axis, Read read) const {
    if (axis < kFirstExtAxis) return read(motionCfg.robot.joint[axis]);
    if (axis < kFirstBaseAxis) return read(motionCfg.ext.joint[axis - kFirstExtAxis]);
    return read(motionCfg.base[axis - kFirstBaseAxis]);
  }

 protected:
  explicit MotionConfiguration(VSystem& system) : system_(system) {}

 private:
  VSystem& system_;
};
