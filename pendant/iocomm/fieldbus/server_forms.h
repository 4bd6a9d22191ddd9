// The Siemens S7 server and the EtherNet/IP adapter: a status page each, which share their frame, and the settings,
// which are their parts of the register configuration. GUI thread only.
#pragma once

#include <functional>

#include "pendant/kit/forms/action_page.h"
#include "pendant/kit/forms/field_form.h"
#include "pendant/kit/forms/settings_page.h"
#include "rpc/fieldbus.h"

/// A server's state, clients and cycle time, asked for on every refresh, and the command to its settings.
class ServerStatusPage : public ActionPage {
  Q_OBJECT

 public:
  using Status = std::function<bool(rpc_s7_info_t&)>;

  void viewWillAppear() override;
  void updateView() override;

 protected:
  ServerStatusPage(const QString& title, Status status, std::function<UIViewController*()> settings, QWidget* parent);

  /// After the rows of the subclass's own.
  void addStatusRows();

  FieldForm& form;
  rpc_register_cfg_t cfg{};

 private:
  Status status_;
  rpc_s7_info_t info_{};
  bool known_ = false;
  QString state_;  ///< An unknown state leaves the last one shown.
};

class S7Form : public ServerStatusPage {
  Q_OBJECT

 public:
  explicit S7Form(QWidget* parent = nullptr);
};

class EipForm : public ServerStatusPage {
  Q_OBJECT

 public:
  explicit EipForm(QWidget* parent = nullptr);
};

class S7SettingsForm : public SettingsPage<rpc_register_cfg_t> {
  Q_OBJECT

 public:
  explicit S7SettingsForm(QWidget* parent = nullptr);
};

class EipSettingsForm : public SettingsPage<rpc_register_cfg_t> {
  Q_OBJECT

 public:
  explicit EipSettingsForm(QWidget* parent = nullptr);
};
