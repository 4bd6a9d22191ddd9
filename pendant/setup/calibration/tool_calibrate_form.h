// Finds the tool centre point of one global tool, and on a six-axis arm its orientation too.
#pragma once

#include "pendant/setup/calibration/calibration_page.h"

class QtMaterialCheckBox;

class ToolCalibrateForm : public ToolWizard {
  Q_OBJECT

 public:
  /// `tool` counts from 0.
  explicit ToolCalibrateForm(int tool, QWidget* parent = nullptr);

  void viewWillAppear() override;

 protected:
  void calibrate() override;

 private:
  /// Each is the number of its points.
  enum class Kind { Xy = 3, Xyz = 5, WholeFrame = 6 };

  struct Fit {
    rpc_se_frame pose;
    double error;  ///< Metres.
  };

  bool hasSixJoints() const;
  /// Chooses the method that suits the robot and the option.
  void initWidget();
  /// The tool's new pose. `before` gives the angles where the method keeps them.
  std::optional<Fit> fit(const rpc_se_frame& before) const;

  QtMaterialCheckBox* positionOnly_;
  Kind kind_ = Kind::Xy;
};
