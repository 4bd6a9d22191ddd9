// App > Conveyor: the four conveyors of the controller, and the settings, state and calibration of one.
//
// Both pages are built once. The settings page edits a working copy of the conveyor's record; the calibrations fill
// its editors, and only "Ok" sends it. Taught positions and encoder counts are kept for each conveyor for as long as
// the pendant runs. GUI thread only.
#pragma once

#include <map>
#include <optional>

#include "pendant/apps/conveyor/conveyor_proxy.h"
#include "pendant/kit/forms/action_page.h"
#include "pendant/kit/forms/bound_form.h"
#include "pendant/model/vsystem.h"

class QLabel;
class QPushButton;
class QTabWidget;
class UICombo;

class ConveyorForm : public UIViewController {
  Q_OBJECT

 public:
  explicit ConveyorForm(QWidget* parent = nullptr);

 private:
  QWidget* createItem(int index, const QString& text);
  void onItemClicked(int index);
};

class ConveyorSettingsForm : public ActionPage {
  Q_OBJECT

 public:
  explicit ConveyorSettingsForm(QWidget* parent = nullptr);

  /// Conveyor `index` from 0 and its record. `read` says whether the record is the controller's: without it "Ok"
  /// would write the editors over a record that nobody has seen.
  void setConfig(int index, const rpc_cnvtrack_cfg& cfg, bool read = true);
  /// Empty when the record may be stored, else what is wrong with it.
  static QString validateConfig(const rpc_cnvtrack_cfg& cfg);

  void updateView() override;

 protected:
  void applyRules() override;

 private:
  using Config = BoundForm<rpc_cnvtrack_cfg>;

  QWidget* createInfoView();
  QWidget* createBaseView();
  QWidget* createPulseCalibView();
  QWidget* createVisCalibView();
  UICombo* createFrameCombo(const QString& none, const QString& prefix, VarType kind);
  // `name` is a key without the conveyor.
  QPushButton* createRecordButton(const QString& name, bool position);
  QPushButton* createJumpButton(const QString& name);
  QLabel* createEncoderLabel(const QString& name);
  /// The drawing beside the steps; `texts` are its words and what to show in their place.
  QWidget* createPicture(const QString& path, const QString& instructions);

  void readPage();
  void saveSettings();
  void reset();
  QString key(const QString& kind, int number) const { return QString("%1%2%3").arg(index_).arg(kind).arg(number); }
  bool recordTarget(const QString& key);
  void recordEncoder(const QString& key);
  void jumpToP(const QString& key);
  /// The pose of taught joints for the calibration tool, in metres and radians.
  std::optional<rpc_mot_frame> convertJointToFrame(const rpc_mot_rob_joint& joints);
  void updateCalibTempParas();
  void calculatePulse();
  void calculateVision();

  VSystem& system_ = VSystem::instance();
  ConveyorProxy& conveyors_ = system_.proxy<ConveyorProxy>();
  QTabWidget* tabs_;
  Config& base_;
  Config& pulse_;
  Config& vision_;
  UICombo* tool_ = nullptr;
  int index_ = 0;
  bool read_ = false;
  rpc_cnvtrack_cfg working_{};
  rpc_cnvtrack_queue queue_{};
  /// Keyed by conveyor, kind and number, as key() builds them.
  std::map<QString, rpc_mot_rob_joint> positions_;
  std::map<QString, qint64> encoders_;
  /// The widgets that show a record: kind and number without the conveyor.
  std::map<QString, QPushButton*> recordButtons_;
  std::map<QString, QLabel*> encoderLabels_;
};
