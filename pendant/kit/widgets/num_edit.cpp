#include "pendant/kit/widgets/num_edit.h"

#include <QDoubleValidator>
#include <cmath>
#include <limits>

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
  setText(QString::number(ratio_ == 1 ? value : truncated(double(value) * ratio_), base_));
}

void UINumEdit::setValue(double value) { setText(VUtils::populateDouble(value * ratio_, format_ == 'd' ? 6 : 3)); }

int UINumEdit::intValue() const {
  const qint64 value = longValue();
  return std::in_range<int>(value) ? int(value) : 0;
}

qint64 UINumEdit::longValue() const {
  const qint64 shown = text().toLongLong(nullptr, base_);
  return ratio_ == 1 ? shown : truncated(double(shown) / ratio_);
}

double UINumEdit::doubleValue() const {
  const double value = text().toDouble() / ratio_;
  return std::isfinite(value) ? value : 0;  // Qt reads "nan" and "inf" as numbers.
}
