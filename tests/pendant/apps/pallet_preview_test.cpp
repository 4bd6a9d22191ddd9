// The top view of a pallet layer: where its boxes lie, how large it is drawn, and what the picture shows.
#include <gtest/gtest.h>

#include <QPainter>
#include <QPushButton>
#include <QTest>

#include "pendant/apps/pallet/pallet_preview.h"

namespace {

constexpr QRgb kWhite = 0xffffff, kYellow = 0xffff00, kGreen = 0x00ff00, kRed = 0xff0000;

QRgb pixel(QWidget& widget, int x, int y) { return widget.grab().toImage().pixel(x, y) & 0xffffff; }

TEST(PalletDrawItem, TurnsItsCornersClockwiseAboutItsCentre) {
  const PalletDrawItem box(100, 50, 40, 20, 90);
  QPointF p1, p2, p3, p4;
  box.getRealRectPoint(p1, p2, p3, p4);
  EXPECT_EQ(p1, QPointF(110, 70));  // The upper left corner goes to the upper right.
  EXPECT_EQ(p2, QPointF(110, 30));
  EXPECT_EQ(p3, QPointF(90, 30));
  EXPECT_EQ(p4, QPointF(90, 70));
  EXPECT_DOUBLE_EQ(box.getRotateX(100, 50), 100);
  EXPECT_EQ(box.getScaledRect(0.5), QRect(40, 20, 20, 10));

  // Halves are whole millimetres.
  PalletDrawItem(0, 0, 5, 3, 0).getRealRectPoint(p1, p2, p3, p4);
  EXPECT_EQ(std::pair(p1, p3), std::pair(QPointF(-2, 1), QPointF(2, -1)));

  // The turned box counts: it is 20 wide and 40 long.
  EXPECT_FALSE(box.isOutSide(85, 25, 30, 50));
  EXPECT_TRUE(PalletDrawItem(100, 50, 40, 20, 0).isOutSide(85, 25, 30, 50));
  EXPECT_TRUE(box.isOutSide(85, 25, 30, 40));
}

TEST(PalletPreView, FitsThePlateAndEveryBoxAndCentresThem) {
  PalletPreView view;
  view.resize(400, 300);
  EXPECT_EQ(view.adjustScale(), 0);  // No plate yet.
  view.setPlateSize(1000, 800);
  EXPECT_EQ(view.overviewRect(), QRectF(0, 0, 1000, 800));
  EXPECT_DOUBLE_EQ(view.adjustScale(), 0.375);
  // 375 pixels wide in a widget of 400: the plate starts 12 pixels in, and fills the height.
  EXPECT_EQ(pixel(view, 16, 150), kYellow);
  EXPECT_EQ(pixel(view, 8, 150), kWhite);

  // A box over the plate's corner widens what must be seen, so the plate shrinks and moves in.
  view.addDrawItem(0, 0, 200, 100, 0);
  EXPECT_EQ(view.overviewRect(), QRectF(-100, -50, 1100, 850));
  EXPECT_DOUBLE_EQ(view.adjustScale(), 300.0 / 850);
  EXPECT_EQ(pixel(view, 45, 150), kYellow);
  EXPECT_EQ(pixel(view, 37, 150), kWhite);
  EXPECT_EQ(pixel(view, 30, 285), kGreen);

  // Nothing outside the list is removed.
  view.removeItem(-1);
  view.removeItem(1);
  EXPECT_EQ(view.overviewRect(), QRectF(-100, -50, 1100, 850));
  view.removeItem(0);
  EXPECT_EQ(view.overviewRect(), QRectF(0, 0, 1000, 800));

  EXPECT_EQ(view.convertToCanvas(QRect(10, 20, 30, 40)), QRect(10, 240, 30, 40));

  view.setPlateSize(0, 0);
  EXPECT_EQ(view.adjustScale(), 0);
  EXPECT_EQ(view.grab().toImage().convertToFormat(QImage::Format_RGB32), [] {
    QImage white(400, 300, QImage::Format_RGB32);
    white.fill(Qt::white);
    return white;
  }());
}

TEST(PalletPreView, ATurnedBoxShowsItsBarOnTheSideItTurnedTo) {
  PalletPreView view;
  view.resize(400, 400);
  view.setPlateSize(1000, 1000);
  // A box 160 by 80 pixels around (199, 199); its bar runs across it 21 to 26 pixels above the centre.
  view.addDrawItem(500, 500, 400, 200, 0);
  EXPECT_EQ(pixel(view, 175, 175), kRed);
  EXPECT_EQ(pixel(view, 175, 222), kGreen);
  EXPECT_EQ(pixel(view, 223, 165), kGreen);
  EXPECT_EQ(pixel(view, 50, 50), kYellow);

  // Turned a quarter clockwise it stands upright, with the bar right of the centre.
  view.clearItems();
  view.addDrawItem(500, 500, 400, 200, 90);
  EXPECT_EQ(pixel(view, 223, 165), kRed);
  EXPECT_EQ(pixel(view, 175, 165), kGreen);
  EXPECT_EQ(pixel(view, 199, 130), kGreen);
  EXPECT_EQ(pixel(view, 130, 199), kYellow);
}

TEST(PalletPreView, TheHighlightIsAPlaceInTheList) {
  PalletPreView view;
  view.resize(400, 400);
  view.setPlateSize(1000, 1000);
  view.addDrawItem(250, 250, 200, 200, 0);
  view.setCurrentIndex(0);
  EXPECT_EQ(pixel(view, 100, 320), kRed);

  // A box put before the first one takes its place, and its highlight.
  view.insertItem(-3, 750, 750, 200, 200, 0);
  EXPECT_EQ(pixel(view, 300, 120), kRed);
  EXPECT_EQ(pixel(view, 100, 320), kGreen);
  view.insertItem(9, 750, 250, 200, 200, 0);
  view.setCurrentIndex(2);
  EXPECT_EQ(pixel(view, 300, 320), kRed);

  // Cleared, the same place is no longer highlighted.
  view.clearItems();
  view.addDrawItem(250, 250, 200, 200, 0);
  EXPECT_EQ(pixel(view, 100, 320), kGreen);
}

// The plate's corner and axis labels step aside from boxes that stand on the corners, where the view has room, and
// stay whole: every pixel of their letters is as dark as the letters alone on white paper.
TEST(PalletPreView, ItsLabelsStandClearOfTheBoxesOnThePlatesCorners) {
  PalletPreView view;
  view.resize(600, 300);
  view.setPlateSize(1000, 800);
  view.addDrawItem(0, 0, 300, 200, 0);
  view.addDrawItem(1000, 0, 300, 200, 0);
  view.addDrawItem(0, 800, 300, 200, 0);
  const QImage drawn = view.grab().toImage();
  const QVariantList labels = view.property("drawnLabels").toList();
  const QVariantList boxes = view.property("drawnItems").toList();
  ASSERT_EQ(labels.size(), 3);
  ASSERT_EQ(boxes.size(), 3);

  QFont font = view.font();
  font.setFamily("freesans_10_50");
  font.setPointSize(10);
  font.setItalic(true);
  const QStringList texts{"(0,0)", "Y", "X"};
  for (int n = 0; n < 3; ++n) {
    const QString& text = texts[n];
    const QRect at = labels[n].toRect();
    EXPECT_TRUE(view.rect().contains(at)) << text.toStdString();
    for (const QVariant& box : boxes) EXPECT_FALSE(box.toRect().intersects(at)) << text.toStdString();

    QImage alone(drawn.size(), QImage::Format_RGB32);
    alone.fill(Qt::white);
    QPainter painter(&alone);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setFont(font);
    painter.setPen(QPen(Qt::black, 5));
    painter.drawText(at.topLeft() - PalletPreView::getStringSize(text, font).topLeft(), text);
    painter.end();
    int letters = 0, lost = 0;
    for (int px = 0; px < alone.width(); ++px) {
      for (int py = 0; py < alone.height(); ++py) {
        if (qGray(alone.pixel(px, py)) > 40) continue;
        ++letters;
        const QColor shown = drawn.pixelColor(px, py);
        if (std::max({shown.red(), shown.green(), shown.blue()}) > 100) ++lost;
      }
    }
    EXPECT_GT(letters, 5) << text.toStdString();
    EXPECT_EQ(lost, 0) << text.toStdString();
  }

  // Where the view has no room beside the box, the label is drawn over it, whole.
  view.resize(390, 300);
  const QImage narrow = view.grab().toImage();
  const QRect corner = view.property("drawnLabels").toList().value(0).toRect();
  EXPECT_TRUE(view.property("drawnItems").toList().value(0).toRect().intersects(corner));
  int dark = 0;
  for (int px = corner.left(); px <= corner.right(); ++px) {
    for (int py = corner.top(); py <= corner.bottom(); ++py) dark += qGray(narrow.pixel(px, py)) < 40;
  }
  EXPECT_GT(dark, 5);
}

TEST(PalletPreViewDialog, ShowsTheViewAndClosesOnOk) {
  PalletPreViewDialog dialog;
  dialog.resize(400, 400);
  dialog.setPlateSize(1000, 600);
  dialog.addDrawItem(100, 100, 50, 50, 0);
  EXPECT_EQ(dialog.windowTitle(), "Pre view");
  EXPECT_DOUBLE_EQ(dialog.view()->overviewRect().width(), 1000);
  auto* ok = dialog.findChild<QPushButton*>();
  ASSERT_NE(ok, nullptr);
  EXPECT_EQ(ok->text(), "OK");
  EXPECT_EQ(ok->focusPolicy(), Qt::NoFocus);
  QTest::mouseClick(ok, Qt::LeftButton);
  EXPECT_EQ(dialog.result(), QDialog::Accepted);
}

}  // namespace
