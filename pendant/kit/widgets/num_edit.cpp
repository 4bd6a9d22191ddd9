#include "pendant/kit/widgets/num_edit.h"

#include <QDoubleValidator>
#include <cmath>
#include <limits>

#include "pendant/kit/hooks.h"
#include "pendant/kit/vutils.h"

namespace {

/// Cuts off the fraction, but not the hair by which a product such as 0.29 x 100 falls short of a whole number.
qint64 truncated(double value) {
  constexpr double kLimit = 9e18;
  return std::abs(value) < kLimit ? qint64(value + std::copysign(VUtils::kEpsilon, value)) : 0;
}

}  // namespace

UINumEdit::UINumEdit(QWidget* parent, char format) : QLineEdit(parent), format_(format) {
  setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  setFocusPolicy(Qt::ClickFocus);
  // First, so that whoever else hears of the end of the edit reads a number.
  connect(this, &QLineEdit::editingFinished, this, &UINumEdit::acceptInput);
}

void UINumEdit::setRange(double bottom, double top, int decimals) {
  // The text is read back in the C locale, whatever the operator's language is.
  QLocale plain = QLocale::c();
  plain.setNumberOptions(QLocale::RejectGroupSeparator);
  auto* range = new QDoubleValidator(bottom, top, decimals, this);
  range->setNotation(QDoubleValidator::StandardNotation);
  range->setLocale(plain);
  delete validator();
  setValidator(range);
}

void UINumEdit::setValue(qint64 value) {
  showNumber(QString::number(ratio_ == 1 ? value : truncated(double(value) * ratio_), base_));
}

void UINumEdit::setValue(double value) {
  value *= ratio_;
  showNumber(threeDecimals_ ? VUtils::number(value) : VUtils::populateDouble(value, format_ == 'd' ? 6 : 3));
}

void UINumEdit::clear() { showNumber({}); }

void UINumEdit::showNumber(const QString& text) {
  kept_ = text;
  setText(text);
}

int UINumEdit::intValue() const {
  if (kind_ == Kind::Cut && base_ == 10) return cut<int>(uncut());
  const qint64 shown = readable(Kind::Whole).toLongLong(nullptr, base_);
  const qint64 value = ratio_ == 1 ? shown : truncated(double(shown) / ratio_);
  return std::in_range<int>(value) ? int(value) : 0;
}

qint64 UINumEdit::longValue() const {
  if (kind_ == Kind::Cut && base_ == 10) return cut(uncut());
  const qint64 shown = readable(Kind::Long).toLongLong(nullptr, base_);
  return ratio_ == 1 ? shown : truncated(double(shown) / ratio_);
}

double UINumEdit::doubleValue() const {
  const double value = readable(Kind::Decimal).toDouble() / ratio_;
  return std::isfinite(value) ? value : 0;
}

double UINumEdit::uncut() const {
  const double value = readable(Kind::Cut).toDouble() / ratio_;
  // A quotient such as 0.29 / 0.01 falls a hair short of the whole number that it stands for; the hair is not cut.
  return ratio_ == 1 ? value : value + std::copysign(VUtils::kEpsilon, value);
}

QString UINumEdit::readable(Kind kind) const {
  QString shown = text();
  return holdsNumber(shown, kind, base_) || !holdsNumber(kept_, kind, base_) ? shown : kept_;
}

bool UINumEdit::holdsNumber(const QString& text, Kind kind, int base) {
  bool number = false;
  switch (kind) {
    case Kind::Decimal:
    case Kind::Cut: {
      // Digits of another base are a whole number.
      if (base != 10) return holdsNumber(text, Kind::Long, base);
      const double value = text.toDouble(&number);
      return number && std::isfinite(value);  // Qt reads "nan" and "inf" as numbers.
    }
    case Kind::Whole: text.toInt(&number, base); return number;
    case Kind::Long: text.toLongLong(&number, base); return number;
  }
  return false;
}

bool UINumEdit::acceptInput() {
  if (holdsNumber(text(), kind_, base_) || text() == kept_) {
    kept_ = text();
    return true;
  }
  setText(kept_);
  warnIllegal();
  return false;
}

void UINumEdit::warnIllegal() { Kit::warn(tr("illegal data format")); }

void UINumEdit::focusInEvent(QFocusEvent* event) {
  // What the edit shows when the operator begins is the value that a refused text gives way to.
  if (holdsNumber(text(), kind_, base_)) kept_ = text();
  QLineEdit::focusInEvent(event);
}
