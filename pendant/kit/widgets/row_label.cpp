#include "pendant/kit/widgets/row_label.h"

namespace {

constexpr int kUnbounded = 10'000;

}  // namespace

UIRowLabel::UIRowLabel(const QString& text, int height, QWidget* parent) : QLabel(text, parent) {
  setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  setWordWrap(true);
  setFixedHeight(height);
}

QSize UIRowLabel::sizeHint() const { return {needed(kUnbounded).width() + padding(), height()}; }

QSize UIRowLabel::minimumSizeHint() const {
  int low = padding() + 1;
  int high = sizeHint().width();
  if (!fitsIn(high)) return {high, height()};
  while (low < high) {
    const int middle = (low + high) / 2;
    if (fitsIn(middle)) {
      high = middle;
    } else {
      low = middle + 1;
    }
  }
  return {high, height()};
}

int UIRowLabel::padding() const { return contentsMargins().left() + contentsMargins().right() + 2 * margin(); }

QRect UIRowLabel::needed(int room) const {
  return fontMetrics().boundingRect(QRect(0, 0, room, kUnbounded), Qt::AlignLeft | Qt::TextWordWrap, text());
}

bool UIRowLabel::fitsIn(int width) const {
  const QRect text = needed(width - padding());
  return text.width() <= width - padding() && text.height() <= contentsRect().height() - 2 * margin();
}
