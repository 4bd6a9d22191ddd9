// The numeric keypad of the parameter input panel.
#pragma once

#include <QWidget>

class UINumpad : public QWidget {
  Q_OBJECT

 public:
  /// What may be typed. The enter key always works.
  enum Type { Disabled, Integer, Unsigned, Real };

  explicit UINumpad(QWidget* parent = nullptr);

  void setType(Type type);

 signals:
  /// "0" to "9", ".", "+/-", "Delete", "del" or "enter".
  void keyClicked(const QString& key);
};
