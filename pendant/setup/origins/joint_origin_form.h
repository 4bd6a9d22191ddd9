// Sets the motor zeros of chosen axes: the motor positions at which their joints read 0. The others keep theirs.
#pragma once

#include "pendant/kit/forms/action_page.h"
#include "pendant/setup/origins/axis_grid.h"

class UINumEdit;

class JointOriginForm : public ActionPage {
  Q_OBJECT

 public:
  explicit JointOriginForm(QWidget* parent = nullptr);

  void viewWillAppear() override;

 private:
  bool confirm(const QString& title, const QString& question);
  /// Where a robot joint stands becomes its mark position, and where any other axis stands its zero.
  void setJointOrigin();
  /// Mends zeros that are out by whole motor turns, with the axes standing near their zeros.
  void findOrigin();
  void clearMultiCycleValue();
  /// Takes the zeros of the selected axes from `found`.
  void replaceZeros(const rpc_mot_motor_zero& found, const QString& done, const QString& refused);

  VSystem& system_ = VSystem::instance();
  AxisSelection* axes_;
  std::array<UINumEdit*, kFirstExtAxis> marks_{};  ///< Degrees or millimetres.
};
