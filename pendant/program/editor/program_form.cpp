#include "pendant/program/editor/program_form.h"

#include <QBoxLayout>
#include <QStackedWidget>

#include "pendant/frame/main_form.h"
#include "pendant/kit/keyboard/keyboard.h"
#include "pendant/kit/vutils.h"
#include "pendant/kit/widgets/action_bar.h"
#include "pendant/kit/widgets/side_menu.h"
#include "pendant/model/instruction/line_parser.h"
#include "pendant/model/program_info.h"
#include "pendant/model/vsystem.h"
#include "pendant/program/forms/instruction_form.h"
#include "pendant/program/forms/line_forms.h"
#include "pendant/program/forms/param_input_view.h"
#include "pendant/program/panels/debug_views.h"
#include "pendant/program/panels/instruction_menu.h"
#include "pendant/program/points.h"

namespace {

constexpr int kFollowMs = 800;

// Positions in the edit menu and in the debug menu.
constexpr int kCommentItem = 8;
constexpr int kSelectRangeItem = 10;
constexpr int kStepForwardsItem = 6;
constexpr int kStepBackwardsItem = 7;

}  // namespace

ProgramForm::ProgramForm(QWidget* parent)
    : ActionPage({}, parent),
      system_(VSystem::instance()),
      engine_(*system_.scriptEngineProxy),
      program_(engine_.editingProgram()),
      editor_(new ProgramEditor(program_)),
      edits_(program_, *editor_),
      panels_(new QStackedWidget),
      instructionMenu_(new UIInstructionMenu),
      targetView_(new UITargetView),
      menuBasis_(system_.insLang(), system_.role()) {
  panels_->setFixedWidth(SidePanel::kWidth);
  panels_->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Ignored);
  panels_->addWidget(instructionMenu_);
  auto* body = new QWidget;
  auto* row = new QHBoxLayout(body);
  row->setContentsMargins({});
  row->setSpacing(0);
  row->addWidget(editor_, 1);
  row->addWidget(panels_);
  setBody(body);
  buildActions();
  buildEditMenu();
  buildDebugMenu();
  connectEditor();

  followTimer_.setSingleShot(true);
  followTimer_.setInterval(kFollowMs);
  connect(MainForm::instance(), &MainForm::stepKeyReleased, this, &ProgramForm::moveCursorDelay);
  system_.jogProxy->setCursorLineSource([this] {
    // Before this page has caught up with the controller, its cursor is in another program.
    return program_.isCurrent() ? editor_->currentLineNumber() : engine_.programPointer();
  });
}

ProgramForm::~ProgramForm() {
  editor_->disconnect(this);
  system_.jogProxy->setCursorLineSource({});
}

void ProgramForm::buildActions() {
  const Condition editable = [this] { return system_.authority->editable(); };
  const Condition onLine = [this] { return currentInstruction() != nullptr; };
  const auto add = [this](const QString& text, std::function<void()> run) -> Command& {
    return addCommand(text, [this, run = std::move(run)] {
      editor_->finishEditing();
      if (run) run();
      applyRules();
      updateTargetView();
    });
  };
  add(tr("Add"), {}).visibleWhen(editable);
  add(tr("Edit"), {}).visibleWhen(editable);
  add(tr("Debug"), [this] {
    if (system_.checkPeMaskBit(PeBit::DebugSidebarNoHistory)) debugView_ = nullptr;
  });
  add(tr("Delete"), [this] { edits_.deleteSelectedLines(); }).enabledWhen(onLine).visibleWhen([this, editable] {
    return editable() && system_.checkPeMaskBit(PeBit::DeleteInActionBar);
  });
  add(tr("Teach"), [this] { edits_.teachPoint(); }).visibleWhen(editable).enabledWhen([this] {
    return currentInstruction() && ProgramEdits::canTeach(*currentInstruction());
  });
  add(tr("Detail"), [this] { openDetail(); }).enabledWhen(onLine).visibleWhen(editable);
  for (const Fold fold : {AddFold, EditFold, DebugFold}) actionBar()->setFoldable(fold, true);
}

UISideMenu* ProgramForm::createMenu(const std::vector<MenuItem>& items) {
  auto* menu = new UISideMenu;
  menu->setMinimumHeight(0);
  menu->setMaximumHeight(QWIDGETSIZE_MAX);
  QStringList texts;
  for (const MenuItem& item : items) texts << item.text;
  menu->setItems(texts);
  for (int position = 0; const MenuItem& item : items) {
    QPushButton* button = menu->button(position++);
    if (item.enabled) rule(button).enabledWhen(item.enabled);
    if (!item.run) continue;
    connect(button, &QPushButton::clicked, this, [this, item] {
      editor_->finishEditing();
      if (!item.enabled || item.enabled()) item.run();
      applyRules();
    });
  }
  panels_->addWidget(menu);
  return menu;
}

