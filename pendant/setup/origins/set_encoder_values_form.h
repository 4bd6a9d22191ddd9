// The motor zeros as the encoder readings that a maker's data sheet lists: whole turns, and counts within the turn.
#pragma once

#include "pendant/kit/forms/action_page.h"
#include "pendant/setup/origins/axis_grid.h"

class UINumEdit;

class SetEncoderValuesForm : public ActionPage {
  Q_OBJECT

 public:
  explicit SetEncoderValuesForm(QWidget* parent = nullptr);

  /// Shows the zeros in force.
  void viewWillAppear() override;

 private:
  struct Row {
    UINumEdit* turns;
    UINumEdit* counts;
  };

  bool readZeros(rpc_mot_motor_zero& zero);
  void goHome();
  void setEncoderValues();

  VSystem& system_ = VSystem::instance();
  AxisSelection* axes_;
  std::array<Row, kAxisCount> rows_{};
};
