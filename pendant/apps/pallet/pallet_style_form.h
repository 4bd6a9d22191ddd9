// The editor of one layer style of a pallet: a list of stacks, a column/row grid or a grid between four taught
// corners. It lives on the style page of the settings wizard, edits a working copy of the style and writes it back
// only when asked. Positions are offsets from the pallet's reference point. GUI thread only.
#pragma once

#include <QWidget>

#include "pendant/apps/pallet/pallet_conf.h"
#include "pendant/apps/pallet/pallet_moves.h"
#include "pendant/model/vsystem.h"

class QCheckBox;
class QListWidget;
class QPushButton;
class QStackedWidget;
class UICombo;
class UINumEdit;
class UITableWidget;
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

 private slots:
  void onTypeChanged(int type);
  void onStackNumChanged();
  void onCustomItemEditFinished(QWidget* editor);
  void p4ListRowChanged(int row);
  void onSetStackPathClicked();
  void allUsePre(rpc_StackP* point);
  void allUseLev(rpc_StackP* point);
  void onPreviewClicked();

 private:
  static constexpr int kCorners = int(std::tuple_size_v<decltype(pallet_Style::point4)>);

  /// Whether a corner is chosen in the list.
  bool hasCorner() const { return corner_ >= 0 && corner_ < kCorners; }
  QWidget* createCustomPage();
  QWidget* createColRowPage();
  QWidget* createPoint4Page();
  /// The custom stack in the table's current row, or null.
  rpc_Stack* currentStack();
  /// The stack that teach, goto and "Set path" work on: the current custom stack or the grid's first stack.
  rpc_Stack* chosenStack();
  void showStackNum();
  void applyRights();

  /// Teaching and moving for the working copy, relative to the reference pose taken with the style; only with a pallet.
  PalletMoves moves() const { return {system_, *para_, reference_}; }
  void gotoPoint();
  /// Ends a list operation: the working copy into the controls, with `row` current in the same column.
  void showCurrentStack(int row);

  VSystem& system_ = VSystem::instance();
  UIViewController* holder_ = nullptr;
  PalletPara* para_ = nullptr;
  pallet_Style* style_ = nullptr;
  pallet_Style working_;
  rpc_Volume plate_{}, object_{};
  std::array<double, 6> reference_{};  ///< X, Y, Z in mm, RX, RY, RZ in degrees.
  int corner_ = 0;

  UICombo* type_;
  QPushButton* preview_;
  QStackedWidget* pages_;
  UINumEdit* stackNum_ = nullptr;
  UITableWidget* stacks_ = nullptr;
  QList<QPushButton*> listButtons_;
  QCheckBox* gridAssist_ = nullptr;
  UINumEdit *cols_ = nullptr, *rows_ = nullptr, *colSpacing_ = nullptr, *rowSpacing_ = nullptr;
  UINumEdit *firstX_ = nullptr, *firstY_ = nullptr, *firstZ_ = nullptr, *firstTheta_ = nullptr;
  QCheckBox* cornerAssist_ = nullptr;
  UINumEdit *cornerCols_ = nullptr, *cornerRows_ = nullptr;
  QListWidget* corners_ = nullptr;
  UITableWidget* cornerTable_ = nullptr;
};
