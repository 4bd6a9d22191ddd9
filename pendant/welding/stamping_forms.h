// The press-tending pages: the status with its lamps, the scheduled output, the press signals and the settings. Every
// write reads the configuration afresh and changes only the page's own fields.
#pragma once

#include <array>

#include "pendant/kit/forms/settings_page.h"
#include "pendant/model/model_proxy.h"
#include "rpc/stamping.h"

class QLabel;

/// The stamping status, refreshed every 200 ms while the robot tends presses.
class StampProxy : public ModelProxy {
 public:
  using ModelProxy::ModelProxy;

  bool refresh() override;

  int currentOutput() const { return cachedInfo.state[0]; }
  int cycleTime() const { return cachedInfo.state[1]; }  ///< ms.
  int partsPerMinute() const { return cachedInfo.state[2]; }

  rpc_stamp_info_t cachedInfo{};
};

class StampingForm : public ActionPage {
  Q_OBJECT

 public:
  explicit StampingForm(QWidget* parent = nullptr);

  void viewWillAppear() override;
  void updateView() override;

 private:
  /// Red until it is first seen on.
  static QLabel* createCircle();
  static void light(QLabel* lamp, bool on);

  rpc_stamp_cfg_t config_{};
  QLabel* picking_;
  QLabel* placing_;
  QLabel* tdc_;
  QLabel* stamp_;
  QLabel* cycle_;
  QLabel* ppm_;
  QLabel* output_;
};

class StampingOutputForm : public SettingsPage<rpc_stamp_cfg_t> {
  Q_OBJECT

 public:
  explicit StampingOutputForm(QWidget* parent = nullptr);
};

class StampingSettingsForm : public SettingsPage<rpc_stamp_cfg_t> {
  Q_OBJECT

 public:
  explicit StampingSettingsForm(QWidget* parent = nullptr);
};

/// The input and output of each press signal, with the state of the points in force.
class StampingIOForm : public SettingsPage<rpc_stamp_cfg_t> {
  Q_OBJECT

 public:
  explicit StampingIOForm(QWidget* parent = nullptr);

 private:
  rpc_stamp_cfg_t inForce_{};
};
