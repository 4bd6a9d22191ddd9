#include "pendant/setup/common/picture_view.h"

#include <QPainter>
#include <QStyle>

#include "pendant/kit/icons.h"

PictureView::PictureView(const QString& path, QWidget* parent) : QWidget(parent), path_(path) {
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
  setContentsMargins(2, 4, 2, 4);
}

void PictureView::setPath(const QString& path) {
  if (std::exchange(path_, path) != path) update();
}

void PictureView::paintEvent(QPaintEvent*) {
  if (path_.isEmpty()) return;
  const QPixmap picture = UIGlobal::createPixmap(path_, UIGlobal::kUntinted, contentsRect().size());
  QPainter painter(this);
  style()->drawItemPixmap(&painter, contentsRect(), Qt::AlignCenter, picture);
}
