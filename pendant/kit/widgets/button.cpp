#include "pendant/kit/widgets/button.h"

#include <QStyleOptionButton>
#include <QStylePainter>
#include <algorithm>

namespace {

constexpr int kMinimumWidth = 60;
constexpr int kPadding = 12;      // On either side of a text that has its way.
constexpr int kTightPadding = 4;  // On either side of one that must fit.
constexpr int kTextMargin = 10;   // On either side of a text whose width the button asks for, so it stands clear.
constexpr int kSmallestOneLinePixels = 13;
constexpr int kSmallestPixels = 10;

int widthOf(const QString& text, const QFont& font) {
  return QFontMetrics(font).size(Qt::TextShowMnemonic, text).width();
}

/// Breaks the text at the blank nearest to its middle.
QString onTwoLines(QString text) {
  const int middle = text.size() / 2;
  const int before = text.lastIndexOf(' ', middle);
  const int after = text.indexOf(' ', middle);
  const int blank = before < 0 || (after >= 0 && after - middle < middle - before) ? after : before;
  if (blank >= 0 && !text.contains('\n')) text[blank] = '\n';
  return text;
}

void shrinkToFit(QFont& font, const QString& text, int room, int smallestPixels) {
  for (int pixels = QFontInfo(font).pixelSize(); pixels > smallestPixels && widthOf(text, font) > room;) {
    font.setPixelSize(--pixels);
  }
}

}  // namespace

void UIButton::setLeastSize(QSize size) {
  leastSize_ = size;
  updateGeometry();
}

int UIButton::wholeTextWidth() const {
  const int iconWidth = icon().isNull() ? 0 : iconSize().width() + kTightPadding;
  return iconWidth + widthOf(text(), font()) + 2 * kTextMargin;
}

QSize UIButton::sizeHint() const {
  if (leastSize_.isValid()) return {std::max(leastSize_.width(), wholeTextWidth()), leastSize_.height()};
  const QSize plain = QPushButton::sizeHint();
  return {std::max(plain.width() + 2 * kPadding, kMinimumWidth), plain.height()};
}

QSize UIButton::minimumSizeHint() const { return QPushButton::sizeHint(); }

QFont UIButton::fittedFont(QStyleOptionButton& option) const {
  const int iconWidth = option.icon.isNull() ? 0 : option.iconSize.width() + kTightPadding;
  const int room = width() - iconWidth - 2 * kTightPadding;

  // A text that would stand almost against the edges is set a pixel smaller where that gives it its margins.
  QFont fitted = font();
  const int comfortable = width() - iconWidth - 2 * kTextMargin;
  if (widthOf(option.text, fitted) > comfortable) {
    QFont smaller = fitted;
    smaller.setPixelSize(QFontInfo(fitted).pixelSize() - 1);
    if (widthOf(option.text, smaller) <= comfortable) return smaller;
  }
  shrinkToFit(fitted, option.text, room, kSmallestOneLinePixels);
  if (widthOf(option.text, fitted) > room) {
    if (height() > 2 * QFontMetrics(fitted).height()) option.text = onTwoLines(option.text);
    shrinkToFit(fitted, option.text, room, kSmallestPixels);
  }
  return fitted;
}

bool UIButton::showsWholeText() const {
  QStyleOptionButton option;
  initStyleOption(&option);
  const QFont fitted = fittedFont(option);
  const int iconWidth = option.icon.isNull() ? 0 : option.iconSize.width() + kTightPadding;
  const QSize needed = QFontMetrics(fitted).size(Qt::TextShowMnemonic, option.text);
  return needed.width() <= width() - iconWidth && needed.height() <= height();
}

void UIButton::paintEvent(QPaintEvent*) {
  QStyleOptionButton option;
  initStyleOption(&option);
  const QFont fitted = fittedFont(option);
  option.fontMetrics = QFontMetrics(fitted);

  QStylePainter painter(this);
  painter.setFont(fitted);
  painter.drawControl(QStyle::CE_PushButton, option);
}
