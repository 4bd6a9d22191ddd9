// The page that shows, edits and teaches one point, and moves the robot to it.
#pragma once

#include <array>

#include "pendant/kit/forms/action_page.h"
#include "pendant/model/instruction/instruction.h"
#include "pendant/model/types.h"

class QLabel;
class QSpinBox;
class UICombo;
class UIFormWidget;
class UINumEdit;

class PointForm : public ActionPage {
  Q_OBJECT

 public:
  /// `place` is P[n], LP[n] or a point literal, and `point` its value.
  PointForm(const Parameter& place, const rpc_se_point& point, QWidget* parent = nullptr);

  /// The line whose offsets a teach may take out.
  void setIns(const InstructionInfo& line) { line_ = line; }

 signals:
  /// On "Ok" for a point literal. A variable is written to the controller instead.
  void editingFinished(const rpc_se_point& point);

 private:
  static QString titleFor(const Parameter& place);
  QWidget* createGeneralColumn();
  UIFormWidget* createAxisColumn(QLabel* heading, const std::vector<int>& axes);

  bool isJoint() const;
  rpc_se_point getPoint() const;
  void setPoint(rpc_se_point point);
  void clearPoint();
  void teachPoint();
  void updateRobWidget();
  void accept();

  const Parameter place_;
  const QString program_;  ///< LP[n] is another point once another program is open.
  InstructionInfo line_;
  UICombo* type_;
  QSpinBox* tool_;
  QSpinBox* user_;
  std::vector<UICombo*> configuration_;  ///< Bits 1 and up of the configuration word.
  QLabel* robotHeading_;
  // By the number in the row of fifteen; null for an axis that the robot does not have.
  std::array<QLabel*, kAxisCount> labels_{};
  std::array<UINumEdit*, kAxisCount> fields_{};
};