void ProgramForm::buildEditMenu() {
  using Paste = ProgramEdits::Paste;
  const Condition onLine = [this] { return currentInstruction() != nullptr; };
  const Condition canPasteAbove = [this] { return !edits_.isClipboardEmpty(); };
  const Condition canPaste = [=] { return onLine() && canPasteAbove(); };
  const Condition canMoveUp = [=, this] { return onLine() && editor_->selectedLines().first > 0; };
  const Condition canMoveDown = [this] { return program_.hasLine(editor_->selectedLines().last + 1); };
  const Condition canMultiEdit = [=, this] {
    const LineRange range = editor_->selectedLines();
    if (!onLine() || range.count() < 2 || !program_.hasLine(range.first)) return false;
    return program_.lines()[range.first].isLive() && Instruction::isMotion(program_.lines()[range.first]);
  };
  editMenu_ = createMenu({
      {tr("Copy"), [this] { edits_.copyLines(); }, onLine},
      {tr("Cut"), [this] { edits_.cutLines(); }, onLine},
      {tr("Paste"), [this] { edits_.pasteLines(Paste::Below); }, canPaste},
      {tr("Paste Above"), [this] { edits_.pasteLines(Paste::Above); }, canPasteAbove},
      {tr("Paste Reverse"), [this] { edits_.pasteLines(Paste::Reversed); }, canPaste},
      {tr("Delete"), [this] { edits_.deleteSelectedLines(); }, onLine},
      {tr("Move Up"), [this] { edits_.moveLinesUp(); }, canMoveUp},
      {tr("Move Down"), [this] { edits_.moveLinesDown(); }, canMoveDown},
      {tr("Comment"), [this] { edits_.commentSelectedLines(); }, onLine},
      {tr("Go to Top"), [this] { editor_->moveCursorToLine(0); }},
      {tr("Select Range"), [this] { editor_->setMultiSelect(!editor_->multiSelect()); }},
      {tr("Go to Bottom"), [this] { editor_->moveCursorToLine(program_.count() - 1); }},
      {tr("Multi Edit"), [this] { openMultiEdit(); }, canMultiEdit},
      {tr("Edit Text"), [this] { openLineText(); }, onLine},
  });
  editMenu_->setCheckable(kSelectRangeItem, true);
}

void ProgramForm::buildDebugMenu() {
  auto* locals = new UILocalsWidget;
  auto* callStack = new UICallStackView;
  for (SidePanel* view : std::initializer_list<SidePanel*>{locals, callStack, targetView_}) {
    panels_->addWidget(view);
    connect(view, &SidePanel::disappear, this, [this] { showDebugView(nullptr); });
  }
  debugMenu_ = createMenu({
      {tr("PP to Main"), [this] { ppToMain(); }},
      {tr("PP to Cursor"), [this] { engine_.setPC(editor_->currentLineNumber()); }},
      {tr("Cursor to PP"), [this] { editor_->moveCursorToLine(engine_.programPointer()); }},
      {tr("Locals"), [=, this] { showDebugView(locals); }},
      {tr("Call Stack"), [=, this] { showDebugView(callStack); }},
      {tr("Target"), [this] { showDebugView(targetView_); }},
      {tr("Step Forwards"), {}},
      {tr("Step Backwards"), {}},
  });
  for (const int item : {kStepForwardsItem, kStepBackwardsItem}) {
    connect(debugMenu_->button(item), &QPushButton::pressed, this,
            [this, item] { step(item, item == kStepForwardsItem); });
    connect(debugMenu_->button(item), &QPushButton::released, this, &ProgramForm::endStep);
  }
}

void ProgramForm::connectEditor() {
  connect(editor_, &ProgramEditor::currentLineChanged, this, [this] {
    applyRules();
    updateTargetView();
  });
  connect(editor_, &ProgramEditor::mousePressed, this, [this] {
    if (system_.checkPeMaskBit(PeBit::SidebarAutoHide)) {
      for (const Fold fold : {AddFold, EditFold, DebugFold}) closeFold(fold);
    }
    applyRules();
  });
  connect(editor_, &ProgramEditor::lineEdited, this, [this](int index, const InstructionInfo& line) {
    edits_.instructionModified(index, line);
    updateTargetView();
  });

  connect(instructionMenu_, &UIInstructionMenu::instructionSelected, this, &ProgramForm::addInstruction);
  connect(instructionMenu_, &UIInstructionMenu::templateSelected, this, [this](const QStringList& texts) {
    std::vector<InstructionInfo> lines;
    for (const QString& text : texts) lines.push_back(Instruction::parse(text));
    editor_->finishEditing();
    edits_.insertLines(lines);
  });

  auto* panel = new UIParamInputView;
  connect(panel, &UIParamInputView::exprButtonClicked, editor_, &ProgramEditor::editExpression);
  UIKeyboard::instance()->setParamInputView(panel);
}

const InstructionInfo* ProgramForm::currentInstruction() const {
  const int line = editor_->currentLineNumber();
  return program_.hasLine(line) ? &program_.lines()[line] : nullptr;
}

void ProgramForm::loadProgram() {
  setText(program_.name());
  editor_->showProgram(0);
  updateTargetView();
}

/// False when no program is active.
bool ProgramForm::followActiveProgram() {
  if (!engine_.hasActiveProgram()) return false;
  if (!program_.isCurrent()) {
    program_.load(engine_.activeProgram());
    loadProgram();
    editor_->moveCursorToPP();
  }
  return true;
}

