#include "pendant/apps/pallet/pallet_preview.h"

#include <QPaintEvent>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>
#include <numbers>

#include "pendant/kit/vutils.h"

namespace {

/// Below this a scale draws nothing.
constexpr double kNoScale = 1e-8;
/// The gap between the plate and its labels, in pixels.
constexpr int kLabelGap = 6;

constexpr QColor kPlate(255, 255, 0);
constexpr QColor kBox(0, 255, 0);
constexpr QColor kCurrentBox(255, 0, 0);

QPen pen(const QColor& colour, int width) { return QPen(colour, width, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin); }

}  // namespace

PalletDrawItem::PalletDrawItem(int x, int y, int w, int h, double angle) : x_(x), y_(y), w_(w), h_(h), angle_(angle) {}

// Turning by a positive angle goes clockwise with Y up, as the painter's turn does on the flipped canvas.
double PalletDrawItem::getRotateX(int px, int py) const {
  const double a = angle_ * std::numbers::pi / 180;
  return x_ + (px - x_) * std::cos(a) + (py - y_) * std::sin(a);
}

double PalletDrawItem::getRotateY(int px, int py) const {
  const double a = angle_ * std::numbers::pi / 180;
  return y_ + (py - y_) * std::cos(a) - (px - x_) * std::sin(a);
}

void PalletDrawItem::getRealRectPoint(QPointF& p1, QPointF& p2, QPointF& p3, QPointF& p4) const {
  const int halfW = w_ / 2, halfH = h_ / 2;
  const auto turned = [this](int px, int py) { return QPointF(getRotateX(px, py), getRotateY(px, py)); };
  p1 = turned(x_ - halfW, y_ + halfH);
  p2 = turned(x_ + halfW, y_ + halfH);
  p3 = turned(x_ + halfW, y_ - halfH);
  p4 = turned(x_ - halfW, y_ - halfH);
}

QRect PalletDrawItem::getScaledRect(double s) const {
  const double w = w_ * s, h = h_ * s;
  return {int(x_ * s - w / 2), int(y_ * s - h / 2), int(w), int(h)};
}

bool PalletDrawItem::isOutSide(int left, int top, int width, int height) const {
  std::array<QPointF, 4> corners;
  getRealRectPoint(corners[0], corners[1], corners[2], corners[3]);
  return std::ranges::any_of(corners, [&](const QPointF& p) {
    return p.x() < left || p.x() > left + width || p.y() < top || p.y() > top + height;
  });
}

PalletPreView::PalletPreView(QWidget* parent) : QWidget(parent) {}

PalletPreView::~PalletPreView() { qDeleteAll(items_); }

void PalletPreView::setPlateSize(int width, int height) {
  plateWidth_ = width;
  plateHeight_ = height;
  originX_ = originY_ = 0;
  update();
}

void PalletPreView::setCurrentIndex(int index) {
  currentIndex_ = index;
  update();
}

void PalletPreView::addDrawItem(int x, int y, int w, int h, double angle) {
  items_.append(new PalletDrawItem(x, y, w, h, angle));
  update();
}

void PalletPreView::insertItem(int index, int x, int y, int w, int h, double angle) {
  items_.insert(std::clamp(index, 0, int(items_.size())), new PalletDrawItem(x, y, w, h, angle));
  update();
}

void PalletPreView::removeItem(int index) {
  if (index < 0 || index >= items_.size()) return;
  delete items_.takeAt(index);
  update();
}

void PalletPreView::clearItems() {
  qDeleteAll(items_);
  items_.clear();
  currentIndex_ = -1;
  update();
}

QRectF PalletPreView::overviewRect() const {
  double left = std::min(0, plateWidth_), right = std::max(0, plateWidth_);
  double bottom = std::min(0, plateHeight_), top = std::max(0, plateHeight_);
  for (const PalletDrawItem* item : items_) {
    std::array<QPointF, 4> corners;
    item->getRealRectPoint(corners[0], corners[1], corners[2], corners[3]);
    for (const QPointF& p : corners) {
      left = std::min(left, p.x()), right = std::max(right, p.x());
      bottom = std::min(bottom, p.y()), top = std::max(top, p.y());
    }
  }
  return {left, bottom, right - left, top - bottom};
}

double PalletPreView::adjustScale() {
  if (plateWidth_ == 0 || plateHeight_ == 0 || width() == 0 || height() == 0) return 0;
  const QRectF r = overviewRect();
  const double scale = std::min(width() / r.width(), height() / r.height());
  originX_ = int((width() - r.width() * scale) / 2 - r.x() * scale);
  originY_ = int((height() - r.height() * scale) / 2 - r.y() * scale);
  overview_ = r;
  return scale;
}

QRect PalletPreView::convertToCanvas(const QRect& r) const {
  const int last = height() - 1;
  return QRect(QPoint(r.left(), last - r.bottom()), QPoint(r.right(), last - r.top()));
}

QRect PalletPreView::getStringSize(const QString& text, const QFont& font) {
  return QFontMetrics(font).boundingRect(text);
}

