#include "pendant/kit/icons.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QRegularExpression>
#include <QTextDocumentFragment>
#include <optional>

namespace UIGlobal {
namespace {

QPixmap render(QImageReader&& reader, QSize size) {
  if (size.isValid()) reader.setScaledSize(reader.size().scaled(size, Qt::KeepAspectRatio));
  return QPixmap::fromImageReader(&reader);
}

/// The drawing as Latin-1 bytes, with every character beyond Latin-1 written as a character reference, which XML reads
/// back as the character itself; a plain conversion would turn Chinese words into question marks.
QByteArray latin1(const QString& drawing) {
  QByteArray bytes;
  bytes.reserve(drawing.size());
  for (const char32_t character : drawing.toUcs4()) {
    if (character < 0x100) {
      bytes += char(character);
    } else {
      bytes += "&#x" + QByteArray::number(uint(character), 16) + ';';
    }
  }
  return bytes;
}

QPixmap renderText(const QString& drawing, QSize size) {
  QByteArray bytes = latin1(drawing);
  QBuffer buffer(&bytes);
  return render(QImageReader(&buffer), size);
}

std::optional<QString> readText(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
  return QString::fromUtf8(file.readAll());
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
  std::optional<QString> drawing = readText(path);
  return drawing ? renderText(drawing->replace(before, after), size) : QPixmap();
}

QIcon createIcon(const QString& path, int rgb) { return createPixmap(path, rgb); }

QIcon createIcon(const QString& path, const QColor& color) { return createPixmap(path, color); }

}  // namespace UIGlobal
