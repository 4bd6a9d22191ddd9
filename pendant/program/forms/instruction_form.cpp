#include "pendant/program/forms/instruction_form.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>

#include "pendant/kit/vutils.h"
#include "pendant/kit/widgets/check_box.h"
#include "pendant/kit/widgets/row_label.h"
#include "pendant/model/vsystem.h"
#include "pendant/program/editing.h"
#include "pendant/program/forms/note.h"
#include "pendant/program/forms/option_row.h"
#include "pendant/program/forms/param_edit.h"
#include "pendant/program/forms/point_form.h"
#include "pendant/program/points.h"

using namespace Instruction;

namespace {

constexpr int kLabelWidth = 120;
constexpr int kButtonWidth = 70;
enum Column { CheckColumn, LabelColumn, FieldColumn, ButtonColumn, SpareColumn };

/// Lines that are nothing but an expression are edited in the program itself.
bool hasRows(const InstructionInfo& line) {
  const InsType type = line.type;
  return line.isLive() && type != InsType::If && type != InsType::Elseif && type != InsType::While &&
         type != InsType::Assignment;
}

/// Cuts the options into statements: an option and the operands that follow it.
std::vector<std::span<const Parameter>> statementsOf(std::span<const Parameter> options) {
  std::vector<std::span<const Parameter>> statements;
  for (auto start = options.begin(); start != options.end();) {
    const auto end =
        std::find_if(start + 1, options.end(), [](const Parameter& param) { return !param.keyword.isEmpty(); });
    statements.emplace_back(std::exchange(start, end), end);
  }
  return statements;
}

}  // namespace

InstructionForm::InstructionForm(const InstructionInfo& line, QWidget* parent)
    : ActionPage(getInsDisplayName(line.attr(), displayStyle()), parent), line_(line), grid_(new QGridLayout) {
  auto* content = new QWidget;
  auto* column = new QVBoxLayout(content);
  column->setContentsMargins(5, 5, 5, 0);
  column->setSpacing(10);
  column->addLayout(grid_);
  grid_->setVerticalSpacing(4);
  grid_->setColumnStretch(SpareColumn, 1);
  grid_->setColumnMinimumWidth(LabelColumn, kLabelWidth);
  const QString firstWord = line.text.simplified().section(' ', 0, 0);
  column->addWidget(createNote(line.unparsed ? tr("Illegal Instruction %1").arg(firstWord) : getInsDesc(line.type)));
  column->addStretch(1);
  if (line.unparsed) setText(firstWord);

  if (hasRows(line)) {
    addFixedRows();
    addOptionRows();
    addCommand(tr("Ok"), [this] { accept(); });
    addCancel();
  }
  setBody(createScroller(content));
}

void InstructionForm::addFixedRows() {
  int first = 0;
  keptCount_ = line_.attr().fixedCount();
  if (line_.type == InsType::Wait) {
    // Its condition may be of any length.
    first = line_.count() - (line_.indexOf("ASYNC") < 0 ? 1 : 2);
    keptCount_ = first + 1;
    QLineEdit* condition = VUtils::createLineEdit();
    condition->setText(populateForDisplay(std::span(line_.parameters).first(first), displayStyle()));
    condition->setMinimumWidth(condition->fontMetrics().horizontalAdvance(condition->text() + "MM"));
    condition->setEnabled(false);
    addRow(nullptr, tr("Expression"), condition, nullptr);
  }
  for (int position = first; position < keptCount_; ++position) {
    UIParamEdit* field = UIParamEdit::createForForm(line_.parameters[position]);
    if (field->param().type == ParamType::Label) field->setPlace(line_, position);
    fields_.emplace_back(position, field);
    addRow(nullptr, titleOf(field->param(), position), field, createButton(field));
  }
}

/// A line that was typed may have several options of one group. Each gets a row, so that none is lost.
void InstructionForm::addOptionRows() {
  const auto statements = statementsOf(std::span(line_.parameters).subspan(keptCount_));
  for (const OptionGroup& group : line_.attr().optionGroups) {
    const std::size_t rowsBefore = options_.size();
    for (const std::span<const Parameter> statement : statements) {
      if (std::ranges::count(group, statement.front().keyword, &ParameterAttr::name) > 0)
        addOptionRow(group, statement);
    }
    if (options_.size() == rowsBefore) addOptionRow(group, {});
  }
}

