#include "pendant/kit/look.h"

#include <QDirIterator>
#include <QFontDatabase>
#include <QGridLayout>
#include <QLabel>
#include <QRegularExpression>
#include <QTranslator>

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

/// Translates only the texts of drawings, as a Chinese catalogue would.
class DrawingTranslator : public QTranslator {
 public:
  QString translate(const char* context, const char* source, const char*, int) const override {
    if (QByteArray(context) != "Drawing") return {};
    return QByteArray(source) == "Reference" ? "参考点" : QByteArray(source) == "Transit" ? "<过渡点>" : QString();
  }
};

TEST(Look, ADrawingWritesItsWordsInTheInterfacesLanguageAndTheToolsKnowEachOne) {
  const QString path = ":/assets/images/pallet_assist.svg";
  const QPixmap english = UIGlobal::createPixmap(path, UIGlobal::kUntinted, {200, 150});
  DrawingTranslator translator;
  QCoreApplication::installTranslator(&translator);
  const QString drawn = QString::fromUtf8(UIGlobal::drawing(path));
  const QPixmap chinese = UIGlobal::createPixmap(path, UIGlobal::kUntinted, {200, 150});
  QCoreApplication::removeTranslator(&translator);
  EXPECT_TRUE(drawn.contains(">参考点</text>") && drawn.contains(">&lt;过渡点&gt;</text>")) << qPrintable(drawn);
  EXPECT_TRUE(drawn.contains(">Leave point</text>")) << "A text without a translation stays";
  EXPECT_NE(chinese.toImage(), english.toImage());
  EXPECT_EQ(UIGlobal::drawing(path), [&] {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
  }()) << "Untranslated, the drawing is its file";

  // Every text of a drawing that holds a word, not only symbols such as X1 or P2, is listed for the translation tools.
  QFile list(PENDANT_SOURCES "/assets/drawing_texts.cpp");
  ASSERT_TRUE(list.open(QIODevice::ReadOnly));
  QSet<QString> listed;
  const QRegularExpression entry(R"re(QT_TRANSLATE_NOOP\("Drawing", "([^"]*)"\))re");
  for (auto match = entry.globalMatch(QString::fromUtf8(list.readAll())); match.hasNext();) {
    listed << match.next().captured(1);
  }
  const QRegularExpression text("<text[^>]*>([^<]*)</text>");
  const QRegularExpression word("[a-z]{3,}");
  for (QDirIterator drawings(":/assets/images", {"*.svg"}); drawings.hasNext();) {
    QFile drawing(drawings.next());
    ASSERT_TRUE(drawing.open(QIODevice::ReadOnly));
    for (auto match = text.globalMatch(QString::fromUtf8(drawing.readAll())); match.hasNext();) {
      const QString written = match.next().captured(1);
      if (written.contains(word) && written != "Tesmar") {
        EXPECT_TRUE(listed.contains(written)) << qPrintable(written) << " in " << qPrintable(drawing.fileName());
      }
    }
  }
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
