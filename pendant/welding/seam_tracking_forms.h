// The seam-tracking sensor: its live state and commands, its definition, and the track and search data that programs
// name.
#pragma once

#include "pendant/welding/read_first_editor.h"
#include "rpc/seam_tracking.h"

class UISideMenu;

class SensorTrackForm : public ActionPage {
  Q_OBJECT

 public:
  explicit SensorTrackForm(QWidget* parent = nullptr);

  static QString stateText(st_sensor_state state);

  void updateView() override;

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  void placeMenu();
  void onSideMenuItemClicked(int id);

  rpc_st_info_t info_{};
  FieldForm* state_;
  UISideMenu* menu_;
};

/// Sensor 0, the one that is driven. A save keeps what the page does not show as the controller has it.
class SensordataForm : public SettingsPage<rpc_st_sensordata_t> {
  Q_OBJECT

 public:
  explicit SensordataForm(QWidget* parent = nullptr);
};

class StTrackdataForm : public ReadFirstEditor<rpc_st_trackdata_t> {
  Q_OBJECT

 public:
  explicit StTrackdataForm(QWidget* parent = nullptr);
};

class StSearchdataForm : public ReadFirstEditor<rpc_st_searchdata_t> {
  Q_OBJECT

 public:
  explicit StSearchdataForm(QWidget* parent = nullptr);
};
