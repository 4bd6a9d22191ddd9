#include "pendant/program/editor/highlighted_row.h"

#include <QBoxLayout>
#include <QLabel>

#include "pendant/kit/dialogs/combo.h"
#include "pendant/program/editing.h"
#include "pendant/program/forms/param_edit.h"

using namespace Instruction;

namespace {

constexpr int kMargin = 4;  ///< That of the document, so that the row's text starts where the line's does.
constexpr int kSpacing = 3;

/// Equal for two lines that the same widgets can show.
QString shapeOf(InstructionInfo line) {
  for (Parameter& param : line.parameters) {
    if (line.isLive() && isParameterEditable(param)) param = {.type = ParamType::Int, .depth = param.depth};
  }
  return populateForDisplay(line, displayStyle());
}

}  // namespace

HighlightedRow::HighlightedRow(const InstructionInfo& line, QWidget* parent)
    : QWidget(parent), line_(line), shape_(shapeOf(line)), layout_(new QHBoxLayout(this)) {
  setAttribute(Qt::WA_StyledBackground);
  setFont(parent->font());
  layout_->setContentsMargins(kMargin, 0, kMargin, 0);
  layout_->setSpacing(kSpacing);
  layout_->setSizeConstraint(QLayout::SetNoConstraint);
  if (line.isLive()) {
    layout_->addSpacing(fontMetrics().horizontalAdvance(populateForDisplay({.indent = line.indent}, {})));
    addInstruction();
    addParameters();
  } else {
    addLabel(populateForDisplay(line, displayStyle()));
  }
  layout_->addStretch(1);
}

void HighlightedRow::addLabel(const QString& text) {
  auto* label = new QLabel(text);
  label->setTextFormat(Qt::PlainText);
  label->setFont(font());
  layout_->addWidget(label);
}

void HighlightedRow::addInstruction() {
  if (!hasWrittenName(line_)) return;
  const auto nameOf = [](InsType type) { return getInsDisplayName(getAttrByType(type), displayStyle()); };
  if (line_.type != InsType::Movj && line_.type != InsType::Movl) {
    addLabel(nameOf(line_.type));
    return layout_->addSpacing(kSpacing);
  }
  motionType_ = new UICombo;
  motionType_->setItems({nameOf(InsType::Movj), nameOf(InsType::Movl)});
  motionType_->setCurrentIndex(line_.type == InsType::Movl);
  motionType_->setFont(font());
  motionType_->setFocusPolicy(Qt::NoFocus);
  motionType_->setFixedHeight(fontMetrics().lineSpacing());
  connect(motionType_, &UICombo::currentIndexChanged, this, [this](int index) {
    InstructionInfo line = draft();
    switchMotionType(line, index == 0 ? InsType::Movj : InsType::Movl);
    emit edited(line);
  });
  layout_->addWidget(motionType_);
}

void HighlightedRow::addParameters() {
  int depth = 0;
  const auto goToDepth = [&](int wanted) {
    if (wanted != depth) addLabel(QString(std::abs(wanted - depth), wanted > depth ? '(' : ')'));
    depth = wanted;
  };
  for (int index = 0; index < line_.count(); ++index) {
    const Parameter& param = line_.parameters[index];
    goToDepth(param.depth);
    if (!isParameterEditable(param)) {
      addLabel(populateParameterWithName(param, displayStyle()));
      continue;
    }
    auto* field = fields_[index] = new UIParamEdit(param);
    field->setPlace(line_, index);
    connect(field, &UIParamEdit::finished, this, [this, index] { finishField(index); });
    layout_->addWidget(field);
  }
  goToDepth(0);
}

bool HighlightedRow::showLine(const InstructionInfo& line) {
  if (line.type != line_.type || line.isLive() != line_.isLive() || shapeOf(line) != shape_) return false;
  line_ = line;
  for (const auto& [index, field] : fields_) {
    if (!field->hasFocus()) field->setParam(line.parameters[index]);
  }
  if (motionType_) {
    const QSignalBlocker quiet(motionType_);
    motionType_->setCurrentIndex(line.type == InsType::Movl);
  }
  return true;
}

std::optional<int> HighlightedRow::focusedParameter() const {
  for (const auto& [index, field] : fields_) {
    if (field->hasFocus()) return index;
  }
  return {};
}

void HighlightedRow::focusParameter(int index) {
  if (fields_.contains(index)) fields_.at(index)->setFocus();
}

InstructionInfo HighlightedRow::draft() const {
  InstructionInfo line = line_;
  for (const auto& [index, field] : fields_) line.parameters[index] = field->param();
  return line;
}

void HighlightedRow::finishField(int index) {
  fields_.at(index)->validate(true);
  if (fields_.at(index)->isModified()) emit edited(draft());
}
