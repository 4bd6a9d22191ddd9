// The welding package's system options, and the I/O points of a welder that is wired to them.
#pragma once

#include "pendant/kit/forms/settings_page.h"
#include "rpc/welding.h"

/// Arc restart, wire-feed backward, collision detection and the checks of arc-off and stick.
class ArcWeldingSystemForm : public SettingsPage<rpc_aw_system_config_t> {
  Q_OBJECT

 public:
  explicit ArcWeldingSystemForm(QWidget* parent = nullptr);
};

/// The pins of the active welder, with the live state of the points that the controller holds for them.
class ArcWeldingIOForm : public SettingsPage<rpc_aw_welderdata_t> {
  Q_OBJECT

 public:
  explicit ArcWeldingIOForm(QWidget* parent = nullptr);

 private:
  /// The welder as last read or saved: the state shown is that of the pins in force.
  rpc_aw_welderdata_t inForce_{};
};
