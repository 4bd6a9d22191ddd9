// The field that shows and edits one parameter. It works on a copy; its host decides what becomes of it.
#pragma once

#include <QLineEdit>

#include "pendant/model/instruction/instruction.h"

/// Read-only as a line edit: it takes keys itself, turns them into the parameter's value and shows that formatted.
class UIParamEdit : public QLineEdit {
  Q_OBJECT

 public:
  /// What the parameter panel offers beside types and digits.
  enum class Extras { None, ExpressionKeys, Labels };

  explicit UIParamEdit(const Parameter& param, QWidget* parent = nullptr);
  /// For a form, where a label stands beside it: without the keyword, and as high as other fields.
  static UIParamEdit* createForForm(const Parameter& param);

  const Parameter& param() const { return param_; }
  void setParam(const Parameter& param);

  Extras extras() const { return extras_; }
  /// Sets the extras that suit the parameter `index` of that line.
  void setPlace(const InstructionInfo& line, int index);

  /// Carries the value over as far as it can: Int 5 becomes D[5].
  void setType(ParamType type);
  /// For a parameter that holds a name or a word.
  void setString(const QString& text);
  /// Whether keys can change the value of the present type.
  bool takesKeys() const;
  /// Whether the value of the present type is a text (a string, a label or a name), not a number or an index.
  bool holdsText() const;

  /// Brings a value above the range down to it, and with `raise` one below it up. True when the value changed.
  bool validate(bool raise);
  /// The range, when the last validation found the value outside it; else empty.
  QString msg() const { return message_; }
  /// Whether the value differs from that when the field took the focus.
  bool isModified() const;

  QSize sizeHint() const override;
  QSize minimumSizeHint() const override { return sizeHint(); }

 signals:
  /// The field has lost the focus.
  void finished();

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent*) override {}

 private:
  QString getParameterValue() const;
  /// Whether what was typed is a number of the parameter's kind: a decimal, a whole number, or a variable's index,
  /// with its element after a point where it has elements. A text needs none.
  bool holdsTypedNumber() const;
  void setParameterValue(const QString& text);
  void type(const QString& key);
  void updateText();
  void showText(const QString& text);

  Parameter param_;
  Parameter atFocus_;  ///< What a typed text that is no number gives way to.
  QString typed_;
  QString valueAtFocus_;
  QString message_;
  Extras extras_ = Extras::None;
  bool nameVisible_ = true;
};
