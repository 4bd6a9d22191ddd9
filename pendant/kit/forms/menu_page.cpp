#include "pendant/kit/forms/menu_page.h"

#include "pendant/kit/pages/table_view_cell.h"

MenuPage::MenuPage(const QString& title, QWidget* parent) : UITableViewController(title, parent) { setDelegate(this); }

Rule& MenuPage::addRow(const QString& text, std::function<void()> run, std::function<QString()> detail) {
  rows_.push_back({text, std::move(run), std::move(detail), Rule()});
  return rows_.back().rule;
}

Rule& MenuPage::addPage(const QString& text, const QString& className) {
  return addRow(text, [this, className] { push(className); }).visibleWhen([className] {
    return findViewController(className) != nullptr;
  });
}

void MenuPage::updateView() {
  applyRules();
  setUpdateAuthorityEnabled(false);
}

QWidget* MenuPage::cellForRowAt(UITableView*, int, int row) {
  auto* cell = new UITableViewCell(rows_[std::size_t(row)].text);
  cell->setAccessoryType(UITableViewCell::AccessoryChevron);
  return cell;
}

void MenuPage::didSelectRowAt(UITableView*, int, int row) { rows_[std::size_t(row)].run(); }

void MenuPage::viewWillAppearInternal() {
  setup();
  applyRules();
  UITableViewController::viewWillAppearInternal();
}

void MenuPage::applyRules() {
  for (int index = 0; auto* cell = static_cast<UITableViewCell*>(cellAt(0, index)); ++index) {
    const Row& row = rows_[std::size_t(index)];
    cell->setEnabled(row.rule.enabled());
    if (row.detail) cell->detailTextLabel->setText(row.detail());
    setIndexPathVisible(0, index, row.rule.visible());
  }
}
