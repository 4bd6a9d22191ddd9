#include "pendant/kit/widgets/item_delegates.h"

void UISelectionStyleNoneDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                         const QModelIndex& index) const {
  if (!option.state.testFlag(QStyle::State_Selected)) QStyledItemDelegate::paint(painter, option, index);
}

void UITableViewStyledItemDelegate::initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const {
  QStyledItemDelegate::initStyleOption(option, index);
  option->state.setFlag(QStyle::State_HasFocus, false);
}

QSize UIComboPopupItemDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const {
  return {QStyledItemDelegate::sizeHint(option, index).width(), height_};
}
