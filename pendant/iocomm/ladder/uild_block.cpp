#include "pendant/iocomm/ladder/uild_block.h"

#include <QPainter>

namespace {

constexpr int kLeftBar = 30;
constexpr int kRightBar = 50;
constexpr int kTop = 16;           ///< Of the symbol; the operand stands above it.
constexpr int kConstantSize = 11;  ///< Pixels, of a timer's or counter's constant.
constexpr int kConstantGap = 3;    ///< Pixels between the constant's base line and its box.
constexpr int kErrorBarHeight = 3;
constexpr int kFrameWidth = 2;  ///< Of the selection, along the cell's edges.
const QColor kActive(0, 255, 0);

QString operandOf(const LadderCell& cell) { return PlcParser::populate(&cell.ins.ele); }

}  // namespace

UILDBlock::UILDBlock(const LadderGrid& grid, int row, int col) : grid_(grid), row_(row), col_(col) {
  setFlags(ItemIsSelectable | ItemIsFocusable);
  setAcceptHoverEvents(true);
  setPos(col * kWidth, row * kHeight);
}

void UILDBlock::setRowCol(int row, int col) {
  row_ = row;
  col_ = col;
  setPos(col * kWidth, row * kHeight);
  update();
}

void UILDBlock::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) {
  const LadderCell& shown = cell();
  painter->fillRect(boundingRect(), Qt::white);
  QFont font = painter->font();
  font.setPixelSize(12);
  painter->setFont(font);
  painter->setPen(QPen(Qt::black, 1));

  if (shown.hasConnector(LadderCell::kUp)) painter->drawLine(0, 0, 0, kRail);
  if (shown.hasConnector(LadderCell::kDown)) painter->drawLine(0, kRail, 0, kHeight);

  if (shown.isContact()) {
    paintContact(*painter, shown);
  } else if (shown.isCoil() || shown.isEnd()) {
    paintCoil(*painter, shown);
  } else if (shown.type == LadderType::Link) {
    painter->drawLine(0, kRail, kWidth, kRail);
  } else if (shown.type == LadderType::Inverter) {
    painter->drawLine(0, kRail, kWidth, kRail);
    painter->drawLine(kLeftBar, kRail + 10, kRightBar, kRail - 10);
  }

  // A selected cell's frame covers its bottom edge, so the error bar then stands just inside the frame.
  const int frame = isSelected() ? kFrameWidth : 0;
  if (shown.error) painter->fillRect(0, kHeight - kErrorBarHeight - frame, kWidth, kErrorBarHeight, QColor(255, 0, 0));
  if (isSelected()) {
    painter->setPen(QPen(QColor(0, 0, 255), kFrameWidth));
    painter->setBrush(Qt::NoBrush);
    painter->drawRect(QRectF(1, 1, kWidth - 2, kHeight - 2));
  }
}

void UILDBlock::paintContact(QPainter& painter, const LadderCell& cell) const {
  const QRect between(kLeftBar, kTop, kRightBar - kLeftBar, kHeight - 3 - kTop);
  if (cell.active) painter.fillRect(between, kActive);
  painter.drawLine(0, kRail, kLeftBar, kRail);
  painter.drawLine(kRightBar, kRail, kWidth, kRail);
  painter.drawLine(kLeftBar, kTop, kLeftBar, kHeight - 3);
  painter.drawLine(kRightBar, kTop, kRightBar, kHeight - 3);
  static const char* const kMarks[] = {"", "/", "P", "F"};
  painter.drawText(between, Qt::AlignCenter, kMarks[cell.type - LadderType::OpenContact]);
  painter.drawText(QRect(0, 0, kWidth, kTop), Qt::AlignCenter, operandOf(cell));
}

void UILDBlock::paintCoil(QPainter& painter, const LadderCell& cell) const {
  const QBrush fill = cell.active ? QBrush(kActive) : QBrush(Qt::NoBrush);
  if (cell.type == LadderType::OutCoil) {
    const QRect band(20, kTop, kWidth - 40, 24);
    painter.drawLine(0, kRail, band.left(), kRail);
    painter.setBrush(fill);
    painter.drawEllipse(band);
    painter.setBrush(Qt::NoBrush);
    painter.fillRect(band.adjusted(6, -1, -6, 1), cell.active ? kActive : Qt::white);
    painter.drawText(band, Qt::AlignCenter, operandOf(cell));
    return;
  }
  static const char* const kNames[] = {"SET", "RST", "TMR", "CNT"};
  const bool end = cell.isEnd();
  const QRect box = end ? QRect(8, kTop, kWidth - 16, kHeight - kTop - 1) : QRect(8, kTop, kWidth - 12, 24);
  painter.drawLine(0, kRail, box.left(), kRail);
  painter.setBrush(fill);
  painter.drawRect(box);
  painter.setBrush(Qt::NoBrush);
  const QRect inside = box.adjusted(3, 0, -3, 0);
  painter.drawText(inside, Qt::AlignLeft | Qt::AlignVCenter, end ? "END" : kNames[cell.type - LadderType::SetCoil]);
  if (end) return;
  painter.drawText(inside, Qt::AlignRight | Qt::AlignVCenter, operandOf(cell));
  if (cell.type == LadderType::TimerCoil || cell.type == LadderType::CounterCoil) {
    // A little smaller, and standing just on its own box, so that it is read with this rung and not the one above.
    QFont small = painter.font();
    small.setPixelSize(kConstantSize);
    painter.setFont(small);
    const QString constant = QString("K%1").arg(cell.ins.k);
    const int left = (kWidth - painter.fontMetrics().horizontalAdvance(constant)) / 2;
    painter.drawText(QPoint(left, kTop - kConstantGap), constant);
  }
}
