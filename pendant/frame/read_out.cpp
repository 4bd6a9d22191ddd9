#include "pendant/frame/read_out.h"

#include <QPainter>
#include <algorithm>

#include "pendant/kit/icons.h"

namespace {

constexpr QSize kIconSize(22, 22);
constexpr int kCentredPadding = 2;
constexpr int kLeftPadding = 6;
/// Narrower letters cannot be read; the text is elided instead.
constexpr double kNarrowest = 0.7;

}  // namespace

ReadOut::ReadOut(const QString& text, QWidget* parent) : UILabelClickable(text, parent) {
  setTextFormat(Qt::PlainText);
  setAlignment(Qt::AlignCenter);
  setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
}

void ReadOut::setColors(Colors colors) {
  if (std::exchange(colors_, colors) != colors) update();
}

void ReadOut::setIconPath(const QString& path) {
  if (std::exchange(iconPath_, path) != path) setPicture(UIGlobal::createPixmap(path, UIGlobal::kUntinted, kIconSize));
}

void ReadOut::setPicture(const QPixmap& picture) {
  picture_ = picture;
  update();
}

void ReadOut::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), QColor(colors_.ground));
  if (!picture_.isNull()) {
    QRect area(QPoint(), picture_.size().scaled(picture_.size().boundedTo(size()), Qt::KeepAspectRatio));
    area.moveCenter(rect().center());
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawPixmap(area, picture_);
  }
  if (text().isEmpty()) return;

  const int padding = alignment() & Qt::AlignLeft ? kLeftPadding : kCentredPadding;
  const double room = width() - 2 * padding;
  const double scale = std::clamp(room / (fontMetrics().horizontalAdvance(text()) + 1), kNarrowest, 1.0);
  const QRect area(0, 0, qRound(room / scale), height());
  painter.translate(padding, 0);
  painter.scale(scale, 1);
  painter.setPen(QColor(colors_.text));
  painter.drawText(area, alignment(), fontMetrics().elidedText(text(), Qt::ElideRight, area.width()));
}
