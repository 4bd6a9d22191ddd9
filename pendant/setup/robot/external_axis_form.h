// The external axes: how many there are, what they move with, and the drive and limits of each. Their frames have
// pages of their own.
#pragma once

#include "pendant/setup/common/record_page.h"

class ExternalAxisForm : public RecordPage<rpc_mot_cfg_ext_joint> {
  Q_OBJECT

 public:
  explicit ExternalAxisForm(QWidget* parent = nullptr);

 private:
  using Axes = rpc_mot_cfg_ext_joint;

  Condition exists(int axis) const;
  void addSyncRow(int axis);
  void addAxisSection(int axis);
  /// Why the record must not be saved; empty when it is sound.
  static QString validateConfig(const Axes& axes);
  void save();

  UICombo* dof_;
};
