// The pendant's look: its fonts, colours and style sheet, and the application object that puts them in place.
// GUI thread only, like the whole kit.
#pragma once

#include <QApplication>
#include <QColor>
#include <QFont>
#include <QSize>

/// The application of the pendant and of its tests: UTF-8 texts, the pendant's fonts and style sheet, and a fixed
/// 96 dots per inch, so that the screen is the same pixel for pixel on every display.
class UIApplication : public QApplication {
 public:
  UIApplication(int& argc, char** argv);
};

namespace Look {

inline constexpr QSize kScreenSize(800, 600);
inline constexpr int kFieldHeight = 36;  ///< Editors, labels and buttons of a form.
inline constexpr int kRowHeight = 40;    ///< List rows, title bars and keys.
inline constexpr int kPointSize = 11;

inline constexpr QRgb kAccent = 0x0040ff;
inline constexpr QRgb kSeparator = 0xaaaaaa;
inline constexpr QRgb kStrip = 0xf8f9fa;  ///< Behind the status strip and the side columns.
inline constexpr QRgb kPanel = 0xf3f3f3;
inline constexpr QRgb kInformation = 0x17a2b8;
inline constexpr QRgb kWarning = 0xffc107;
inline constexpr QRgb kCritical = 0xdc3545;

/// Roboto. Every widget has it at kPointSize unless it is given another font.
QFont font(int pointSize = kPointSize);
/// Roboto Medium, for titles.
QFont headingFont(int pointSize = kPointSize);
/// Inconsolata, for program text and read-outs.
QFont monoFont(int pointSize = kPointSize);

}  // namespace Look
