#include "pendant/setup/robot/busy_overlay.h"

#include <QPainter>

#include "pendant/kit/look.h"

namespace {

constexpr int kDiameter = 64;
constexpr int kRingWidth = 6;
constexpr int kFullTurn = 360 * 16;  ///< In Qt's unit of arcs.

}  // namespace

void BusyOverlay::setProgress(double progress) {
  progress_ = progress;
  update();
}

void BusyOverlay::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), QColor(0xdd, 0xdd, 0xdd, 170));

  QRect ring(0, 0, kDiameter, kDiameter);
  ring.moveCenter(rect().center());
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(QPen(Qt::white, kRingWidth));
  painter.drawEllipse(ring);
  painter.setPen(QPen(QColor(Look::kAccent), kRingWidth, Qt::SolidLine, Qt::RoundCap));
  painter.drawArc(ring, kFullTurn / 4, -int(progress_ * kFullTurn));
}
