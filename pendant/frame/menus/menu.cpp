#include "pendant/frame/menus/menu.h"

#include <algorithm>

#include "pendant/kit/look.h"
#include "pendant/kit/pages/table_view_cell.h"

SplitMenu::SplitMenu(const QString& title, const PageRegistry& pages, std::vector<MenuRow> rows)
    : pages_(pages), rows_(std::move(rows)) {
  std::erase_if(rows_, [&pages](const MenuRow& row) { return !pages.has(row.page); });
  setText(title);
  setDelegate(this);
  masterController->setup();
  masterController->setCurrentIndexPath(0, 0);
  connect(detailController, &UINavigationController::currentViewControllerChanged, this,
          &SplitMenu::onDetailViewChanged);
}

int SplitMenu::findRow(const QString& className) const {
  const auto found = std::ranges::find(rows_, className, &MenuRow::page);
  return found == rows_.end() ? -1 : static_cast<int>(found - rows_.begin());
}

void SplitMenu::choose(const QString& className) { masterController->setCurrentIndexPath(0, findRow(className)); }

QWidget* SplitMenu::cellForRowAt(UITableView*, int, int row) {
  auto* cell = new UITableViewCell(rows_[row].text);
  cell->imageView->hide();  // Empty, it would give way to long texts only, and the rows would not line up.
  return cell;
}

/// The rows close up rather than scroll: a scroll bar would leave no room for their texts.
float SplitMenu::heightForRowAt(UITableView*, int, int) {
  constexpr int kListHeight = 390;
  return static_cast<float>(std::min(Look::kRowHeight, kListHeight / static_cast<int>(rows_.size())));
}

void SplitMenu::didSelectRowAt(UITableView*, int, int row) {
  if (!mayLeaveFor(rows_[row].page)) return;
  detailController->clearViewControllers();
  detailController->showTitleBar();
  detailController->pushViewController(pages_.open(rows_[row].page, rows_[row].type));
}

void SplitMenu::onDetailViewChanged() {
  const QVector<UIViewController*> stack = detailController->viewControllers();
  if (!stack.isEmpty())
    setMasterVisible(stack.size() == 1 || !needsWholeWidth(stack.first()->metaObject()->className()));
}
