#include "pendant/kit/widgets/item_delegates.h"

#include <QWidget>

namespace {

constexpr QMargins kCellPadding(4, 0, 4, 0);

}  // namespace

void UISelectionStyleNoneDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                         const QModelIndex& index) const {
  if (!option.state.testFlag(QStyle::State_Selected)) QStyledItemDelegate::paint(painter, option, index);
}

void UITableViewStyledItemDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                          const QModelIndex& index) const {
  QStyleOptionViewItem cell = option;
  initStyleOption(&cell, index);
  cell.widget->style()->drawPrimitive(QStyle::PE_PanelItemViewItem, &cell, painter, cell.widget);
  cell.rect -= kCellPadding;
  QStyledItemDelegate::paint(painter, cell, index);
}

QSize UITableViewStyledItemDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const {
  return QStyledItemDelegate::sizeHint(option, index).grownBy(kCellPadding);
}

void UITableViewStyledItemDelegate::initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const {
  QStyledItemDelegate::initStyleOption(option, index);
  option->state.setFlag(QStyle::State_HasFocus, false);
}

QSize UIComboPopupItemDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const {
  return {QStyledItemDelegate::sizeHint(option, index).width(), height_};
}
