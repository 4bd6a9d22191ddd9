// A top view of one pallet layer: the plate, and each box at its place and turn, numbered in placing order.
//
// Coordinates are plate millimetres, X to the right and Y up on the screen; a box is given by its centre. The view
// only draws.
#pragma once

#include <QDialog>
#include <QList>
#include <QPointer>
#include <QRectF>
#include <QVariantList>
#include <QWidget>
#include <memory>

class QPainter;

/// One box: its centre, its size along X and Y before turning, and its turn in degrees.
class PalletDrawItem {
 public:
  PalletDrawItem(int x, int y, int w, int h, double angle);
  virtual ~PalletDrawItem() = default;

  /// The point turned about the box's centre by the box's angle.
  double getRotateX(int px, int py) const;
  double getRotateY(int px, int py) const;
  /// The four turned corners, from the upper left one clockwise.
  void getRealRectPoint(QPointF& p1, QPointF& p2, QPointF& p3, QPointF& p4) const;
  /// The unturned box at scale `s`.
  QRect getScaledRect(double s) const;
  double getAngle() const { return angle_; }
  /// Whether any turned corner lies outside the rectangle.
  bool isOutSide(int left, int top, int width, int height) const;

 private:
  int x_, y_, w_, h_;
  double angle_;
};

class PalletPreView : public QWidget {
  Q_OBJECT

 public:
  explicit PalletPreView(QWidget* parent = nullptr);
  ~PalletPreView() override;

  /// Also puts the canvas origin back to (0, 0).
  void setPlateSize(int width, int height);
  /// The box drawn in red; -1 for none.
  void setCurrentIndex(int index);
  void addDrawItem(int x, int y, int w, int h, double angle);
  /// Before position `index`; at or before 0 it prepends, at or past the end it appends.
  void insertItem(int index, int x, int y, int w, int h, double angle);
  /// Nothing for an index outside the list.
  void removeItem(int index);
  /// Also clears the highlight.
  void clearItems();

  /// What the drawing must show: the plate and every turned box.
  QRectF overviewRect() const;
  /// Fits the overview into the widget and centres it; 0 when there is nothing to fit.
  double adjustScale();
  /// The rectangle flipped top to bottom within the widget.
  QRect convertToCanvas(const QRect& r) const;
  static QRect getStringSize(const QString& text, const QFont& font);

 protected:
  void paintEvent(QPaintEvent* event) override;
  /// Each gives the area it drew on.
  QRect drawPlate(QPainter& painter, double scale);
  QRect drawItem(QPainter& painter, double scale, const PalletDrawItem& item, int index);
  /// "(0,0)", "X" and "Y" beside the plate drawn at `plate`, clear of the drawn boxes where the view has room for
  /// that. Gives the area of each.
  QVariantList drawPlateLabels(QPainter& painter, const QRect& plate, const QList<QRect>& boxes);

 private:
  QRectF overview_;
  int currentIndex_ = -1;
  int plateWidth_ = 0, plateHeight_ = 0;
  int originX_ = 0, originY_ = 0;
  QList<PalletDrawItem*> items_;
};

/// The view in a modal window with "OK". The caller fixes its size, or has it cover a page.
class PalletPreViewDialog : public QDialog {
  Q_OBJECT

 public:
  explicit PalletPreViewDialog(QWidget* parent = nullptr);
  ~PalletPreViewDialog() override;

  /// When shown, the window lies over the page, its frame included, and over nothing else.
  void cover(const QWidget* page) { page_ = page; }

  void setPlateSize(int width, int height);
  void addDrawItem(int x, int y, int w, int h, double angle);
  void insertItem(int index, int x, int y, int w, int h, double angle);
  void removeItem(int index);
  void clearItems();

  PalletPreView* view() const { return view_; }

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  PalletPreView* view_;
  QPointer<const QWidget> page_;
};
