#include "pendant/kit/widgets/progress.h"

#include <QPainter>

#include "pendant/kit/look.h"

QtMaterialProgress::QtMaterialProgress(QWidget* parent) : QProgressBar(parent) {
  setRange(0, 100);
  setValue(0);
  setFixedHeight(6);
}

void QtMaterialProgress::paintEvent(QPaintEvent*) {
  const double radius = height() / 2.0;
  const double done = maximum() > minimum() ? double(value() - minimum()) / (maximum() - minimum()) : 0;
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(Qt::NoPen);
  painter.setBrush(QColor(0xd6e0ff));
  painter.drawRoundedRect(rect(), radius, radius);
  painter.setBrush(QColor(Look::kAccent));
  painter.drawRoundedRect(QRectF(0, 0, done * width(), height()), radius, radius);
}
