// "Ladder Logic": the soft-PLC program as a ladder, with a side menu of symbols, a panel for the selected cell's
// operand, and the commands that fetch the program from the controller, build and send it, and watch it run. The
// program travels as the working copy "plc_prg.lst" beside the pendant program. GUI thread only.
#pragma once

#include <QList>

#include "pendant/kit/forms/action_page.h"

class QLabel;
class QPushButton;
class QRegularExpressionValidator;
class UILDBlock;
class UILDView;
class UINumEdit;
class UISideMenu;
class VSystem;

class PlcProgramForm : public ActionPage {
  Q_OBJECT

 public:
  explicit PlcProgramForm(QWidget* parent = nullptr);

  void viewWillAppear() override;
  void updateView() override;

  UILDView* ladder() const { return view_; }
  bool isDirty() const { return dirty_; }

 public slots:
  void onCurrentBlockChanged(UILDBlock* block);
  void onEleButtonClicked();
  void onEleValChanged();
  void onKValueChanged();
  void onSideMenuItemClicked(int index);

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  bool loadIL();
  void setDirty(bool dirty);
  bool editable() const;
  void clearBlock();
  void insertRow();
  void deleteRow();
  void upload();
  void buildAndDownload();
  void toggleOnline();
  QWidget* createElePanel();
  /// Checks the element button of that type alone.
  void markEleType(int eleType);
  /// Base and validator of the number edit for an element type.
  void followEleType(int eleType);

  VSystem& system_;
  UILDView* view_;
  UISideMenu* sideMenu_;
  QWidget* elePanel_ = nullptr;
  QList<QPushButton*> eleButtons_;
  UINumEdit* numberEdit_ = nullptr;
  QLabel* kLabel_ = nullptr;
  UINumEdit* kEdit_ = nullptr;
  QRegularExpressionValidator* octal_;
  QRegularExpressionValidator* decimal_;
  Command* online_ = nullptr;
  bool loaded_ = false;
  bool dirty_ = false;
};
