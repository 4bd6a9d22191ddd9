// The global tools: their table, and the editor of one.
#pragma once

#include "pendant/setup/frames/pose_editor.h"
#include "pendant/setup/frames/records_form.h"

class ToolsForm : public RecordsForm {
  Q_OBJECT

 public:
  explicit ToolsForm(QWidget* parent = nullptr);

 protected:
  void applyRules() override;
  void sync() override { system_.syncTools(); }
  QString summary(int index) const override { return positionText(system_.tools[index].pose); }
  UIViewController* createEditor(int index) const override;

 private:
  bool isScara() const;

  Command* zeroCalibration_;
};

class ToolForm : public PoseEditor<rpc_se_tool> {
  Q_OBJECT

 public:
  ToolForm(int index, const rpc_se_tool& tool, QWidget* parent = nullptr);
};