void ProgramForm::viewWillAppear() {
  if (const std::pair basis(system_.insLang(), system_.role()); std::exchange(menuBasis_, basis) != basis) {
    instructionMenu_->updateMenu();
  }
  followActiveProgram();
  editor_->showProgram(editor_->currentLineNumber(), editor_->selectedLines());  // The preferences may have changed.
  ActionPage::viewWillAppear();
  updateTargetView();
}

void ProgramForm::updateView() {
  if (!followActiveProgram()) return pop();
  ActionPage::updateView();

  const bool running = engine_.isRunning();
  if (std::exchange(wasRunning_, running) && !running) moveCursorDelay();
  if (running || followTimer_.isActive()) editor_->moveCursorToPP();
  editor_->updateViewport();
  if (debugView_ && debugView_->isVisible()) debugView_->updateView();
}

void ProgramForm::wheelScroll(bool down) {
  if (!editor_->hasFocus()) return ActionPage::wheelScroll(down);
  editor_->moveCursorToLine(editor_->currentLineNumber() + (down ? 1 : -1));
}

void ProgramForm::applyRules() {
  const bool editable = system_.authority->editable();
  editor_->setHighlightedRowEnabled(editable);
  if (!editable) {
    closeFold(AddFold);
    closeFold(EditFold);
  }
  if (!isOpen(EditFold)) editor_->setMultiSelect(false);
  editMenu_->setChecked(kSelectRangeItem, editor_->multiSelect());
  const bool commented = currentInstruction() && currentInstruction()->commented;
  editMenu_->button(kCommentItem)->setText(commented ? tr("Uncomment") : tr("Comment"));
  updatePanels();
  ActionPage::applyRules();
}

bool ProgramForm::isOpen(Fold fold) const { return actionBar()->button(fold)->isChecked(); }

void ProgramForm::closeFold(Fold fold) { actionBar()->button(fold)->setChecked(false); }

void ProgramForm::updatePanels() {
  QWidget* panel = nullptr;
  if (isOpen(AddFold)) panel = instructionMenu_;
  if (isOpen(EditFold)) panel = editMenu_;
  if (isOpen(DebugFold)) panel = debugView_ ? static_cast<QWidget*>(debugView_) : debugMenu_;
  if (panel) panels_->setCurrentWidget(panel);
  panels_->setVisible(panel != nullptr);
}

void ProgramForm::showDebugView(SidePanel* view) {
  debugView_ = view;
  updatePanels();
  if (view) view->updateView();
  updateTargetView();
}

void ProgramForm::updateTargetView() {
  if (!targetView_->isVisibleTo(this)) return;
  const InstructionInfo* line = currentInstruction();
  targetView_->updateTarget(line && Instruction::isMotion(*line) ? Points::getPoint(line->parameters.front())
                                                                 : std::nullopt);
}

void ProgramForm::addInstruction(InsType type) {
  editor_->finishEditing();
  if (type != InsType::Comment) {
    edits_.insertInstruction(type);
    return applyRules();
  }
  auto* form = new ProgramLineEditForm(Instruction::build(type).text);
  connect(form, &ProgramLineEditForm::editingFinished, this,
          [this](const InstructionInfo& line) { edits_.insertLines({line}); });
  push(form);
}

// While a form lies above this page the program is not read again. If it goes out of date, it refuses the form's
// result.

void ProgramForm::openDetail() {
  auto* form = new InstructionForm(*currentInstruction());
  connect(form, &InstructionForm::editingFinished, this,
          [this, index = editor_->currentLineNumber()](const InstructionInfo& line) {
            edits_.instructionModified(index, line);
          });
  push(form);
}

void ProgramForm::openMultiEdit() {
  auto* form = new MultiEditForm(program_.lines()[editor_->selectedLines().first]);
  connect(form, &MultiEditForm::editingFinished, this, [this](const MultiEdit& edit) { edits_.applyMultiEdit(edit); });
  push(form);
}

void ProgramForm::openLineText() {
  auto* form = new ProgramLineEditForm(currentInstruction()->text);
  connect(
      form, &ProgramLineEditForm::editingFinished, this,
      [this, index = editor_->currentLineNumber()](const InstructionInfo& line) { edits_.updateLine(index, line); });
  push(form);
}

void ProgramForm::ppToMain() {
  const QString question = tr("Confirm to set program pointer to the beginning of the program?");
  if (VUtils::confirm(this, tr("PP to Main"), question) && engine_.pptomain()) moveCursorDelay();
}

void ProgramForm::step(int item, bool forwards) {
  editor_->finishEditing();
  const bool stepping = forwards ? system_.jogProxy->stepForwards() : system_.jogProxy->stepBackwards();
  if (!stepping) debugMenu_->button(item)->setDown(false);  // A box has taken the release.
}

void ProgramForm::endStep() {
  if (system_.stepButtonManner() == StepButtonManner::PressAndHold) system_.jogProxy->stepAbort();
  moveCursorDelay();
}
