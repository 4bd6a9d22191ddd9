#include "pendant/kit/icons.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>

namespace UIGlobal {
namespace {

QPixmap render(QImageReader&& reader, QSize size) {
  if (size.isValid()) reader.setScaledSize(reader.size().scaled(size, Qt::KeepAspectRatio));
  return QPixmap::fromImageReader(&reader);
}

}  // namespace

QPixmap createPixmap(const QString& path, int rgb, QSize size) {
  if (rgb == kUntinted) return render(QImageReader(path), size);
  return createPixmap(path, "<path", QString::asprintf("<path fill=\"#%06x\"", rgb), size);
}

QPixmap createPixmap(const QString& path, const QColor& color, QSize size) {
  return createPixmap(path, int(color.rgb() & RGB_MASK), size);
}

QPixmap createPixmap(const QString& path, const QString& before, const QString& after, QSize size) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return {};
  QByteArray drawing = QString::fromUtf8(file.readAll()).replace(before, after).toLatin1();
  QBuffer buffer(&drawing);
  return render(QImageReader(&buffer), size);
}

QIcon createIcon(const QString& path, int rgb) { return createPixmap(path, rgb); }

QIcon createIcon(const QString& path, const QColor& color) { return createPixmap(path, color); }

}  // namespace UIGlobal
