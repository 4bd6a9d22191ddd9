// The setup page of one pallet: its four setup stages as large buttons, each opening the settings wizard on that one
// page, the whole wizard from the start, and the debugging page. It holds no pallet data of its own. GUI thread only.
#pragma once

#include "pendant/apps/pallet/pallet_conf.h"
#include "pendant/kit/forms/action_page.h"
#include "pendant/model/vsystem.h"

class PalletSettingsForm;
class QPushButton;

class PalletProcess : public ActionPage {
  Q_OBJECT

 public:
  /// The stage of a button: the page of the wizard that it opens. Kept in the button's property "cid".
  enum ButtonIndex { Base, Assist, Style, Layer };

  explicit PalletProcess(QWidget* parent = nullptr);

  /// Pallet `n` (from 0) and its mirror.
  void setConfig(int n, PalletPara* pallet);

 private slots:
  void onButtonClicked();

 private:
  QPushButton* createButton(ButtonIndex index, const QString& text);
  /// The wizard on pallet n, after reading a pallet that could not be read before; null when that fails.
  PalletSettingsForm* openSettings(bool wizard);
  void debug();

  VSystem& system_ = VSystem::instance();
  PalletConf& pallets_ = system_.proxy<PalletConf>();
  int n_ = 0;
  PalletPara* pallet_ = nullptr;
};