void PalletPreView::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  QFont font = this->font();
  font.setFamily("freesans_10_50");
  font.setPointSize(10);
  font.setItalic(true);
  painter.setFont(font);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(QPen(Qt::white, 2));
  painter.setBrush(Qt::white);
  painter.drawRect(rect());

  const double scale = adjustScale();
  if (std::abs(scale) < kNoScale) return;
  // What the drawing holds, in the view's coordinates, for a check that every box stands on the plate.
  const QRect plate = drawPlate(painter, scale);
  setProperty("drawnCanvas", plate);
  QList<QRect> boxes;
  for (int index = 0; index < items_.size(); ++index) boxes << drawItem(painter, scale, *items_[index], index);
  setProperty("drawnItems", QVariantList(boxes.begin(), boxes.end()));
  // Last, so that a box on a corner of the plate, as at the origin, does not cover them.
  setProperty("drawnLabels", drawPlateLabels(painter, plate, boxes));
}

QRect PalletPreView::drawPlate(QPainter& painter, double scale) {
  painter.setPen(pen(Qt::black, 2));
  painter.setBrush(kPlate);
  const QPoint origin(originX_, originY_);
  const QRect plate =
      convertToCanvas(QRect(origin, origin + QPoint(int(plateWidth_ * scale) - 1, int(plateHeight_ * scale) - 1)));
  painter.drawRect(plate);
  return plate;
}

QVariantList PalletPreView::drawPlateLabels(QPainter& painter, const QRect& plate, const QList<QRect>& boxes) {
  painter.setPen(pen(Qt::black, 5));
  QVariantList drawn;
  // `place` gives the base line from the text's size; a label on a box moves outwards, away from the plate, until it
  // stands clear of the boxes, unless that takes it out of the view.
  const auto label = [&](const QString& text, int outwards, auto place) {
    const QRect size = getStringSize(text, painter.font());
    QPoint baseline = place(size.width(), size.height());
    for (QPoint tried = baseline;;) {
      const QRect at = size.translated(tried);
      if (!rect().contains(at)) break;
      baseline = tried;
      const auto under = std::ranges::find_if(boxes, [&](const QRect& box) { return box.intersects(at); });
      if (under == boxes.end()) break;
      tried.rx() +=
          outwards < 0 ? -(at.right() - under->left() + 1 + kLabelGap) : under->right() - at.left() + 1 + kLabelGap;
    }
    painter.drawText(baseline, text);
    drawn << size.translated(baseline);
  };
  label("(0,0)", -1, [&](int tw, int th) { return QPoint(plate.left() - (tw - 1) - kLabelGap, plate.bottom() - th); });
  label("Y", -1, [&](int tw, int th) {
    return QPoint(plate.left() - (tw - 1) - kLabelGap, plate.top() + (th - 1) + kLabelGap);
  });
  label("X", 1, [&](int tw, int th) { return QPoint(plate.right() + (tw - 1) + kLabelGap, plate.bottom() - th); });
  return drawn;
}

QRect PalletPreView::drawItem(QPainter& painter, double scale, const PalletDrawItem& item, int index) {
  painter.resetTransform();
  const QRect box = convertToCanvas(item.getScaledRect(scale).translated(originX_, originY_));
  const int bw = box.width(), bh = box.height();
  painter.setPen(pen(Qt::black, 2));
  painter.setBrush(index == currentIndex_ ? kCurrentBox : kBox);
  painter.translate((box.left() + box.right()) / 2, (box.top() + box.bottom()) / 2);
  painter.rotate(item.getAngle());
  painter.drawRect(-(bw / 2), -(bh / 2), bw, bh);
  const QRect drawn = painter.transform().mapRect(QRect(-(bw / 2), -(bh / 2), bw, bh));

  // The bar lies a third of the box above its centre: it shows which way the box is turned.
  painter.setBrush(kCurrentBox);
  const int barTop = -(bh / 3);
  painter.drawRect(-(bw / 3), barTop, (2 * bw) / 3, 5);  // Five pixels: its bottom is its top + 4.

  const QString number = QString::number(index + 1);
  const QRect size = getStringSize(number, painter.font());
  painter.setPen(pen(Qt::black, 5));
  painter.drawText(QPoint(-(size.width() / 2), size.height() / 2), number);
  painter.resetTransform();
  return drawn;
}

PalletPreViewDialog::PalletPreViewDialog(QWidget* parent) : QDialog(parent), view_(new PalletPreView(this)) {
  setWindowFlags(Qt::Dialog | Qt::WindowTitleHint);
  setWindowTitle(tr("Pre view"));
  auto* column = new QVBoxLayout(this);
  column->addWidget(view_, 1);
  QPushButton* ok = VUtils::createButton(tr("OK"));
  ok->setFocusPolicy(Qt::NoFocus);
  column->addWidget(ok);
  connect(ok, &QPushButton::clicked, this, &QDialog::accept);
}

PalletPreViewDialog::~PalletPreViewDialog() = default;

void PalletPreViewDialog::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  if (!page_) return;
  // The frame is known only now; the platform may add none.
  const QRect outer = frameGeometry(), inner = geometry();
  const QMargins frame(inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
                       outer.bottom() - inner.bottom());
  setFixedSize(page_->size().shrunkBy(frame));
  move(page_->mapToGlobal(QPoint()));
}

void PalletPreViewDialog::setPlateSize(int width, int height) { view_->setPlateSize(width, height); }

void PalletPreViewDialog::addDrawItem(int x, int y, int w, int h, double angle) {
  view_->addDrawItem(x, y, w, h, angle);
}

void PalletPreViewDialog::insertItem(int index, int x, int y, int w, int h, double angle) {
  view_->insertItem(index, x, y, w, h, angle);
}

void PalletPreViewDialog::removeItem(int index) { view_->removeItem(index); }

void PalletPreViewDialog::clearItems() { view_->clearItems(); }
