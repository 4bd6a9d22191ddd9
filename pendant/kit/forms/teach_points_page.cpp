#include "pendant/kit/forms/teach_points_page.h"

#include <QBoxLayout>
#include <QHeaderView>
#include <QLabel>

#include "pendant/kit/icons.h"
#include "pendant/kit/vutils.h"
#include "pendant/kit/widgets/table_widget.h"

namespace {

enum Column { NumberColumn, NameColumn, PointColumn };

constexpr QSize kPictureSize(230, 230);

}  // namespace

TeachPointsPage::TeachPointsPage(const QString& title, Right right, QWidget* parent)
    : ActionPage(title, parent),
      right_(right),
      instruction_(new QLabel),
      table_(new UITableWidget),
      picture_(new QLabel),
      tableColumn_(new QVBoxLayout) {
  instruction_->setWordWrap(true);
  picture_->setAlignment(Qt::AlignCenter);
  picture_->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Ignored);
  table_->setObjectName("points");
  table_->setColumns({{"", 44}, {"", 52}, {""}});
  table_->setFont(Look::font(10));  // Six numbers must fit beside the picture.
  table_->setWordWrap(true);
  table_->verticalHeader()->setDefaultSectionSize(32);
  tableColumn_->addWidget(table_, 1);

  auto* middle = new QHBoxLayout;
  middle->addLayout(tableColumn_, 1);
  middle->addWidget(picture_);
  auto* body = new QWidget;
  auto* column = new QVBoxLayout(body);
  column->setContentsMargins(10, 6, 10, 6);
  column->addWidget(instruction_);
  column->addLayout(middle, 1);
  setBody(body);

  const Condition hasRow = [this] { return table_->currentRow() >= 0; };
  addCommand(tr("Clear All"), [this] { onClearAll(); }).needs(right);
  addCommand(tr("Teach"), [this] { onTeach(); }).needs(right).enabledWhen(hasRow);
  addCommand(tr("Goto"), [this] { onGoto(); }).needs(right).enabledWhen(hasRow);
  addCommand(tr("Ok"), [this] { onOk(); }).needs(right);
  addCancel();
  connect(table_, &QTableWidget::currentCellChanged, this, [this] {
    if (isVisible()) applyRules();
  });
}

void TeachPointsPage::setMethod(const Method& method) {
  instruction_->setText(method.instruction);
  instruction_->setVisible(!method.instruction.isEmpty());
  picture_->setVisible(!method.picture.isEmpty());
  if (!method.picture.isEmpty()) {
    picture_->setPixmap(UIGlobal::createPixmap(method.picture, UIGlobal::kUntinted, kPictureSize));
  }
  table_->setColumnHidden(NameColumn, method.names.isEmpty());
  table_->setRowCount(method.points);
  for (int row = 0; row < method.points; ++row) {
    table_->setValue(row, NumberColumn, QString("P%1").arg(row + 1));
    table_->setValue(row, NameColumn, method.names.value(row));
  }
  populateTable();
}

Rule& TeachPointsPage::addOption(QWidget* option) {
  tableColumn_->addWidget(option);
  return rule(option).needs(right_);
}

void TeachPointsPage::populateTable() {
  for (int row = 0; row < pointCount(); ++row) table_->setValue(row, PointColumn, pointText(row));
}

int TeachPointsPage::pointCount() const { return table_->rowCount(); }

bool TeachPointsPage::confirmClear() {
  return VUtils::confirm(this, tr("Remove All"), tr("Confirm to remove all point information?"));
}

void TeachPointsPage::reportMissingPoints() { VUtils::warningBox(this, tr("All the points should be teached first")); }

void TeachPointsPage::onClearAll() {
  if (!confirmClear()) return;
  clearPoints();
  populateTable();
}

void TeachPointsPage::onTeach() {
  if (!teachPoint(table_->currentRow())) Kit::warn(tr("Failed to teach current point"));
  populateTable();
}

void TeachPointsPage::onGoto() {
  const int row = table_->currentRow();
  if (pointText(row).isEmpty()) return Kit::warn(tr("The selected point is empty"));
  moveToPoint(row);
}

void TeachPointsPage::onOk() {
  for (int row = 0; row < pointCount(); ++row) {
    if (pointText(row).isEmpty()) return reportMissingPoints();
  }
  calibrate();
}
