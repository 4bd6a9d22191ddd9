// The page of the open program: the editor, its commands, and the panels that open beside it. It follows the
// controller: it shows whichever program is active, and closes when none is.
#pragma once

#include <QTimer>

#include "pendant/kit/forms/action_page.h"
#include "pendant/model/types.h"
#include "pendant/program/editor/program_edits.h"

class QStackedWidget;
class ScriptEngineProxy;
class SidePanel;
class UIInstructionMenu;
class UISideMenu;
class UITargetView;

class ProgramForm : public ActionPage {
  Q_OBJECT

 public:
  explicit ProgramForm(QWidget* parent = nullptr);
  ~ProgramForm() override;

  ProgramEditor& editor() const { return *editor_; }
  /// Shows the proxy's editing program, which has just been read, from its top.
  void loadProgram();
  /// Lets the cursor follow the program pointer a little longer, until the controller has come to rest.
  void moveCursorDelay() { followTimer_.start(); }

  void viewWillAppear() override;
  void updateView() override;
  void wheelScroll(bool down) override;

 protected:
  void applyRules() override;

 private:
  /// The three foldable actions, by their positions.
  enum Fold { AddFold, EditFold, DebugFold };

  struct MenuItem {
    QString text;
    std::function<void()> run;
    Condition enabled{};
  };

  void buildActions();
  void buildEditMenu();
  void buildDebugMenu();
  UISideMenu* createMenu(const std::vector<MenuItem>& items);
  void connectEditor();

  /// Null on the end marker.
  const InstructionInfo* currentInstruction() const;
  bool isOpen(Fold fold) const;
  void closeFold(Fold fold);
  void updatePanels();
  void showDebugView(SidePanel* view);
  void updateTargetView();
  bool followActiveProgram();

  void addInstruction(InsType type);
  void openDetail();
  void openMultiEdit();
  void openLineText();
  void ppToMain();
  void step(int item, bool forwards);
  void endStep();

  VSystem& system_;
  ScriptEngineProxy& engine_;
  ProgramInfo& program_;
  ProgramEditor* editor_;
  ProgramEdits edits_;

  QStackedWidget* panels_;
  UIInstructionMenu* instructionMenu_;
  UISideMenu* editMenu_ = nullptr;
  UISideMenu* debugMenu_ = nullptr;
  UITargetView* targetView_;
  SidePanel* debugView_ = nullptr;  ///< The one that stands in for the debug menu.

  QTimer followTimer_;
  bool wasRunning_ = false;
  std::pair<Language, RobotRole> menuBasis_;
};
