// Defines one global user frame by three points that are touched with the jog tool.
#pragma once

#include "pendant/setup/calibration/calibration_page.h"

class QtMaterialCheckBox;

class UserCalibrateForm : public CalibrationPage {
  Q_OBJECT

 public:
  /// `user` counts from 0.
  explicit UserCalibrateForm(int user, QWidget* parent = nullptr);

 protected:
  QString pointText(int row) const override;
  bool teachPoint(int row) override;
  void moveToPoint(int row) override { moveRobotTo(points_[row]->joints); }
  void clearPoints() override;
  void reportMissingPoints() override { logMissingPoints(); }
  void calibrate() override;

 private:
  /// Stored by number.
  enum class Kind {
    OriginXY,  ///< The origin, a point on +x, a point on the +y side.
    X1X2Y1,    ///< Two points along +x and one on +y.
  };

  struct Point {
    rpc_mot_frame frame;       ///< Of the tool centre point, in the world.
    rpc_mot_rob_joint joints;  ///< For "Goto".
  };

  QWidget* createKindRow();
  /// The points stay, and take the meaning that the other method gives them.
  void setKind(Kind kind);
  void setPoint(int row, const std::optional<Point>& point);
  bool isStored() const { return hasIndex(system_.userCalibs, user_); }
  std::optional<rpc_mot_frame> fit() const;

  int user_;
  Kind kind_ = Kind::OriginXY;
  std::array<std::optional<Point>, 3> points_;
  QtMaterialCheckBox* noTilting_ = nullptr;  ///< Only on a robot that cannot tilt its tool.
};
