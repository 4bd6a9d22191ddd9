// The editor of one layer style of a pallet: a list of stacks, a column/row grid or a grid between four taught
// corners. It lives on the style page of the settings wizard, edits a working copy of the style and writes it back
// only when asked. Positions are offsets from the pallet's reference point. GUI thread only.
#pragma once

#include <QWidget>

#include "pendant/apps/pallet/pallet_conf.h"

class UIViewController;

class PalletStyleForm : public QWidget {
  Q_OBJECT

 public:
  explicit PalletStyleForm(QWidget* parent = nullptr);

  /// The page that holds the editor: its stack opens the stack page, its size is that of the preview.
  void setViewController(UIViewController* page);
  void setPalletSize(const rpc_Volume& plate, const rpc_Volume& object);
  /// Edits a copy of `style`, which belongs to `para`.
  void setStyle(int index, pallet_Style* style, PalletPara* para);
  /// The controls of style type `type` into the working copy; a negative type means the one shown.
  void readPage(int type);
  /// Clears what the shown type does not use and writes the working copy into the edited style.
  void resetPara();
  /// The working copy into the controls.
  void updatePage();
  /// False, with the message, when the working copy cannot be stored.
  bool checkPara(QString& message) const;
  /// The holding page's actions: 1 teach, 2 go to a point, 3 edit the selected cell.
  void onActionClicked(int action);
  void updateView();
  void viewWillAppear();

 public slots:
  void onMoveUpClicked();
  void onMoveDownClicked();
  void onSwapClicked();
};
