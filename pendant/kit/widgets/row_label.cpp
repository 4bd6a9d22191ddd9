#include "pendant/kit/widgets/row_label.h"

#include <QAbstractTextDocumentLayout>
#include <QPainter>
#include <QStyle>
#include <QTextDocument>
#include <cmath>

#include "pendant/kit/vutils.h"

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

void UIRowLabel::layOut(QTextDocument& document, int room) const {
  document.setDefaultFont(font());
  document.setDocumentMargin(0);
  QTextOption option(alignment() & Qt::AlignHorizontal_Mask);
  option.setWrapMode(QTextOption::WordWrap);
  document.setDefaultTextOption(option);
  document.setHtml(text());
  document.setTextWidth(room);
}

QRect UIRowLabel::needed(int room) const {
  if (VUtils::isRichText(*this)) {
    QTextDocument document;
    layOut(document, room);
    const auto width = int(std::ceil(std::min(document.idealWidth(), double(room))));
    return {0, 0, width, int(std::ceil(document.size().height()))};
  }
  return fontMetrics().boundingRect(QRect(0, 0, room, kUnbounded), Qt::AlignLeft | Qt::TextWordWrap, shown());
}

void UIRowLabel::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  const QRect room = contentsRect().adjusted(margin(), margin(), -margin(), -margin());
  if (!VUtils::isRichText(*this)) {
    style()->drawItemText(&painter, room, int(alignment()) | Qt::TextWordWrap, palette(), isEnabled(), shown(),
                          foregroundRole());
    return;
  }
  QTextDocument document;
  layOut(document, room.width());
  const int height = int(std::ceil(document.size().height()));
  const int top = alignment() & Qt::AlignTop      ? room.top()
                  : alignment() & Qt::AlignBottom ? room.bottom() + 1 - height
                                                  : room.top() + (room.height() - height) / 2;
  QAbstractTextDocumentLayout::PaintContext context;
  context.palette = palette();
  context.palette.setColor(QPalette::Text,
                           palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, foregroundRole()));
  painter.translate(room.left(), top);
  document.documentLayout()->draw(&painter, context);
}

bool UIRowLabel::fitsIn(int width) const {
  const QRect text = needed(width - padding());
  return text.width() <= width - padding() && text.height() <= contentsRect().height() - 2 * margin();
}
