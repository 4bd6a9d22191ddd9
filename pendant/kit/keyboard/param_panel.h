// The keyboard's second page, which the program editor supplies: the kit knows nothing of instruction parameters.
#pragma once

#include <QWidget>

/// Shown in place of the keys while a parameter field has the focus. Installed with UIKeyboard::setParamInputView().
class UIParamPanel : public QWidget {
  Q_OBJECT

 public:
  using QWidget::QWidget;

  /// Takes `field` as the one being edited; false when it is no parameter field.
  virtual bool bindField(QWidget* field) = 0;
  /// Whether the bound field holds a text, so that the operator may switch to the letter keys.
  virtual bool fieldTakesText() const = 0;
  /// Why the bound field's value is out of range; empty while it is in range.
  virtual QString rangeMessage() const = 0;
  /// Acts on a key of the pad ("0" to "9", ".", "+/-" or "del") that a real keyboard typed into the bound field, as a
  /// tap on it does. False when the field takes that keyboard's keys as they come.
  virtual bool typeKey(const QString& key) = 0;

 signals:
  /// A key of UINumpad, or "hide".
  void keyClicked(const QString& key);
};
