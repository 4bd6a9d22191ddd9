// The global user frames: their table, and the editor of one.
#pragma once

#include "pendant/setup/frames/pose_editor.h"
#include "pendant/setup/frames/records_form.h"

class UserCoordinatesForm : public RecordsForm {
  Q_OBJECT

 public:
  explicit UserCoordinatesForm(QWidget* parent = nullptr);

 protected:
  void sync() override { system_.syncUserFrames(); }
  QString summary(int index) const override { return positionText(system_.users[index].pose); }
  UIViewController* createEditor(int index) const override;
};

/// A frame that is mounted on an axis which the cell no longer has is shown, and saved, as standing on the ground.
class UserForm : public PoseEditor<rpc_se_user> {
  Q_OBJECT

 public:
  UserForm(int index, const rpc_se_user& user, QWidget* parent = nullptr);

 private:
  static Choices mountings(int extAxes);
};
