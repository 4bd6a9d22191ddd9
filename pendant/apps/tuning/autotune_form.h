// Robot > Arm > Autotune: starts the identification of the joints' friction and inertia, shows its phase and results,
// and edits the path that it moves along. Both pages are built anew when opened; the controller holds every state.
// GUI thread only.
#pragma once

#include <array>

#include "pendant/kit/forms/action_page.h"
#include "pendant/model/vsystem.h"
#include "pendant/rpc/autotune.h"

class QLabel;
class UINumEdit;
class UITableWidget;

class AutotuneForm : public ActionPage {
  Q_OBJECT

 public:
  explicit AutotuneForm(QWidget* parent = nullptr);

  void updateView() override;

  /// A ratio in per cent with two decimals; only an exact 0 is shown as 0.
  static QString number(double ratio);
  static QString phaseName(const rpc_autotune_probe& probe);

 private:
  VSystem& system_ = VSystem::instance();
  /// The phase last read. A failed read keeps it, so that "Stop" stays at hand while the robot tunes.
  rpc_autotune_phase_enum phase_ = rpc_autotune_phase_enum::Idle;
  QLabel* state_;
  UITableWidget* table_;
};

class AutotuneSettingsForm : public ActionPage {
  Q_OBJECT

 public:
  explicit AutotuneSettingsForm(QWidget* parent = nullptr);

  void viewWillAppear() override;

 private:
  struct JointRow {
    QLabel* name;
    UINumEdit* home;
    UINumEdit* min;
    UINumEdit* max;
  };

  void save();

  VSystem& system_ = VSystem::instance();
  /// Until the configuration has been read, "Ok" would write the editors' zeros over it.
  bool read_ = false;
  rpc_autotune_cfg cfg_{};
  UINumEdit* warmUp_;
  std::array<JointRow, kRpcTunedJoints> joints_{};
};
