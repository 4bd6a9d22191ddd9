#include "pendant/iocomm/common/iocomm_widgets.h"

#include <QBoxLayout>
#include <QCoreApplication>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QStackedWidget>
#include <QTableWidget>
#include <algorithm>

#include "pendant/kit/vutils.h"

namespace IocommWidgets {

QWidget* listBesideStack(QListWidget* list, const QStringList& texts, QStackedWidget* stack) {
  // Wide enough that the longest entry holds one line, as the others do.
  int widest = 150;
  for (const QString& text : texts) {
    auto* item = new QListWidgetItem(list);
    item->setSizeHint({0, 36});
    auto* label = new QLabel(text);
    label->setWordWrap(true);
    list->setItemWidget(item, label);
    widest = std::max(widest, label->fontMetrics().horizontalAdvance(text) + 2 * list->frameWidth() + 4);
  }
  list->setMaximumWidth(widest);
  QObject::connect(list, &QListWidget::currentRowChanged, stack, [stack](int row) {
    if (row >= 0) stack->setCurrentIndex(row);
  });
  auto* body = new QWidget;
  auto* row = new QHBoxLayout(body);
  row->setContentsMargins(5, 5, 5, 5);
  row->addWidget(list);
  row->addWidget(stack, 1);
  list->setCurrentRow(0);
  return body;
}

QTableWidget* createRowTable(int rows, const QStringList& titles) {
  auto* table = new QTableWidget(rows, int(titles.size()));
  table->setHorizontalHeaderLabels(titles);
  table->verticalHeader()->hide();
  table->setSelectionMode(QAbstractItemView::SingleSelection);
  table->setSelectionBehavior(QAbstractItemView::SelectRows);
  table->setEditTriggers(QAbstractItemView::NoEditTriggers);
  for (int row = 0; row < rows; ++row) {
    for (int col = 0; col < titles.size(); ++col) table->setItem(row, col, new QTableWidgetItem);
  }
  return table;
}

int selectedRow(const QTableWidget* table) {
  const QList<QTableWidgetItem*> selected = table->selectedItems();
  return selected.isEmpty() ? -1 : selected.first()->row();
}

std::function<void()> onSelectedRow(const QTableWidget* table, std::function<void(int row)> run) {
  return [table, run = std::move(run)] {
    const int row = selectedRow(table);
    if (row < 0)
      return VUtils::warningBox(nullptr, QCoreApplication::translate("IocommWidgets", "Please select a row first"));
    run(row);
  };
}

}  // namespace IocommWidgets
