#include "pendant/kit/widgets/line.h"

#include <QPainter>

UILine::UILine(LineType type, QWidget* parent) : QWidget(parent) {
  if (type == Horizontal) {
    setFixedHeight(1);
  } else {
    setFixedWidth(1);
  }
}

void UILine::setColor(int rgb) {
  color_ = rgb;
  update();
}

void UILine::paintEvent(QPaintEvent*) { QPainter(this).fillRect(rect(), QColor(QRgb(color_))); }
