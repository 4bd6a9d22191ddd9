#include "pendant/kit/forms/table_page.h"

#include "pendant/kit/vutils.h"

TablePage::TablePage(const QString& title, const QList<UITableWidget::Column>& columns, QWidget* parent)
    : ActionPage(title, parent), table(*new LiveTable) {
  table.setColumns(columns);
  setBody(&table);
  connect(&table, &QTableWidget::currentCellChanged, this, [this] {
    if (isVisible()) applyRules();
  });
}

void TablePage::viewWillAppear() {
  table.refresh();
  ActionPage::viewWillAppear();
}

void TablePage::updateView() {
  table.refresh();
  ActionPage::updateView();
}

Command& TablePage::addRowCommand(const QString& text, std::function<void(int row)> run) {
  return addCommand(text, [this, run = std::move(run)] {
    if (table.currentRow() < 0) return VUtils::warningBox(this, tr("Please select a row first"));
    run(table.currentRow());
  });
}

Command& TablePage::addEditCommand(const QString& text, int column, UIKeyboard::Type keyboard,
                                   const LiveTable::Commit& commit) {
  return addRowCommand(text, [=, this](int) { table.editCurrent(column, keyboard, commit); });
}

Condition TablePage::hasCurrentRow() const {
  return [this] { return table.currentRow() >= 0; };
}
