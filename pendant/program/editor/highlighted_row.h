// The yellow strip over the current line: the line again, made of widgets, so that its parameters can be tapped.
#pragma once

#include <QWidget>
#include <map>

#include "pendant/model/instruction/instruction.h"

class QBoxLayout;
class UICombo;
class UIParamEdit;

/// It never changes the program. It proposes a line, and is then shown what the program really holds.
class HighlightedRow : public QWidget {
  Q_OBJECT

 public:
  HighlightedRow(const InstructionInfo& line, QWidget* parent);

  /// Takes the values of `line` into the fields, except one being typed in. False when the line needs other widgets.
  bool showLine(const InstructionInfo& line);

  /// The position of the parameter being edited.
  std::optional<int> focusedParameter() const;
  void focusParameter(int index);
  /// The line with what has been typed so far.
  InstructionInfo draft() const;

 signals:
  void edited(const InstructionInfo& line);

 private:
  void addInstruction();
  void addParameters();
  void addLabel(const QString& text);
  void finishField(int index);

  InstructionInfo line_;
  const QString shape_;
  QBoxLayout* layout_;
  UICombo* motionType_ = nullptr;
  std::map<int, UIParamEdit*> fields_;
};
