#include "pendant/kit/widgets/form_widget.h"

#include <QGridLayout>
#include <QLabel>

#include "pendant/kit/vutils.h"

UIFormWidget::UIFormWidget(QWidget* parent) : QWidget(parent), grid_(new QGridLayout) {
  grid_->setContentsMargins({});
  grid_->setHorizontalSpacing(12);
  auto* row = new QHBoxLayout;
  row->addLayout(grid_);
  row->addStretch();
  auto* column = new QVBoxLayout(this);
  column->addLayout(row);
  column->addStretch();
}

void UIFormWidget::addRow(QWidget* label, QWidget* field, QWidget* unit) { addRow({label, field, unit}); }

void UIFormWidget::addRow(QWidget* label, QWidget* field, const QString& unit) {
  addRow(label, field, unit.isEmpty() ? nullptr : VUtils::createLabel(unit));
}

void UIFormWidget::addRow(const QString& label, QWidget* field, QWidget* unit) {
  addRow(VUtils::createLabel(label), field, unit);
}

void UIFormWidget::addRow(const QString& label, QWidget* field, const QString& unit) {
  addRow(VUtils::createLabel(label), field, unit);
}

void UIFormWidget::addRow(QWidget* widget, int columnSpan) { grid_->addWidget(widget, rowCount_++, 0, 1, columnSpan); }

void UIFormWidget::addRow(const QList<QWidget*>& widgets) {
  for (int column = 0; column < widgets.size(); ++column) {
    if (widgets[column]) grid_->addWidget(widgets[column], rowCount_, column);
  }
  ++rowCount_;
}

void UIFormWidget::setRowVisible(int row, bool visible) {
  if (row < 0 || row >= rowCount_) return;
  for (int column = 0; column < grid_->columnCount(); ++column) {
    if (QLayoutItem* item = grid_->itemAtPosition(row, column)) item->widget()->setVisible(visible);
  }
}

void UIFormWidget::setColumnMinimumWidth(int column, int width) { grid_->setColumnMinimumWidth(column, width); }
