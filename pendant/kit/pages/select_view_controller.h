// A list page on which the operator picks one item.
#pragma once

#include <QStringList>

#include "pendant/kit/pages/table_view_controller.h"

/// Set the items (and icons), then call setup(). A check mark stands on the chosen row.
class UISelectViewController : public UITableViewController, public UITableViewDelegate {
  Q_OBJECT
  Q_PROPERTY(QStringList items READ items WRITE setItems)
  Q_PROPERTY(int selectedIndex READ selectedIndex WRITE setSelectedIndex)

 public:
  explicit UISelectViewController(QWidget* parent = nullptr);

  QStringList items() const { return items_; }
  /// `values` holds one number for each item, or none.
  void setItems(const QStringList& items, const QList<int>& values = {});
  /// Resource paths, in the order of the items.
  void setIcons(const QStringList& icons) { icons_ = icons; }

  int selectedIndex() const { return selectedIndex_; }
  void setSelectedIndex(int index);
  /// Empty when no item is selected.
  QString selectedText() const { return items_.value(selectedIndex_); }
  /// This and setValue() keep the selection when no item matches.
  void setSelectedText(const QString& text);
  /// 0 when the selected item has no value.
  int value() const { return values_.value(selectedIndex_); }
  void setValue(int value);

  int numberOfRowsInSection(UITableView*, int /*section*/) override { return items_.size(); }
  QWidget* cellForRowAt(UITableView* view, int section, int row) override;
  /// Marks the row and reports the choice, also of the row that was marked already.
  void didSelectRowAt(UITableView*, int /*section*/, int row) override;

 signals:
  void currentIndexChanged(int index);
  /// The row was chosen, by a tap or by setCurrentIndexPath(), whether or not that changed the choice.
  void rowChosen(int row);

 private:
  QStringList icons_;
  QStringList items_;
  QList<int> values_;
  int selectedIndex_ = 0;
};
