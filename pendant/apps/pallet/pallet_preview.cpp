#include "pendant/apps/pallet/pallet_preview.h"

#include <QPainter>
#include <QVBoxLayout>

PalletDrawItem::PalletDrawItem(int x, int y, int w, int h, double angle) : x_(x), y_(y), w_(w), h_(h), angle_(angle) {}
double PalletDrawItem::getRotateX(int, int) const { return 0; }
double PalletDrawItem::getRotateY(int, int) const { return 0; }
void PalletDrawItem::getRealRectPoint(QPointF&, QPointF&, QPointF&, QPointF&) const {}
QRect PalletDrawItem::getScaledRect(double) const { return {}; }
bool PalletDrawItem::isOutSide(int, int, int, int) const { return false; }

PalletPreView::PalletPreView(QWidget* parent) : QWidget(parent) {}
PalletPreView::~PalletPreView() { qDeleteAll(items_); }
void PalletPreView::setPlateSize(int, int) {}
void PalletPreView::setCurrentIndex(int) {}
void PalletPreView::addDrawItem(int, int, int, int, double) {}
void PalletPreView::insertItem(int, int, int, int, int, double) {}
void PalletPreView::removeItem(int) {}
void PalletPreView::clearItems() {}
QRectF PalletPreView::overviewRect() const { return {}; }
double PalletPreView::adjustScale() { return 0; }
QRect PalletPreView::convertToCanvas(const QRect& r) const { return r; }
QRect PalletPreView::getStringSize(const QString&, const QFont&) { return {}; }
void PalletPreView::paintEvent(QPaintEvent*) {}
void PalletPreView::drawPlate(QPainter&, double) {}
void PalletPreView::drawItem(QPainter&, double, const PalletDrawItem&, int) {}

PalletPreViewDialog::PalletPreViewDialog(QWidget* parent) : QDialog(parent), view_(new PalletPreView(this)) {}
PalletPreViewDialog::~PalletPreViewDialog() = default;
void PalletPreViewDialog::setPlateSize(int width, int height) { view_->setPlateSize(width, height); }
void PalletPreViewDialog::addDrawItem(int x, int y, int w, int h, double angle) {
  view_->addDrawItem(x, y, w, h, angle);
}
void PalletPreViewDialog::insertItem(int index, int x, int y, int w, int h, double angle) {
  view_->insertItem(index, x, y, w, h, angle);
}
void PalletPreViewDialog::removeItem(int index) { view_->removeItem(index); }
void PalletPreViewDialog::clearItems() { view_->clearItems(); }
