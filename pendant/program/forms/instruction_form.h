// The page that edits all parameters and options of one line, and says what the instruction does.
#pragma once

#include <span>
#include <vector>

#include "pendant/kit/forms/action_page.h"
#include "pendant/model/instruction/instruction.h"

class OptionRow;
class QGridLayout;
class UIParamEdit;

/// Works on a copy of the line. Unlike the editor's row it lets a value stay below its range.
class InstructionForm : public ActionPage {
  Q_OBJECT

 public:
  explicit InstructionForm(const InstructionInfo& line, QWidget* parent = nullptr);

 signals:
  /// On "Ok", before the page closes.
  void editingFinished(const InstructionInfo& line);

 private:
  void addFixedRows();
  void addOptionRows();
  void addOptionRow(const OptionGroup& group, std::span<const Parameter> present);
  void addRow(QWidget* checkBox, const QString& label, QWidget* field, QWidget* button);
  QString titleOf(const Parameter& param, int position) const;
  QWidget* createButton(UIParamEdit* field);

  void editPoint(UIParamEdit* field);
  void updateCtp(UIParamEdit* field);
  InstructionInfo editedLine() const;
  void accept();

  const InstructionInfo line_;
  int keptCount_ = 0;  ///< The parameters before the options.
  QGridLayout* grid_;
  std::vector<std::pair<int, UIParamEdit*>> fields_;  ///< With the position of their parameter.
  std::vector<OptionRow*> options_;
};
