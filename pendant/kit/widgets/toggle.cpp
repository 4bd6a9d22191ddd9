#include "pendant/kit/widgets/toggle.h"

#include <QPainter>

#include "pendant/kit/look.h"

namespace {

constexpr QSizeF kTrackSize(46, 24);
constexpr double kThumbRadius = 9;
constexpr int kSlideMs = 120;

}  // namespace

QtMaterialToggle::QtMaterialToggle(QWidget* parent) : QAbstractButton(parent), slide_(this) {
  setCheckable(true);
  setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
  slide_.setDuration(kSlideMs);
  connect(&slide_, &QVariantAnimation::valueChanged, this, [this] { update(); });
  connect(this, &QAbstractButton::clicked, this, [this](bool on) {
    slide_.stop();
    slide_.setStartValue(on ? 0.0 : 1.0);
    slide_.setEndValue(on ? 1.0 : 0.0);
    slide_.start();
  });
  connect(&slide_, &QVariantAnimation::finished, this, [this] { update(); });
}

QSize QtMaterialToggle::sizeHint() const { return {int(kTrackSize.width()) + 10, Look::kFieldHeight}; }

void QtMaterialToggle::paintEvent(QPaintEvent*) {
  const double rest = isChecked() ? 1 : 0;
  const double travel = slide_.state() == QAbstractAnimation::Running ? slide_.currentValue().toDouble() : rest;
  const QRectF track(QPointF(0, (height() - kTrackSize.height()) / 2), kTrackSize);
  const double radius = track.height() / 2;

  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(Qt::NoPen);
  QColor trackColor(isChecked() ? Look::kAccent : Look::kSeparator);
  if (!isEnabled()) trackColor.setAlphaF(0.35);
  painter.setBrush(trackColor);
  painter.drawRoundedRect(track, radius, radius);
  painter.setBrush(Qt::white);
  painter.drawEllipse(QPointF(radius + travel * (track.width() - track.height()), track.center().y()), kThumbRadius,
                      kThumbRadius);
}
