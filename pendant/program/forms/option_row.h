// One option of the instruction form: which of a group's alternatives is meant, and its value or operands.
#pragma once

#include <QWidget>
#include <span>
#include <vector>

#include "pendant/model/instruction/instruction.h"

class UIParamEdit;

/// The option is part of the line while the row is enabled.
class OptionRow : public QWidget {
  Q_OBJECT

 public:
  /// `present` is the option as the line has it, with its operands; empty when the line has none of the group.
  OptionRow(const OptionGroup& group, std::span<const Parameter> present);

  /// The option, then its operands.
  std::vector<Parameter> parameters() const;
  /// Null for an option without a field.
  UIParamEdit* firstField() const { return fields_.empty() ? nullptr : fields_.front(); }

 private:
  void reserveWidestAlternative(const OptionGroup& group);
  void showStatement(std::vector<Parameter> statement);

  QWidget* block_;
  std::vector<Parameter> statement_;
  std::vector<UIParamEdit*> fields_;  ///< They edit the end of `statement_`.
};
