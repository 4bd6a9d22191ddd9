// App > Palletizing: the 64 pallets with their memos and progress.
//
// The list edits the memo and the progress in place, copies one pallet's setup over another and clears one. It works
// on the pendant's copy of the pallets and stores each change at once. GUI thread only.
#pragma once

#include "pendant/apps/pallet/pallet_conf.h"
#include "pendant/kit/forms/table_page.h"
#include "pendant/model/vsystem.h"

class PalletForm : public TablePage {
  Q_OBJECT

 public:
  explicit PalletForm(QWidget* parent = nullptr);

  /// Set up: it has layers.
  static bool isValid(const PalletPara* pallet) { return pallet != nullptr && pallet->layerNum != 0; }

 private:
  /// Stores an edited memo, layer or stack.
  void commitCell(int row, int column, const QString& text);
  void importPallet(int row);
  void clearPallet(int row);
  void resetPallet(int row);
  /// Refuses, with a warning, while a program runs.
  bool refuseWhileRunning();

  VSystem& system_ = VSystem::instance();
  PalletConf& pallets_ = system_.proxy<PalletConf>();
};
