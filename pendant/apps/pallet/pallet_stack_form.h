// The path of one stack: its approach offset `preP` and leave offset `levP`, both from the stack's object point. The
// style editor opens it for the first stack of a grid or for one stack of a list; the offsets are typed or taught
// from the robot's position, and may be handed to every stack of the style. GUI thread only.
#pragma once

#include "pendant/apps/pallet/pallet_conf.h"
#include "pendant/kit/forms/action_page.h"
#include "pendant/model/vsystem.h"

class UITableWidget;

class PalletStackForm : public ActionPage {
  Q_OBJECT

 public:
  explicit PalletStackForm(QWidget* parent = nullptr);

  /// Edits a copy of `stack`, which is written back on "OK" and "Set to all". `x`, `y` and `z` are the pallet's
  /// reference point in mm.
  void setStack(const QString& title, rpc_Stack* stack, double x, double y, double z);
  /// The working offsets into the table.
  void updatePage();
  /// The table into the working offsets, and their X, Y and Z into the edited stack. `RZ` stays as it was.
  void readPage();
  /// The offset of the robot's position from the stack's object point; `RZ` 0. Nothing when the position cannot be
  /// read.
  void teachStackP(rpc_StackP& point);

 signals:
  /// After "OK" has written the offsets into the stack.
  void setParaFinish();
  /// "Set to all": every stack of the style should get these offsets.
  void toUsePrePoint(rpc_StackP* point);
  void toUseLevPoint(rpc_StackP* point);

 private:
  void setToAll();
  void teach();

  VSystem& system_ = VSystem::instance();
  UITableWidget* table_;
  rpc_Stack* stack_ = nullptr;
  rpc_Stack working_{};
  std::array<double, 3> reference_{};
};
