// Finds the joint zeros together with the tool centre point. The controller takes new zeros only with the drives off,
// so the operator lets go of the enabling switch before "Ok".
#pragma once

#include "pendant/setup/calibration/calibration_page.h"

class ToolCalibrate12pForm : public ToolWizard {
  Q_OBJECT

 public:
  enum class CalibrateType {
    TwelvePoints,  ///< A six-axis arm.
    FourPoints,    ///< A SCARA.
  };

  /// `tool` counts from 0.
  ToolCalibrate12pForm(int tool, CalibrateType type, QWidget* parent = nullptr);

 protected:
  bool confirmClear() override { return true; }
  void calibrate() override;

 private:
  struct Fit {
    double error;  ///< Metres.
    rpc_mot_rob_joint offsets, motorZero;
    rpc_se_frame pose;
  };

  /// `pose` gives what the method does not find of the tool.
  std::optional<Fit> fit(rpc_se_frame pose) const;
  QString describe(const Fit& fit) const;
  /// Rewrites the points as the joints read them under the new zeros.
  void compensatePoints(const rpc_mot_rob_joint& offsets);

  CalibrateType type_;
};
