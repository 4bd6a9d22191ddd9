#include "pendant/kit/icons.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QRegularExpression>
#include <QTextDocumentFragment>

namespace UIGlobal {
namespace {

QPixmap render(QImageReader&& reader, QSize size) {
  if (size.isValid()) reader.setScaledSize(reader.size().scaled(size, Qt::KeepAspectRatio));
  return QPixmap::fromImageReader(&reader);
}

}  // namespace

QByteArray drawing(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return {};
  QByteArray content = file.readAll();
  if (!path.endsWith(".svg", Qt::CaseInsensitive) || !content.contains("<text")) return content;
  // The words between a text element's tags, without the markup of its spans.
  static const QRegularExpression kText("(<text[^>]*>)([^<]*)(</text>)");
  QString svg = QString::fromUtf8(content);
  QString translated;
  qsizetype done = 0;
  for (auto match = kText.globalMatch(svg); match.hasNext();) {
    const QRegularExpressionMatch text = match.next();
    const QString words = QTextDocumentFragment::fromHtml(text.captured(2)).toPlainText();
    const QString shown = QCoreApplication::translate("Drawing", words.toUtf8());
    translated +=
        svg.mid(done, text.capturedStart(2) - done) + (shown == words ? text.captured(2) : shown.toHtmlEscaped());
    done = text.capturedEnd(2);
  }
  return (translated + svg.mid(done)).toUtf8();
}

QPixmap createPixmap(const QString& path, int rgb, QSize size) {
  if (rgb == kUntinted) {
    QByteArray content = drawing(path);
    QBuffer buffer(&content);
    return render(QImageReader(&buffer, QFileInfo(path).suffix().toLatin1()), size);
  }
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
