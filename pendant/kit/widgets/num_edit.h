// The line edit for numbers.
#pragma once

#include <QLineEdit>

/// Shows value x ratio and divides by the ratio when it is read. It holds one kind of number: a decimal, unless it is
/// told to hold whole numbers of an int or of 64 bits. A text typed into it that is no such number is refused at the
/// end of the edit: the edit says "illegal data format" and shows the value it held before. Until then, and before any
/// command of its page runs, its readers take that value, never a text that is no number.
class UINumEdit : public QLineEdit {
  Q_OBJECT
  Q_PROPERTY(double ratio READ ratio WRITE setRatio)

 public:
  /// What a text must be to be taken.
  enum class Kind { Decimal, Whole, Long };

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

  /// What a typed text must be to be taken; a decimal to begin with. In a base other than 10 a decimal is read as a
  /// whole number of 64 bits.
  void holdNumbers(Kind kind) { kind_ = kind; }

  void setValue(int value) { setValue(qint64{value}); }
  void setValue(qint64 value);
  void setValue(double value);
  /// The value shown; the value held before for a text that an int cannot hold or that is no whole number.
  int intValue() const;
  qint64 longValue() const;
  double doubleValue() const;

  /// Takes what was typed when it is a number of the edit's kind; otherwise refuses it as the end of an edit does and
  /// answers false.
  bool acceptInput();
  /// Whether the text is a number of that kind: an int of the base, a 64-bit integer of the base, or a finite decimal.
  static bool holdsNumber(const QString& text, Kind kind, int base = 10);
  /// Says that a typed text was refused for not being a number.
  static void warnIllegal();

  QSize sizeHint() const override { return {100, QLineEdit::sizeHint().height()}; }

 protected:
  void focusInEvent(QFocusEvent* event) override;
  void mousePressEvent(QMouseEvent*) override { selectAll(); }

 private:
  void showNumber(const QString& text);
  /// The text, or the one held before when the text is no number of the kind.
  QString readable(Kind kind) const;

  double ratio_ = 1.0;
  int base_ = 10;
  char format_;
  Kind kind_ = Kind::Decimal;
  QString kept_;  ///< The last text that was set or taken.
};
