// Item delegates for lists and tables.
#pragma once

#include <QStyledItemDelegate>

#include "pendant/kit/look.h"

/// Shows no highlight on the selected row.
class UISelectionStyleNoneDelegate : public QStyledItemDelegate {
  Q_OBJECT

 public:
  using QStyledItemDelegate::QStyledItemDelegate;
  void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};

/// The delegate of the kit's tables: Qt's editors, some air beside the text and no focus frame around the current cell.
class UITableViewStyledItemDelegate : public QStyledItemDelegate {
  Q_OBJECT

 public:
  using QStyledItemDelegate::QStyledItemDelegate;
  void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

 protected:
  void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override;
};

/// Makes the rows of a plain list high enough for a finger.
class UIComboPopupItemDelegate : public QStyledItemDelegate {
  Q_OBJECT
  Q_PROPERTY(int height READ height WRITE setHeight)

 public:
  using QStyledItemDelegate::QStyledItemDelegate;

  int height() const { return height_; }
  void setHeight(int height) { height_ = height; }
  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

 private:
  int height_ = Look::kRowHeight;
};
