#include "pendant/kit/widgets/row_label.h"

#include <QPainter>
#include <QStyle>

namespace {

constexpr int kUnbounded = 10'000;
const QChar kWordJoiner(0x2060);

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

QString UIRowLabel::shown() const { return QString(text()).replace('/', QString('/') + kWordJoiner); }

QRect UIRowLabel::needed(int room) const {
  return fontMetrics().boundingRect(QRect(0, 0, room, kUnbounded), Qt::AlignLeft | Qt::TextWordWrap, shown());
}

void UIRowLabel::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  const QRect room = contentsRect().adjusted(margin(), margin(), -margin(), -margin());
  style()->drawItemText(&painter, room, int(alignment()) | Qt::TextWordWrap, palette(), isEnabled(), shown(),
                        foregroundRole());
}

bool UIRowLabel::fitsIn(int width) const {
  const QRect text = needed(width - padding());
  return text.width() <= width - padding() && text.height() <= contentsRect().height() - 2 * margin();
}
