#include "pendant/apps/pallet/pallet_table.h"

#include "pendant/kit/widgets/table_widget.h"

void setTableItem(UITableWidget* table, int row, int column, const QString& text, bool editable, bool checkable) {
  if (!table->item(row, column)) {
    auto* cell = new QTableWidgetItem;
    cell->setFlags(editable ? Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable
                            : Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    if (checkable) cell->setCheckState(Qt::Unchecked);
    table->setItem(row, column, cell);
  }
  table->item(row, column)->setText(text);
}
