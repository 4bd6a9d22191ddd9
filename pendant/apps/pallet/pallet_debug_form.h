// Trying a pallet out: the operator picks a layer and a stack and drives the robot to that stack's transit, approach,
// put or leave point, as the controller computes them for a program. The layer is shown from above. GUI thread only.
#pragma once

#include "pendant/apps/pallet/pallet_conf.h"
#include "pendant/kit/forms/action_page.h"

class PalletDebugForm : public ActionPage {
  Q_OBJECT

 public:
  explicit PalletDebugForm(QWidget* parent = nullptr);

  /// Pallet `index` (from 0), whose mirror `para` is; starts at the first stack of the first layer.
  void setConfig(int index, PalletPara* para);
};
