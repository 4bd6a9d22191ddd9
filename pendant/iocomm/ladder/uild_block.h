// One cell of the ladder diagram as drawn: 80 x 42 px, the rail 28 px below its top. What it shows lives in the
// view's grid; the cell only knows where it stands. GUI thread only.
#pragma once

#include <QGraphicsItem>

#include "pendant/iocomm/ladder/ladder_grid.h"

class UILDBlock : public QGraphicsItem {
 public:
  static constexpr int kWidth = 80;
  static constexpr int kHeight = 42;
  static constexpr int kRail = 28;

  UILDBlock(const LadderGrid& grid, int row, int col);

  int row() const { return row_; }
  int col() const { return col_; }
  /// Also moves the cell to its place in the scene.
  void setRowCol(int row, int col);
  const LadderCell& cell() const { return *grid_.cell(row_, col_); }

  QRectF boundingRect() const override { return {0, 0, kWidth, kHeight}; }
  void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

 private:
  void paintContact(QPainter& painter, const LadderCell& cell) const;
  void paintCoil(QPainter& painter, const LadderCell& cell) const;

  const LadderGrid& grid_;
  int row_;
  int col_;
};
