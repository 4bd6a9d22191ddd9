// The settings of the motion cycle. An administrator changes the section "User", the manufacturer all of them.
#pragma once

#include "pendant/setup/common/record_page.h"

class MotionConfigForm : public RecordPage<rpc_mot_cfg_motion> {
  Q_OBJECT

 public:
  explicit MotionConfigForm(QWidget* parent = nullptr);

  /// Drops the input that was not saved.
  void viewWillAppear() override;

 private:
  void save();
};
