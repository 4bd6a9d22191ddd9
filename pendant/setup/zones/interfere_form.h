// The menu of the interference zones, and the one setting that all zones share.
//
// While the robot is inside an enabled zone the controller drives the zone's output, and forbids motion if the zone's
// no-entry input is active too.
#pragma once

#include "pendant/kit/forms/menu_page.h"
#include "pendant/setup/common/record_page.h"

class InterfereForm : public MenuPage {
  Q_OBJECT

 public:
  explicit InterfereForm(QWidget* parent = nullptr);
};

class InterfereSettingsForm : public RecordPage<rpc_mot_cfg_interface_zone> {
  Q_OBJECT

 public:
  explicit InterfereSettingsForm(QWidget* parent = nullptr);

 private:
  void save();
};
