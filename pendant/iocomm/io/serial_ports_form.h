// "Serial Port": the controller's eight serial port settings, and the editor of one. They are part of the I/O
// configuration, which a save reads afresh and changes in the one setting. GUI thread only.
#pragma once

#include "pendant/kit/forms/settings_page.h"
#include "pendant/kit/forms/table_page.h"
#include "rpc/io.h"

class SerialPortsForm : public TablePage {
  Q_OBJECT

 public:
  explicit SerialPortsForm(QWidget* parent = nullptr);

  void viewWillAppear() override;
  void updateView() override;

 private:
  rpc_io_cfg cfg_{};
};

class SerialPortEditForm : public SettingsPage<rpc_io_cfg> {
  Q_OBJECT

 public:
  explicit SerialPortEditForm(int index, QWidget* parent = nullptr);
};
