// A page that is a live table with commands on its current row.
#pragma once

#include "pendant/kit/forms/action_page.h"
#include "pendant/kit/forms/live_table.h"

/// Refreshes the table when it appears and on every tick.
class TablePage : public ActionPage {
  Q_OBJECT

 public:
  TablePage(const QString& title, const QList<UITableWidget::Column>& columns, QWidget* parent = nullptr);

  void viewWillAppear() override;
  void updateView() override;

 protected:
  /// Without a current row the command only asks the operator to select one.
  Command& addRowCommand(const QString& text, std::function<void(int row)> run);
  /// A row command that edits one cell; see LiveTable::editCurrent().
  Command& addEditCommand(const QString& text, int column, UIKeyboard::Type keyboard, const LiveTable::Commit& commit);
  /// For commands that are rather disabled without a current row.
  Condition hasCurrentRow() const;

  LiveTable& table;
};
