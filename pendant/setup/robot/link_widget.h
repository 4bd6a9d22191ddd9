// The link values of an arm, beside the diagram that says what they mean.
#pragma once

#include "pendant/kit/forms/bound_form.h"
#include "pendant/setup/robot/robot_types.h"
#include "rpc/motion_config.h"

class PictureView;

class LinkWidget : public QWidget {
  Q_OBJECT

 public:
  using Values = decltype(rpc_mot_cfg_robot::length);

  explicit LinkWidget(QWidget* parent = nullptr);

  /// The numbers stay as they are shown, and take the meaning and the unit that this type gives them.
  void setType(RobotType type);
  void setValues(const Values& values);
  /// Also those that the type does not show.
  void readInto(Values& values) const;

 private:
  UINumEdit* addRow(BoundForm<Values>& form, int index);

  Linkage linkage_;
  BoundForm<Values>& lengths_;
  BoundForm<Values>& limits_;
  QList<UINumEdit*> limitEdits_;
  PictureView* diagram_;
};
