#include "pendant/setup/origins/axis_grid.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>

#include "pendant/kit/widgets/check_box.h"
#include "pendant/setup/common/rights.h"

namespace {

constexpr std::array kUnits{MechUnit::Robot, MechUnit::ExternalAxes, MechUnit::Base};
constexpr int kTitleRow = 0;
constexpr int kTitlePointSize = 9;
constexpr int kNarrowestContent = 108;

}  // namespace

AxisGrid::AxisGrid(QWidget* parent) : QScrollArea(parent) {
  auto* boxes = new QWidget;
  auto* row = new QHBoxLayout(boxes);
  row->setContentsMargins(6, 4, 6, 4);
  const QStringList titles{tr("Robot Joint"), tr("External Axis"), tr("Base")};
  for (std::size_t unit = 0; unit < grids_.size(); ++unit) {
    auto* box = new QGroupBox(titles[int(unit)]);
    grids_[unit] = new QGridLayout(box);
    grids_[unit]->setContentsMargins(5, 6, 5, 4);
    grids_[unit]->setSpacing(4);
    // A box of check boxes alone would be too narrow for its title.
    grids_[unit]->addItem(new QSpacerItem(kNarrowestContent, 0, QSizePolicy::Minimum), kTitleRow, 0, 1, 2);
    grids_[unit]->setAlignment(Qt::AlignTop);
    row->addWidget(box);
  }
  row->addStretch();
  setFrameShape(NoFrame);
  setWidgetResizable(true);
  setWidget(boxes);
}

QString AxisGrid::axisName(int axis) {
  switch (unitOfAxis(axis)) {
    case MechUnit::Robot: return QString("J%1").arg(axis + 1);
    case MechUnit::ExternalAxes: return QString("E%1").arg(axis - kFirstExtAxis + 1);
    default: return QStringList{"BX", "BY", "BZ"}.at(axis - kFirstBaseAxis);
  }
}

void AxisGrid::setColumnTitles(MechUnit unit, const QStringList& titles) {
  for (int column = 1; const QString& title : titles) {
    auto* label = new QLabel(title);
    label->setFont(Look::headingFont(kTitlePointSize));
    label->setAlignment(Qt::AlignCenter);
    label->setWordWrap(true);
    label->setFixedHeight(2 * label->fontMetrics().lineSpacing() + 2);
    gridOf(unit)->addWidget(label, kTitleRow, column++);
  }
}

void AxisGrid::addCell(int axis, QWidget* cell) {
  gridOf(unitOfAxis(axis))->addWidget(cell, kTitleRow + 1 + axis, rows_[axis].size());
  rows_[axis] << cell;
}

void AxisGrid::showPresentAxes() {
  const std::vector<int> present = system_.presentAxes();
  for (int axis = 0; axis < kAxisCount; ++axis) {
    for (QWidget* cell : rows_[axis]) cell->setVisible(std::ranges::count(present, axis) != 0);
  }
  for (const MechUnit unit : kUnits) gridOf(unit)->parentWidget()->setVisible(!system_.axesOf(unit).empty());
}

AxisSelection::AxisSelection(QWidget* parent) : AxisGrid(parent) {
  for (int axis = 0; axis < kAxisCount; ++axis) {
    boxes_[axis] = VUtils::createCheckBox(axisName(axis));
    addCell(axis, boxes_[axis]);
  }
}

std::vector<int> AxisSelection::selectedAxes() const {
  std::vector<int> axes;
  for (int axis = 0; axis < kAxisCount; ++axis) {
    if (boxes_[axis]->isChecked()) axes.push_back(axis);
  }
  return axes;
}

void AxisSelection::toggleAll() {
  const bool allChecked = std::ranges::all_of(boxes_, &QCheckBox::isChecked);
  for (QCheckBox* box : boxes_) box->setChecked(!allChecked);
}

bool AxisSelection::confirmChange(const Texts& texts) {
  if (system_.isServoOn()) {
    VUtils::warningBox(this, tr("Please disable the robot, then retry"));
    return false;
  }
  if (selectedAxes().empty()) {
    VUtils::warningBox(this, texts.noneSelected);
    return false;
  }
  return confirmWithRight(Right::Configure, this, texts.title, texts.question);
}
