// The line edit for numbers.
#pragma once

#include <QLineEdit>

/// Shows value x ratio and divides by the ratio when it is read. A text that is no number reads as 0.
class UINumEdit : public QLineEdit {
  Q_OBJECT
  Q_PROPERTY(double ratio READ ratio WRITE setRatio)

 public:
  explicit UINumEdit(QWidget* parent = nullptr, char format = 'f');

  double ratio() const { return ratio_; }
  void setRatio(double ratio) { ratio_ = ratio; }
  /// The base in which integers are shown and read.
  int numberBase() const { return base_; }
  void setNumberBase(int base) { base_ = base; }
  /// 'd' shows up to six decimals, any other letter up to three.
  void setFormat(char format) { format_ = format; }
  /// Limits what can be typed. Values that are set are not checked.
  void setRange(double bottom, double top, int decimals);

  void setValue(int value) { setValue(qint64{value}); }
  void setValue(qint64 value);
  void setValue(double value);
  /// 0 also for a number that an int cannot hold.
  int intValue() const;
  qint64 longValue() const;
  double doubleValue() const;

  QSize sizeHint() const override { return {100, QLineEdit::sizeHint().height()}; }

 protected:
  void mousePressEvent(QMouseEvent*) override { selectAll(); }

 private:
  double ratio_ = 1.0;
  int base_ = 10;
  char format_;
};
