// The whole setup of one pallet on four pages: base settings (kind, tool, user frame, sizes), assist points, layer
// styles and layers. The page edits a working copy of the pallet and checks each page before leaving it; the mirror
// and the controller get the copy only on the last "Next" of the wizard, or on "OK" of a single page. GUI thread only.
#pragma once

#include "pendant/apps/pallet/pallet_conf.h"
#include "pendant/apps/pallet/pallet_layers.h"
#include "pendant/kit/forms/action_page.h"
#include "pendant/model/vsystem.h"

class QGroupBox;
class QStackedWidget;
class QtMaterialCheckBox;
class PalletAssistPage;
class PalletStyleForm;
class UICombo;
class UINumEdit;
class UITableWidget;

class PalletSettingsForm : public ActionPage {
  Q_OBJECT

 public:
  enum PageIndex { BasePage, AssistPage, StylePage, LayerPage };
  static constexpr int kPages = 4;
  /// The most styles and layers a pallet has.
  static constexpr int kMaxStyles = 64;
  static constexpr int kMaxLayers = PalletLayers::kMaxLayers;

  explicit PalletSettingsForm(QWidget* parent = nullptr);

  /// Pallet `n` (from 0) with its mirror; with `wizard` the pages are walked from the first, else one is shown and
  /// stored on its own. Shows the base page.
  void setConfig(int n, PalletPara* pallet, bool wizard);
  /// Shows page i filled from the working copy; an index outside the pages keeps the current one.
  void updatePage(int i);
  void readPage(int i);
  /// False, with the message, when page i cannot be left as it is.
  bool checkPage(int i, QString& message) const;
  void onActionClicked(int i);

  void viewWillAppear() override;
  void updateView() override;

  /// The working copy, as the pages have it now.
  const PalletPara& workingCopy() const { return working_; }
  int currentPage() const { return page_; }

 private slots:
  void onStyleNumChanged();
  void onStyleIndexChanged(int i);
  void onStyleImportClicked();
  void onStyleTemplateClicked();
  void onTemplateFinished(bool ok);
  void onLayerNumChanged();
  void onHeightTypeChanged(int t);
  void onStyleTypeChanged(int t);
  void onTransitTypeChanged(int t);
  void onLayerItemEditFinished(QWidget* editor);
  void onToolCalibClicked();
  void onUserCalibClicked();

 private:
  QWidget* createBasePage();
  QWidget* createStylePage();
  QWidget* createLayerPage();
  QGroupBox* createVolumeBox(const QString& title, std::array<UINumEdit*, 3>& edits);

  void updateActionBtn();
  void fillBasePage();
  void fillStylePage();
  void fillLayerPage();
  void writeLayerRows();
  /// The shown style's editor into the working copy's list.
  void keepShownStyle();
  /// Reads the layer page, changes the working copy and fills the page again.
  void changeLayers(const std::function<void()>& change);
  /// "Next" or "OK".
  void next();
  void save();
  /// Opens the calibration of tool or user frame `number` (from 1), which the base page's edit holds.
  void calibrate(const char* page, int number, const QString& zero, const QString& range);

  VSystem& system_ = VSystem::instance();
  PalletConf& pallets_ = system_.proxy<PalletConf>();
  int n_ = 0;
  PalletPara* pallet_ = nullptr;
  bool wizard_ = false;
  PalletPara working_;
  int page_ = BasePage;
  int shownStyle_ = -1;

  QStackedWidget* pages_;
  std::array<Command*, 6> actions_{};

  UICombo* palletType_ = nullptr;
  UINumEdit* tool_ = nullptr;
  UINumEdit* user_ = nullptr;
  std::array<UINumEdit*, 3> plate_{};   ///< Length Y, width X, height Z.
  std::array<UINumEdit*, 3> object_{};  ///< The same.

  PalletAssistPage* assist_ = nullptr;

  UINumEdit* styleNum_ = nullptr;
  UICombo* styleIndex_ = nullptr;
  PalletStyleForm* styleForm_ = nullptr;

  UINumEdit* layerNum_ = nullptr;
  UICombo* heightType_ = nullptr;
  UICombo* styleType_ = nullptr;
  UICombo* transitType_ = nullptr;
  QtMaterialCheckBox* higher_ = nullptr;
  QtMaterialCheckBox* sameSequence_ = nullptr;
  UITableWidget* layers_ = nullptr;
};
