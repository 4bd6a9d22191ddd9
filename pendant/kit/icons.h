// Monochrome SVG icons in a colour of the caller's choice.
#pragma once

#include <QByteArray>
#include <QColor>
#include <QIcon>
#include <QPixmap>
#include <QString>

namespace UIGlobal {

/// The colour value that leaves an icon as it was drawn.
inline constexpr int kUntinted = 0x0FFFFF;

/// The icon with every path filled with `rgb`; null when the file cannot be read. The icon must consist of paths
/// without a fill of their own. A valid `size` scales the drawing, which stays sharp. An untinted SVG drawing shows
/// its texts in the interface's language, as drawing() gives them.
QPixmap createPixmap(const QString& path, int rgb = kUntinted, QSize size = {});
QPixmap createPixmap(const QString& path, const QColor& color, QSize size = {});
/// The SVG text of the drawing with every text that it writes translated in the context "Drawing"; the file's bytes
/// where it is no SVG, empty when it cannot be read.
QByteArray drawing(const QString& path);

/// The icon with every `before` in its SVG text replaced by `after`.
QPixmap createPixmap(const QString& path, const QString& before, const QString& after, QSize size = {});

QIcon createIcon(const QString& path, int rgb = kUntinted);
QIcon createIcon(const QString& path, const QColor& color);

}  // namespace UIGlobal
