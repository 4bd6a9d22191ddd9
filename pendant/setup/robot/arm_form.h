// The model of the arm: its type, lengths, couplings, base frame, joints and spring. Only the manufacturer changes it.
#pragma once

#include "pendant/setup/common/record_page.h"

class LinkWidget;
class UIAxisWidget;

/// What the page does not show is saved as it was given to setConfig(): home positions, joints beyond the count.
class ArmForm : public RecordPage<rpc_mot_cfg_robot> {
  Q_OBJECT

 public:
  explicit ArmForm(QWidget* parent = nullptr);

 protected:
  void applyRules() override;

 private:
  using Robot = rpc_mot_cfg_robot;

  void addGeneralSection();
  void addCouplings();
  void addLinkSection();
  void addJointSection(int joint);
  void addSpringSection();
  void onDofComboChanged();
  void updateLinkWidget();
  void save();

  UICombo* dof_ = nullptr;
  UICombo* type_ = nullptr;
  LinkWidget* links_;
  QList<UIAxisWidget*> joints_;
};
