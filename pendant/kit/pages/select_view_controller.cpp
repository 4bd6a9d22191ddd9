#include "pendant/kit/pages/select_view_controller.h"

#include "pendant/kit/pages/table_view_cell.h"
#include "pendant/kit/widgets/item_delegates.h"

UISelectViewController::UISelectViewController(QWidget* parent) : UITableViewController(parent) {
  tableView()->setItemDelegate(new UISelectionStyleNoneDelegate(this));
  setDelegate(this);
}

void UISelectViewController::setItems(const QStringList& items, const QList<int>& values) {
  items_ = items;
  values_ = values;
}

void UISelectViewController::setSelectedIndex(int index) {
  const int before = std::exchange(selectedIndex_, index);
  for (int row = 0; row < items_.size(); ++row) {
    if (auto* cell = qobject_cast<UITableViewCell*>(cellAt(0, row))) cell->accessoryView->setVisible(row == index);
  }
  if (index != before) emit currentIndexChanged(index);
}

void UISelectViewController::didSelectRowAt(UITableView*, int, int row) {
  setSelectedIndex(row);
  emit rowChosen(row);
}

void UISelectViewController::setSelectedText(const QString& text) {
  if (items_.contains(text)) setSelectedIndex(items_.indexOf(text));
}

void UISelectViewController::setValue(int value) {
  if (values_.contains(value)) setSelectedIndex(values_.indexOf(value));
}

QWidget* UISelectViewController::cellForRowAt(UITableView*, int section, int row) {
  auto* cell = new UITableViewCell(items_.value(row));
  if (row < icons_.size()) cell->setImage(icons_[row]);
  cell->setAccessoryType(UITableViewCell::AccessoryCheckmark);
  cell->accessoryView->setVisible(section == 0 && row == selectedIndex_);
  return cell;
}
