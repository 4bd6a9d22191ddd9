// App > Vision: the eight cameras of the controller, the settings of one, and its trial on the Debug form.
//
// Both pages are built once. The settings page edits a working copy of the camera's record, which it sends with the
// other seven on "Ok". GUI thread only.
#pragma once

#include "pendant/apps/vision/vision_proxy.h"
#include "pendant/kit/forms/bound_form.h"
#include "pendant/kit/forms/table_page.h"
#include "pendant/model/vsystem.h"

class QLabel;
class QPushButton;

class VisionForm : public TablePage {
  Q_OBJECT

 public:
  explicit VisionForm(QWidget* parent = nullptr);

 private:
  VisionProxy& vision_ = VSystem::instance().proxy<VisionProxy>();
};

class VisionSettingsForm : public ActionPage {
  Q_OBJECT

 public:
  /// What a test button does; kept in its property "cid". The first two share one button.
  enum ButtonIndex { On, Off, Trigger, GetTarget, MoveTo, Reset, TeachReference };

  explicit VisionSettingsForm(QWidget* parent = nullptr);

  /// Camera `index` from 0, and its record as the pendant has it.
  void setConfig(int index, const rpc_vision_para& para);
  /// Empty when the record may be stored, else what is wrong with it.
  static QString validateConfig(const rpc_vision_para& para);

  void updateView() override;

 protected:
  void applyRules() override;

 private:
  QWidget* createDebugWidget();
  QPushButton* createTestButton(ButtonIndex index, const QString& text);
  void obtainConfig(rpc_vision_para& para) const;
  bool saveSettings();
  void onTestButtonClicked(QPushButton* button);
  void visionOn();
  void visionOff();
  void visionTrig();
  void visionGetTarget();
  void visionReset();
  void moveToTarget();
  void teachReference();
  void showReference();
  int camera() const { return index_ + 1; }

  VSystem& system_ = VSystem::instance();
  VisionProxy& vision_ = system_.proxy<VisionProxy>();
  BoundForm<rpc_vision_para>& form_;
  int index_ = 0;
  rpc_vision_para working_{};
  int bufferedTargets_ = 0;
  bool hasTarget_ = false;
  rpc_se_pose target_{};  ///< Millimetres and degrees.
  QPushButton* connect_ = nullptr;
  QLabel* state_ = nullptr;
  QLabel* reference_ = nullptr;
  QLabel* targetNumber_ = nullptr;
  QLabel* targetInfo_ = nullptr;
};
