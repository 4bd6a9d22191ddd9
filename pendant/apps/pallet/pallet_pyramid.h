// The pyramid template: a bottom layer of columns by rows, each layer above it smaller by a fixed number of columns
// and rows and centred on the one below. "OK" turns it into one custom style per layer of the pallet and keeps the
// template on the controller, so that it opens again as it was left. GUI thread only.
#pragma once

#include "pendant/apps/pallet/pallet_conf.h"
#include "pendant/kit/forms/action_page.h"

class PalletPyramidSettings : public ActionPage {
  Q_OBJECT

 public:
  explicit PalletPyramidSettings(QWidget* parent = nullptr);

  /// Pallet `index` (from 0) and the record that "OK" fills; it must outlive the page's showing.
  void setConfig(int index, PalletPara* para);

 signals:
  /// After "OK" has generated the styles.
  void onEditFinished(bool ok);
};
