// "MODBUS": the masters that the controller's Modbus slave serves now, and its settings, which are the Modbus part of
// the register configuration. GUI thread only.
#pragma once

#include "pendant/kit/forms/settings_page.h"
#include "pendant/kit/forms/table_page.h"
#include "rpc/fieldbus.h"

class ModbusForm : public TablePage {
  Q_OBJECT

 public:
  explicit ModbusForm(QWidget* parent = nullptr);

  void updateView() override;

 private:
  rpc_modbus_info info_{};
};

class UICombo;

class ModbusSettingsForm : public SettingsPage<rpc_register_cfg_t> {
  Q_OBJECT

 public:
  explicit ModbusSettingsForm(QWidget* parent = nullptr);

  void viewWillAppear() override;

 private:
  UICombo* serialPorts_;
};
