#include "pendant/kit/look.h"

#include <QDebug>
#include <QFile>
#include <QFontDatabase>
#include <QPalette>
#include <QStyle>
#include <QTextCodec>

#include "pendant/assets/assets.h"
#include "pendant/platform/platform.h"

#ifdef __SANITIZE_ADDRESS__
// Faults of the libraries, stated here because every pendant program links this file. The pinyin library keeps part of
// its dictionary when it is closed; Qt's offscreen platform keeps its screen.
extern "C" const char* __lsan_default_suppressions() { return "leak:libgooglepinyin\nleak:libqoffscreen\n"; }
#endif

namespace {

constexpr int kDotsPerInch = 96;
constexpr int kPointsPerInch = 72;
constexpr char kChineseFamily[] = "WenQuanYi Micro Hei";

/// Qt reads these while the application object is built, so they are set on the way into its constructor.
int& withFixedScreenMetrics(int& argc) {
  qputenv("QT_FONT_DPI", QByteArray::number(kDotsPerInch));
  QApplication::setAttribute(Qt::AA_Use96Dpi);
  QApplication::setAttribute(Qt::AA_DisableHighDpiScaling);
  QApplication::setDesktopSettingsAware(false);
  return argc;
}

void loadFont(const QString& name, const QString& file) {
  if (QFontDatabase::addApplicationFont(file) < 0) qDebug().noquote() << "Load font" << name << "failed.";
}

QString readStyleSheet() {
  QFile file(":/assets/qss/material.qss");
  if (!file.open(QIODevice::ReadOnly)) qDebug("Could not open file for read");
  return QString::fromUtf8(file.readAll());
}

QPalette lightPalette() {
  QPalette palette(QColor(Look::kPanel), Qt::white);
  palette.setColor(QPalette::Base, Qt::white);
  palette.setColor(QPalette::Highlight, QColor(0x228eff));
  palette.setColor(QPalette::HighlightedText, Qt::white);
  return palette;
}

QFont fontOf(const QString& family, int pointSize) {
  QFont font(family);
  font.setFamilies({family, kChineseFamily});
  font.setPixelSize(qRound(double(pointSize) * kDotsPerInch / kPointsPerInch));
  font.setHintingPreference(QFont::PreferVerticalHinting);
  font.setStyleStrategy(QFont::NoSubpixelAntialias);
  return font;
}

}  // namespace

UIApplication::UIApplication(int& argc, char** argv) : QApplication(withFixedScreenMetrics(argc), argv) {
  QTextCodec::setCodecForLocale(QTextCodec::codecForName("UTF-8"));
  registerAssets();
  loadFont("Roboto-Regular", ":/assets/fonts/Roboto-Regular.ttf");
  loadFont("Roboto-Medium", ":/assets/fonts/Roboto-Medium.ttf");
  loadFont("Inconsolata-Regular", ":/assets/fonts/Inconsolata-Regular.ttf");
  loadFont("wqy-microhei", platform::applicationDirectory() + "/assets/fonts/wqy-microhei.ttc");
  setStyle("Fusion");
  setPalette(lightPalette());
  setFont(Look::font());
  setStyleSheet(readStyleSheet());
}

QFont Look::font(int pointSize) { return fontOf("Roboto", pointSize); }

QFont Look::headingFont(int pointSize) {
  QFont heading = font(pointSize);
  heading.setWeight(QFont::Medium);
  return heading;
}

QFont Look::monoFont(int pointSize) { return fontOf("Inconsolata", pointSize); }
