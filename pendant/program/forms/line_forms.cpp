#include "pendant/program/forms/line_forms.h"

#include <QBoxLayout>

#include "pendant/kit/keyboard/keyboard.h"
#include "pendant/kit/vutils.h"
#include "pendant/kit/widgets/form_widget.h"
#include "pendant/kit/widgets/toggle.h"
#include "pendant/model/instruction/line_parser.h"
#include "pendant/program/forms/param_edit.h"

namespace {

constexpr int kFieldWidth = 200;

struct MultiEditRow {
  std::optional<int> position;  ///< Nothing for an option.
  UIParamEdit* field;
  QtMaterialToggle* toggle;
};

MultiEditRow addRow(UIFormWidget& form, const QString& label, const Parameter& param, std::optional<int> position) {
  const MultiEditRow row{position, UIParamEdit::createForForm(param), VUtils::createToggle()};
  row.field->setFixedWidth(kFieldWidth);
  QObject::connect(row.field, &UIParamEdit::finished, [field = row.field] { field->validate(true); });
  form.addRow(label, row.field, row.toggle);
  return row;
}

}  // namespace

MultiEditForm::MultiEditForm(const InstructionInfo& line, QWidget* parent)
    : ActionPage(tr("Multi Edit %1").arg(line.attr().name), parent) {
  auto* form = new UIFormWidget;
  std::vector<MultiEditRow> rows;
  const int speed = Instruction::isConveyorMotion(line) ? 2 : 1;
  for (const int position : {speed, speed + 1}) {
    const Parameter& param = line.parameters[position];
    rows.push_back(addRow(*form, Instruction::getParameterTitle(line, param, position), param, position));
  }
  for (const auto& [keyword, label] : {std::pair("ACC", tr("ACC(%)")), std::pair("COORD", tr("COORD"))}) {
    const ParameterAttr* option = line.attr().find(keyword);
    if (!option) continue;
    const int index = line.indexOf(keyword);
    rows.push_back(addRow(*form, label, index < 0 ? Instruction::initParameter(*option) : line.parameters[index], {}));
  }
  setBody(form);

  addCommand(tr("Ok"), [this, rows, type = line.type] {
    MultiEdit edit{type};
    for (const MultiEditRow& row : rows) {
      row.field->clearFocus();
      if (!row.toggle->isChecked()) continue;
      if (row.position) {
        edit.fixed.emplace_back(*row.position, row.field->param());
      } else {
        edit.options.push_back(row.field->param());
      }
    }
    emit editingFinished(edit);
    pop();
  });
  addCancel();
}

ProgramLineEditForm::ProgramLineEditForm(const QString& text, QWidget* parent) : ActionPage(tr("Edit Text"), parent) {
  QLineEdit* field = VUtils::createLineEdit();
  field->setText(text);
  auto* body = new QWidget;
  auto* column = new QVBoxLayout(body);
  column->addWidget(field);
  column->addStretch(1);
  setBody(body);
  UIKeyboard::setKeyboardType(UIKeyboard::Letters);

  addCommand(tr("Ok"), [this, field] {
    emit editingFinished(Instruction::parse(field->text()));
    pop();
  });
  addCancel();
}
