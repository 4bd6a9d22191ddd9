// Trying a pallet out: the operator picks a layer and a stack and drives the robot to that stack's transit, approach,
// put or leave point, as the controller computes them for a program. The layer is shown from above. GUI thread only.
#pragma once

#include "pendant/apps/pallet/pallet_conf.h"
#include "pendant/kit/forms/action_page.h"
#include "pendant/model/vsystem.h"

class QLabel;
class PalletPreView;
class UINumEdit;

class PalletDebugForm : public ActionPage {
  Q_OBJECT

 public:
  explicit PalletDebugForm(QWidget* parent = nullptr);

  /// Pallet `index` (from 0), whose mirror `para` is; starts at the first stack of the first layer.
  void setConfig(int index, PalletPara* para);

 private:
  /// The four points of a stack, in the order of the goto commands.
  enum Point { Transit, Approach, Put, Leave };

  /// The choice into the edits and the layer into the preview.
  void updatePage();
  /// The style of `layer`; null for none.
  const pallet_Style* getStyle(int layer) const;
  int getStackNumOnLayer(int layer) const;
  /// Moves the robot to point `which` of the current stack.
  void goStack(int which);
  /// The current stack back into the current layer.
  void clampStack();

  void onCurrentLayerChanged();
  void onPreLayerClicked();
  void onNextLayerClicked();
  void onCurrentStackChanged();
  void onPreStackClicked();
  void onNextStackClicked();

  VSystem& system_ = VSystem::instance();
  PalletPara* para_ = nullptr;
  int index_ = 0;
  int layer_ = 0, stack_ = 0;

  UINumEdit* layerEdit_;
  QLabel* layerTotal_;
  UINumEdit* stackEdit_;
  QLabel* stackTotal_;
  PalletPreView* preview_;
};
