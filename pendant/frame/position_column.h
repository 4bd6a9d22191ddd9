// The column at the right edge of the screen: where each axis of the jogged unit stands, beside its pair of keys.
#pragma once

#include <QFrame>
#include <array>
#include <optional>

class QToolButton;
class ReadOut;

/// One read-out. While it has the focus, the hand wheel jogs its axis.
class UIPosItem : public QFrame {
  Q_OBJECT

 public:
  enum class Limit { Free, Reached, ReachedWhileUnchecked };

  explicit UIPosItem(QWidget* parent = nullptr);

  QString name() const;
  QString value() const;
  /// Millimetres or degrees; none leaves the value blank.
  void setData(const QString& name, std::optional<double> value);
  void setReachLimit(Limit limit);
  /// Whether the wheel turns this read-out's axis: it has the focus of its window, and no other window of the pendant
  /// is active. On a workstation, whose drawn keypad takes no focus, the screen may also be inactive.
  bool hasWheel() const;

 signals:
  /// The operator has tapped it.
  void tapped();

 protected:
  void mousePressEvent(QMouseEvent*) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  ReadOut* name_;
  ReadOut* value_;
};

class PositionColumn : public QWidget {
  Q_OBJECT

 public:
  explicit PositionColumn(QWidget* parent = nullptr);

  /// Also gives the wheel an axis: while no read-out can have the focus, the one that had it waits for it.
  void updatePosWidget();

  /// Both count from 0. An axis that the unit does not have cannot take the focus.
  void setFocusOnPosItem(int axis);
  std::optional<int> focusedAxis() const;

  /// The button that folds the shortcut column.
  void setArrow(Qt::ArrowType direction);
  void setArrowVisible(bool visible);

 signals:
  void arrowClicked();

 private:
  void giveFocus(int axis);

  std::array<UIPosItem*, 6> items_{};
  QToolButton* arrow_;
  /// The read-out that takes the focus when it is there: the first at start, and one that had it while its axis was
  /// gone, as under a unit with fewer axes. None once the operator has put the focus into a field.
  std::optional<int> awaitingFocus_ = 0;
};
