#include "pendant/kit/look.h"

#include <QDirIterator>
#include <QFontDatabase>
#include <QGridLayout>
#include <QLabel>
#include <QRegularExpression>

#include "pendant/kit/icons.h"
#include "tests/pendant/kit/kit_fixture.h"

namespace {

bool hasInk(const QImage& image) {
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      if (image.pixel(x, y) != image.pixel(0, 0)) return true;
    }
  }
  return false;
}

TEST(Look, EveryPictureIsDrawnAndEveryOneThatTheSourcesNameExists) {
  QWidget sheet;
  auto* grid = new QGridLayout(&sheet);
  for (QDirIterator pictures(":/assets", {"*.svg"}, QDir::Files, QDirIterator::Subdirectories); pictures.hasNext();) {
    const QString path = pictures.next();
    EXPECT_TRUE(hasInk(QImage(path))) << qPrintable(path);
    auto* label = new QLabel;
    label->setPixmap(UIGlobal::createPixmap(path, UIGlobal::kUntinted, {48, 48}));
    grid->addWidget(label, grid->count() / 14, grid->count() % 14);
  }
  EXPECT_GT(grid->count(), 100);
  ui::screenshot(&sheet, "kit-icons");

  const QRegularExpression resourcePath(R"(:/+assets/[\w/-]+\.\w+)");
  QDirIterator sources(PENDANT_SOURCES, {"*.cpp", "*.h", "*.qss"}, QDir::Files, QDirIterator::Subdirectories);
  while (sources.hasNext()) {
    QFile source(sources.next());
    ASSERT_TRUE(source.open(QIODevice::ReadOnly));
    for (auto matches = resourcePath.globalMatch(source.readAll()); matches.hasNext();) {
      const QString path = matches.next().captured();
      EXPECT_TRUE(QFile::exists(path)) << qPrintable(path) << " in " << qPrintable(source.fileName());
    }
  }
}

TEST(Look, IconsTakeATintUnlessItIsTheUntintedValue) {
  const QString dot = ":/assets/icons/av/ic_fiber_manual_record_24px.svg";
  EXPECT_EQ(UIGlobal::createPixmap(dot, 0x0040ff).toImage().pixel(12, 12), qRgb(0, 0x40, 0xff));
  EXPECT_EQ(UIGlobal::createPixmap(dot, QColor(200, 0, 0, 10)).toImage().pixel(12, 12), qRgb(200, 0, 0));
  EXPECT_EQ(UIGlobal::createPixmap(dot, UIGlobal::kUntinted).toImage().pixel(12, 12), qRgb(0, 0, 0));
  EXPECT_TRUE(UIGlobal::createPixmap(":/missing.svg", 0x0040ff).isNull());
}

TEST(Look, FontsAreThePendantsOwnAndPointsHaveOneSizeOnEveryDisplay) {
  QLabel label;
  label.ensurePolished();
  EXPECT_EQ(QFontInfo(label.font()).family(), "Roboto");
  EXPECT_EQ(QFontInfo(Look::monoFont()).family(), "Inconsolata");
  EXPECT_TRUE(label.fontMetrics().inFont(QChar(u'机')));
  EXPECT_EQ(label.logicalDpiY(), 96);  // The offscreen display itself has 100.
}

}  // namespace
