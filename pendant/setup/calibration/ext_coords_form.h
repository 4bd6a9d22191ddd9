// The frames of the external axes, which coordinated moves use: their table, and the wizard that finds one.
#pragma once

#include "pendant/kit/forms/table_page.h"
#include "pendant/setup/calibration/calibration_page.h"

class ExtCoordsForm : public TablePage {
  Q_OBJECT

 public:
  explicit ExtCoordsForm(QWidget* parent = nullptr);

 private:
  rpc_se_frame frameOf(int axis) const;
  void moveToZero(int axis);
  void edit(int axis);

  VSystem& system_ = VSystem::instance();
};

/// For a rotary axis: the jog tool touches one mark on it at three of its angles.
class ExtCoordCalibrateForm : public CalibrationPage {
  Q_OBJECT

 public:
  /// `axis` counts from 0.
  explicit ExtCoordCalibrateForm(int axis, QWidget* parent = nullptr);

 protected:
  QString pointText(int row) const override { return points_[row] ? jointsText(points_[row]->rob) : QString(); }
  bool teachPoint(int row) override;
  /// The external axes return to where they were too.
  void moveToPoint(int row) override { system_.jogProxy->moveJoint(*points_[row]); }
  bool confirmClear() override { return true; }
  void clearPoints() override;
  void reportMissingPoints() override { logMissingPoints(); }
  void calibrate() override;

 private:
  void setPoint(int row, const std::optional<rpc_mot_joint_target>& point);

  int axis_;
  std::array<std::optional<rpc_mot_joint_target>, 3> points_;
};
