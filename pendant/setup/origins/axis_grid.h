// The fifteen axes as rows in three boxes side by side: robot joints, external axes and base axes.
#pragma once

#include <QScrollArea>

#include "pendant/model/vsystem.h"

class QGridLayout;
class QtMaterialCheckBox;

/// Axes are numbered as everywhere, 0 to 14. The rows of axes that the cell lacks are hidden but keep their contents.
class AxisGrid : public QScrollArea {
  Q_OBJECT

 public:
  explicit AxisGrid(QWidget* parent = nullptr);

  /// "J1", "E1", "BX" and so on.
  static QString axisName(int axis);

  /// The titles of the columns that follow the first.
  void setColumnTitles(MechUnit unit, const QStringList& titles);
  /// Appends a widget to the row of an axis.
  void addCell(int axis, QWidget* cell);
  void showPresentAxes();

 protected:
  VSystem& system_ = VSystem::instance();

 private:
  QGridLayout* gridOf(MechUnit unit) const { return grids_[std::size_t(unit)]; }

  std::array<QGridLayout*, 3> grids_{};
  std::array<QList<QWidget*>, kAxisCount> rows_;
};

/// A grid whose rows start with a check box, for the pages that change the motor zeros of chosen axes.
class AxisSelection : public AxisGrid {
  Q_OBJECT

 public:
  struct Texts {
    QString noneSelected, title, question;
  };

  explicit AxisSelection(QWidget* parent = nullptr);

  /// Hidden rows count here, and in toggleAll().
  std::vector<int> selectedAxes() const;
  /// Ticks all, or none when all are ticked.
  void toggleAll();
  /// True when the drives are off, an axis is selected and the operator confirms. Otherwise the operator knows why not.
  bool confirmChange(const Texts& texts);

 private:
  std::array<QtMaterialCheckBox*, kAxisCount> boxes_{};
};