void InstructionForm::addOptionRow(const OptionGroup& group, std::span<const Parameter> present) {
  auto* row = new OptionRow(group, present);
  options_.push_back(row);
  QWidget* button = group.size() == 1 ? createButton(row->firstField()) : nullptr;
  QtMaterialCheckBox* checkBox = VUtils::createCheckBox({}, !present.empty());
  const Parameter option = initParameter(group.front());
  checkBox->setObjectName(option.keyword);
  for (QWidget* widget : {static_cast<QWidget*>(row), button}) {
    if (!widget) continue;
    widget->setEnabled(checkBox->isChecked());
    connect(checkBox, &QAbstractButton::toggled, widget, &QWidget::setEnabled);
  }

  const QString label = option.type == ParamType::If ? getParameterDisplayName(option, displayStyle())
                                                     : titleOf(option, InstructionInfo::kMaxParameters);
  addRow(checkBox, group.size() == 1 ? label : QString(), row, button);
}

void InstructionForm::addRow(QWidget* checkBox, const QString& label, QWidget* field, QWidget* button) {
  const int row = grid_->rowCount();
  auto* title = new UIRowLabel(label);
  if (checkBox) grid_->addWidget(checkBox, row, CheckColumn);
  grid_->addWidget(title, row, LabelColumn);
  grid_->addWidget(field, row, FieldColumn);
  if (button) grid_->addWidget(button, row, ButtonColumn);
}

/// Some parameters have only the table's title, which says less than a caption. Unless the lines show the titles in
/// place of the keywords, the keyword, which the field leaves out, goes beside it in every language.
QString InstructionForm::titleOf(const Parameter& param, int position) const {
  const ParameterTitle title = parameterTitle(line_, param, position);
  const bool withKeyword = title.fromTable && !param.keyword.isEmpty() && !displayStyle().chinese;
  return withKeyword ? QString("%1 (%2)").arg(title.text, param.keyword) : title.text;
}

QWidget* InstructionForm::createButton(UIParamEdit* field) {
  if (!field) return nullptr;
  const bool ctp = field->param().keyword == "CTP";
  if (!ctp && !matchType(ParamType::Point, field->param().type)) return nullptr;
  QPushButton* button = VUtils::createButton(ctp ? tr("Update") : tr("Edit"));
  button->setFixedWidth(kButtonWidth);
  connect(button, &QPushButton::clicked, this, [=, this] { ctp ? updateCtp(field) : editPoint(field); });
  return button;
}

void InstructionForm::editPoint(UIParamEdit* field) {
  const std::optional<rpc_se_point> point = Points::getPoint(field->param());
  if (!point) return;
  auto* form = new PointForm(field->param(), *point);
  form->setIns(editedLine());
  connect(form, &PointForm::editingFinished, field, [field](const rpc_se_point& edited) {
    Parameter param = field->param();
    param.setPoint(edited);
    field->setParam(param);
  });
  push(form);
}

void InstructionForm::updateCtp(UIParamEdit* field) {
  VSystem& system = VSystem::instance();
  const std::optional<double> position = system.getActiveCtp();
  if (!position) return system.warn(tr("Failed to get conveyor tracking info."));
  Parameter param = field->param();
  param.setNumber(*position);
  field->setParam(param);
  system.info(tr("CTP is updated."));
}

InstructionInfo InstructionForm::editedLine() const {
  InstructionInfo line = line_;
  line.parameters.resize(keptCount_);
  for (const auto& [position, field] : fields_) line.parameters[position] = field->param();
  for (const OptionRow* option : options_) {
    if (option->isEnabled()) std::ranges::copy(option->parameters(), std::back_inserter(line.parameters));
  }
  return line;
}

void InstructionForm::accept() {
  const InstructionInfo line = editedLine();
  if (line.count() > InstructionInfo::kMaxParameters) {
    return VSystem::instance().warn(tr("A line can have at most %1 parameters").arg(InstructionInfo::kMaxParameters));
  }
  emit editingFinished(line);
  pop();
}
