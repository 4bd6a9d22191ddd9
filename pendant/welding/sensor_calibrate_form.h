// The hand-eye calibration of the seam sensor: the tool on a reference point, then six poses whose laser line crosses
// it, each with what the sensor saw. The controller computes the sensor's mounting; accepted, it goes into sensor 0.
#pragma once

#include "pendant/kit/forms/action_page.h"
#include "rpc/seam_tracking.h"

class LiveTable;
class UICombo;

class SensorCalibrateForm : public ActionPage {
  Q_OBJECT

 public:
  explicit SensorCalibrateForm(QWidget* parent = nullptr);

  /// Its position, rx and the sensor's y and z are all 0.
  static bool isFrameEmpty(const rpc_st_calib_pair_t& point);

  void viewWillAppear() override;

 private:
  void teachPoint(int row);
  void moveToPoint(int row);
  void calibrateSensor();
  /// The row chosen, or -1 after asking for one.
  int selectedRow();

  rpc_st_calib_pairs points_{};
  UICombo* tool_;
  UICombo* user_;
  LiveTable* table_;
};
