#include "pendant/kit/widgets/scroll_area.h"

#include <QEvent>
#include <QLabel>
#include <QTimer>
#include <algorithm>

#include "pendant/kit/vutils.h"

namespace {

/// More than a line of the pendant's largest text.
constexpr int kMostTrim = 40;

}  // namespace

UIScrollArea::UIScrollArea(QWidget* content, QWidget* parent) : QScrollArea(parent) {
  setFrameShape(QFrame::NoFrame);
  setWidgetResizable(true);
  setWidget(content);
  content->installEventFilter(this);
}

bool UIScrollArea::eventFilter(QObject* watched, QEvent* event) {
  // A row shown, hidden or relaid moves the lines below it.
  if (watched == widget() && (event->type() == QEvent::LayoutRequest || event->type() == QEvent::Resize)) {
    scheduleCheck();
  }
  return QScrollArea::eventFilter(watched, event);
}

void UIScrollArea::resizeEvent(QResizeEvent* event) {
  QScrollArea::resizeEvent(event);
  scheduleCheck();
}

void UIScrollArea::scrollContentsBy(int dx, int dy) {
  QScrollArea::scrollContentsBy(dx, dy);
  keepLinesWhole();
}

void UIScrollArea::scheduleCheck() {
  if (std::exchange(checkDue_, true)) return;
  QTimer::singleShot(0, this, [this] {
    checkDue_ = false;
    keepLinesWhole();
  });
}

void UIScrollArea::keepLinesWhole() {
  const std::vector<std::pair<int, int>> lines = linesOfText();
  const auto cuts = [&lines](int edge) {
    return std::ranges::any_of(lines, [edge](const auto& line) { return line.first < edge && edge < line.second; });
  };
  const int full = viewport()->height() + trim_;
  int edge = full;
  while (edge > full - kMostTrim && edge > 0 && cuts(edge)) --edge;
  const int trim = edge > full - kMostTrim && edge > 0 ? full - edge : 0;
  if (trim == trim_) return;
  trim_ = trim;
  setViewportMargins(0, 0, 0, trim);
}

std::vector<std::pair<int, int>> UIScrollArea::linesOfText() const {
  std::vector<std::pair<int, int>> lines;
  if (!widget()) return lines;
  for (const QLabel* label : widget()->findChildren<QLabel*>()) {
    const QString text = VUtils::plainText(*label);
    if (!label->isVisibleTo(widget()) || text.trimmed().isEmpty()) continue;
    const QFontMetrics& metrics = label->fontMetrics();
    const int margin = label->margin();
    const QRect room = label->contentsRect().adjusted(margin, margin, -margin, -margin);
    const int flags = int(label->alignment()) | (label->wordWrap() ? int(Qt::TextWordWrap) : 0);
    const QRect block = metrics.boundingRect(room, flags, text);
    const int top = label->mapTo(viewport(), block.topLeft()).y();
    const int count = std::max(1, qRound(double(block.height()) / metrics.lineSpacing()));
    for (int line = 0; line < count; ++line) {
      // From the top of the tallest letter to the bottom of those that hang below the base line.
      const int letters = top + line * metrics.lineSpacing();
      lines.emplace_back(letters, letters + metrics.height());
    }
  }
  return lines;
}
