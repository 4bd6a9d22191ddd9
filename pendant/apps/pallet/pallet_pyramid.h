// The pyramid template: a bottom layer of columns by rows, each layer above it smaller by a fixed number of columns
// and rows and centred on the one below. "OK" turns it into one custom style per layer of the pallet and keeps the
// template on the controller, so that it opens again as it was left. GUI thread only.
#pragma once

#include <string>

#include "pendant/apps/pallet/pallet_conf.h"
#include "pendant/apps/pallet/pallet_moves.h"
#include "pendant/kit/forms/action_page.h"
#include "pendant/model/vsystem.h"

class UINumEdit;
class UITableWidget;

class PalletPyramidSettings : public ActionPage {
  Q_OBJECT

 public:
  explicit PalletPyramidSettings(QWidget* parent = nullptr);

  /// Pallet `index` (from 0) and the record that "OK" fills; it must outlive the page's showing.
  void setConfig(int index, PalletPara* para);

 signals:
  /// After "OK" has generated the styles.
  void onEditFinished(bool ok);

 private:
  /// What the page edits. Each point is a stack whose object point is an offset from the reference point.
  struct Template {
    int LayerNum = 0, XNum = 0, XDec = 0, YNum = 0, YDec = 0;
    rpc_Stack StartP{}, EndXP{}, EndYP{};
  };

  /// The name under which the template of this pallet is stored.
  std::string templateKey() const;
  void readTemplate();
  void storeTemplate();
  /// The template as stored: compact JSON with single quotes.
  std::string templateText() const;

  void updatePage();
  void readTable();
  bool checkPage(QString& message) const;
  /// The points of the table's rows, from the top.
  rpc_Stack* rowPoint(int row);
  /// Teaching and moving, relative to the pallet's reference pose; only with a pallet.
  PalletMoves moves() const { return {system_, *para_, para_->referenceP}; }
  void teachStackP(rpc_StackP* point);
  void gotoStackPoint(rpc_Stack* stack, PalletGoal goal);
  void showGotoStackDialog(rpc_Stack* stack);
  void generate();
  void onActionClicked(int action);
  void onStackItemEditFinished();

  VSystem& system_ = VSystem::instance();
  PalletPara* para_ = nullptr;
  int index_ = 0;
  Template template_;

  std::array<UINumEdit*, 5> edits_{};
  UITableWidget* table_;
};
