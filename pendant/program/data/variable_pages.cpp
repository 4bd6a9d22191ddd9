#include "pendant/program/data/variable_pages.h"

#include "pendant/model/vsystem.h"
#include "pendant/program/editing.h"

using Input = VariableKind::Input;

VariablePage::VariablePage(VarType type) : TablePage({}, {}) {
  allCommands().needs(Right::Edit);
  setVarType(type);
  table.selectRow(0);
}

void VariablePage::setVarType(VarType type) {
  kind_ = &variableKind(type);
  setText(tr(kind_->title));
  const QString value = type == VarType::CLOCK ? tr("Value(s)") : tr("Value");
  if (kind_->input == Input::Point) {
    table.setColumns({{"#", 50}, {tr("Type"), 50}, {value, 305}, {tr("Description")}});
  } else {
    table.setColumns({{"#", 50}, {value, kind_->input == Input::Text ? 250 : 120}, {tr("Description")}});
  }
  table.holdNumbers(1, kind_->input == Input::Number ? std::optional(kind_->number) : std::nullopt);
  table.setFetch(kind_->batch, [this](int first, int count) { return !hasValues() || kind_->fetch(first, count); });
  table.setRows(kind_->count, [this](int n) { return rowTexts(n); });
  if (isVisible()) updateView();
}

bool VariablePage::hasValues() const {
  return !kind_->isLocal() || VSystem::instance().scriptEngineProxy->hasActiveProgram();
}

QStringList VariablePage::rowTexts(int n) const {
  const VSystem& system = VSystem::instance();
  QStringList texts{QString::number(n + 1)};
  if (!hasValues()) return texts;
  if (kind_->input == Input::Point) {
    texts << ((kind_->isLocal() ? system.lpValues : system.gpValues)[n].is_joint ? tr("Joint") : tr("Cart"));
  }
  return texts << kind_->text(n) << system.memo(kind_->type, n);
}

void VariablePage::addCommentCommand() {
  addRowCommand(tr("Comment"), [this](int) {
    table.editCurrent(table.columnCount() - 1, UIKeyboard::Letters, [type = kind_->type](int row, const QString& text) {
      if (mayWrite()) reportFailure(VSystem::instance().setMemo(type, row, text));
    });
  });
}

bool VariablePage::mayWrite() {
  VSystem& system = VSystem::instance();
  if (!system.scriptEngineProxy->isRunning()) return ensureEditable();
  return system.fail(tr("The program is running and modifying parameters is not allowed"));
}

ValuePage::ValuePage(VarType type)
    : VariablePage(type), edit_(addRowCommand(tr("Edit"), [this](int row) { edit(row); })) {
  addCommentCommand();
}

void ValuePage::applyRules() {
  edit_.text = kind_->input != Input::Switch ? tr("Edit") : isOn(table.currentRow()) ? tr("OFF") : tr("ON");
  VariablePage::applyRules();
}

void ValuePage::edit(int row) {
  const auto write = [kind = kind_](int n, const QString& text) {
    if (mayWrite()) kind->write(n, text);
  };
  if (kind_->input != Input::Switch) {
    return table.editCurrent(1, kind_->input == Input::Text ? UIKeyboard::Letters : UIKeyboard::Digits, write);
  }
  table.scrollTo(table.currentIndex());  // Only a row in view is up to date.
  table.refresh();
  write(row, isOn(row) ? "0" : "1");
  updateView();
}
