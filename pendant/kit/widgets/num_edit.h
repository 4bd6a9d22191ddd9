// The line edit for numbers.
#pragma once

#include <QLineEdit>
#include <cmath>
#include <concepts>
#include <limits>

/// Shows value x ratio and divides by the ratio when it is read. It holds one kind of number: a decimal, unless it is
/// told to hold whole numbers of an int or of 64 bits, or decimals that give a whole number by cutting off their
/// fraction. A text typed into it that is no such number is refused at the end of the edit: the edit says "illegal
/// data format" and shows the value it held before. Until then, and before any command of its page runs, its readers
/// take that value, never a text that is no number.
class UINumEdit : public QLineEdit {
  Q_OBJECT
  Q_PROPERTY(double ratio READ ratio WRITE setRatio)

 public:
  /// What a text must be to be taken. `Cut` takes any finite decimal, as `Decimal` does; read as a whole number, it
  /// loses its fraction toward zero (-3.9 gives -3) and stops at the limits of the number it is read into.
  enum class Kind { Decimal, Whole, Long, Cut };

  explicit UINumEdit(QWidget* parent = nullptr, char format = 'f');

  double ratio() const { return ratio_; }
  void setRatio(double ratio) { ratio_ = ratio; }
  /// The base in which integers are shown and read.
  int numberBase() const { return base_; }
  void setNumberBase(int base) { base_ = base; }
  /// 'd' shows up to six decimals, any other letter up to three.
  void setFormat(char format) { format_ = format; }
  /// Shows a decimal with all three of its decimals, trailing zeros too, as poses are shown.
  void showThreeDecimals() { threeDecimals_ = true; }
  /// Limits what can be typed. Values that are set are not checked.
  void setRange(double bottom, double top, int decimals);

  /// What a typed text must be to be taken; a decimal to begin with. In a base other than 10 a decimal is read as a
  /// whole number of 64 bits.
  void holdNumbers(Kind kind) { kind_ = kind; }

  void setValue(int value) { setValue(qint64{value}); }
  void setValue(qint64 value);
  void setValue(double value);
  /// Empties the edit and what it held: its readers take 0 until a number is set or typed. (QLineEdit::clear(), as the
  /// keyboard's Delete key calls it, empties only the text, and the end of the edit gives the held value back.)
  void clear();
  /// The value shown; the value held before for a text that an int cannot hold or that is no whole number. An edit that
  /// holds `Cut` numbers cuts the fraction of the value shown.
  int intValue() const;
  qint64 longValue() const;
  double doubleValue() const;

  /// Takes what was typed when it is a number of the edit's kind; otherwise refuses it as the end of an edit does and
  /// answers false.
  bool acceptInput();
  /// Whether the text is a number of that kind: an int of the base, a 64-bit integer of the base, or a finite decimal.
  static bool holdsNumber(const QString& text, Kind kind, int base = 10);
  /// The whole number that a text of kind `Cut` gives: its value with the fraction cut off toward zero, within the
  /// limits of Int; 0 for a text that is no number.
  template <std::integral Int = qint64>
  static Int cut(const QString& text) {
    return cut<Int>(text.trimmed().toDouble());
  }
  template <std::integral Int = qint64>
  static Int cut(double value) {
    using Limits = std::numeric_limits<Int>;
    value = std::trunc(value);
    if (std::isnan(value)) return 0;
    if (value <= double(Limits::lowest())) return Limits::lowest();
    return value >= double(Limits::max()) ? Limits::max() : Int(value);
  }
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
  /// What an edit of `Cut` numbers holds, divided by the ratio, before its fraction is cut off.
  double uncut() const;

  double ratio_ = 1.0;
  int base_ = 10;
  char format_;
  Kind kind_ = Kind::Decimal;
  bool threeDecimals_ = false;
  QString kept_;  ///< The last text that was set or taken.
};
