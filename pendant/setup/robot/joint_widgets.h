// The tabs of one robot joint, and those of the spring that balances joint 2.
#pragma once

#include <QTabWidget>

#include "pendant/setup/robot/axis_form.h"

class UIAxisWidget : public QTabWidget {
  Q_OBJECT

 public:
  /// `joint` counts from 0.
  explicit UIAxisWidget(int joint, QWidget* parent = nullptr);

  void setCfg(const rpc_mot_cfg_robot& robot);
  /// Writes only what belongs to this joint and has a field here.
  void obtainCfg(rpc_mot_cfg_robot& robot) const;
  /// The tabs "Servo motor" and "Dynamics". Hidden, they keep their values.
  void setDynamicsVisible(bool visible);

 private:
  using RobotForm = BoundForm<rpc_mot_cfg_robot>;

  static RobotForm* createServoWidget(int joint);
  static RobotForm* createDynamicsWidget(int joint);
  static RobotForm* createCollisionWidget(int joint);

  int joint_;
  AxisForm<rpc_mot_cfg_joint>* kinematics_;
  RobotForm* servo_;
  RobotForm* dynamics_;
  RobotForm* collision_;
};

class UISpringWidget : public QTabWidget {
  Q_OBJECT

 public:
  explicit UISpringWidget(QWidget* parent = nullptr);

  void setCfg(const rpc_mot_cfg_joint_spring& spring) { values_.setRecord(spring); }
  void obtainCfg(rpc_mot_cfg_joint_spring& spring) const { values_.readInto(spring); }

 private:
  BoundForm<rpc_mot_cfg_joint_spring>& values_;
};
