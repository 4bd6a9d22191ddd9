// Two small pages of the edit menu. Both hand their result over on "Ok", before they close.
#pragma once

#include "pendant/kit/forms/action_page.h"
#include "pendant/model/instruction/instruction.h"

/// What is to be set on every selected motion line of one type.
struct MultiEdit {
  InsType type = InsType::None;
  std::vector<std::pair<int, Parameter>> fixed{};  ///< Speed and zone, with their positions.
  std::vector<Parameter> options{};
};

class MultiEditForm : public ActionPage {
  Q_OBJECT

 public:
  /// Starts from the values of `line`, a live motion line.
  explicit MultiEditForm(const InstructionInfo& line, QWidget* parent = nullptr);

 signals:
  void editingFinished(const MultiEdit& edit);
};

/// One line as raw text. It is handed on whether or not the pendant understands it.
class ProgramLineEditForm : public ActionPage {
  Q_OBJECT

 public:
  explicit ProgramLineEditForm(const QString& text, QWidget* parent = nullptr);

 signals:
  void editingFinished(const InstructionInfo& line);
};
