#include "pendant/program/forms/option_row.h"

#include <QBoxLayout>
#include <QLabel>

#include "pendant/kit/dialogs/combo.h"
#include "pendant/kit/vutils.h"
#include "pendant/model/instruction/line_parser.h"
#include "pendant/program/editing.h"
#include "pendant/program/forms/param_edit.h"

using namespace Instruction;

namespace {

constexpr int kComboWidth = 90;

std::vector<Parameter> defaultStatement(const ParameterAttr& attr) {
  using enum ParamType;
  const Parameter option = initParameter(attr);
  const auto operand = [](const char* text, ParamType expected) { return *parseValue(text, expected); };
  switch (option.type) {
    case If: return {option, operand("DI[1]", Number), operand("=", Operator), operand("ON", Number)};
    case Until: return {option, operand("DI[1]", InputSignal), operand("=", Comparison), operand("ON", SignalValue)};
    case Dout: return {option, operand("DO[1]", OutputSignal), operand("ON", OutputValue)};
    case Aout: return {option, operand("AO[1]", AO), operand("0", Integer)};
    default: return {option};
  }
}

QHBoxLayout* createRowLayout(QWidget* owner, int spacing) {
  auto* layout = new QHBoxLayout(owner);
  layout->setContentsMargins({});
  layout->setSpacing(spacing);
  return layout;
}

}  // namespace

OptionRow::OptionRow(const OptionGroup& group, std::span<const Parameter> present) : block_(new QWidget) {
  QHBoxLayout* layout = createRowLayout(this, 10);
  createRowLayout(block_, 5);
  if (group.size() > 1) reserveWidestAlternative(group);
  showStatement(present.empty() ? defaultStatement(group.front()) : std::vector(present.begin(), present.end()));

  if (group.size() > 1) {
    QStringList names;
    for (const ParameterAttr& attr : group) names << getParameterDisplayName(initParameter(attr), displayStyle());
    UICombo* combo = VUtils::createCombo(names);
    combo->setFixedWidth(kComboWidth);
    combo->setCurrentText(getParameterDisplayName(statement_.front(), displayStyle()));
    connect(combo, &UICombo::currentIndexChanged, this,
            [this, &group](int index) { showStatement(defaultStatement(group[index])); });
    layout->addWidget(combo);
  }
  layout->addWidget(block_, 1);
}

/// Choosing another alternative then leaves the form's columns, and so its other fields and buttons, where they are.
void OptionRow::reserveWidestAlternative(const OptionGroup& group) {
  int widest = 0;
  for (const ParameterAttr& attr : group) {
    showStatement(defaultStatement(attr));
    widest = std::max(widest, block_->sizeHint().width());
  }
  block_->setMinimumWidth(widest);
}

void OptionRow::showStatement(std::vector<Parameter> statement) {
  statement_ = std::move(statement);
  fields_.clear();
  VUtils::removeChildWidgets(block_);

  const Parameter& option = statement_.front();
  if (option.type == ParamType::If || option.type == ParamType::Until) {
    block_->layout()->addWidget(VUtils::createLabel(tr("Expression")));  // It is edited in the program's line.
  } else if (option.type == ParamType::Flag) {
    block_->layout()->addWidget(VUtils::createLabel(populateParameterWithName(option, displayStyle())));
  } else {
    for (const Parameter& param : std::span(statement_).subspan(isKeyword(option.type) ? 1 : 0)) {
      fields_.push_back(UIParamEdit::createForForm(param));
      block_->layout()->addWidget(fields_.back());
    }
  }
}

std::vector<Parameter> OptionRow::parameters() const {
  std::vector<Parameter> edited = statement_;
  std::ranges::transform(fields_, edited.end() - std::ssize(fields_), &UIParamEdit::param);
  return edited;
}
