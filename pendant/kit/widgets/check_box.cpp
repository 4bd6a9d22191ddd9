#include "pendant/kit/widgets/check_box.h"

#include <QPainter>

#include "pendant/kit/look.h"

namespace {

constexpr int kBoxSize = 20;
constexpr int kTextStart = kBoxSize + 10;

}  // namespace

QtMaterialCheckBox::QtMaterialCheckBox(QWidget* parent) : QCheckBox(parent) {}

QSize QtMaterialCheckBox::sizeHint() const {
  return {kTextStart + fontMetrics().horizontalAdvance(text()) + 4, Look::kFieldHeight};
}

void QtMaterialCheckBox::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(QColor(isEnabled() ? 0x000000 : 0x808086));
  painter.drawText(rect().adjusted(kTextStart, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter, text());

  const QColor boxColor(!isEnabled() ? 0xb8b8bd : isChecked() ? Look::kAccent : 0x5f6368);
  painter.translate(1, (height() - kBoxSize) / 2);
  painter.setPen(QPen(boxColor, 2));
  painter.setBrush(isChecked() ? boxColor : QColor(Qt::white));
  painter.drawRoundedRect(1, 1, kBoxSize - 2, kBoxSize - 2, 2, 2);
  if (!isChecked()) return;
  painter.setPen(QPen(Qt::white, 2.2));
  painter.drawPolyline(QPolygonF({{5, 10.5}, {8.5, 14}, {15, 6.5}}));
}
