// A table of controller data that keeps itself up to date cheaply: only the rows in view are read and written.
#pragma once

#include <functional>

#include "pendant/kit/keyboard/keyboard.h"
#include "pendant/kit/widgets/table_widget.h"

class LiveTable : public UITableWidget {
  Q_OBJECT

 public:
  /// The texts of a row, one for each column. Missing ones are empty.
  using RowTexts = std::function<QStringList(int row)>;
  /// Brings rows `first` to `first + count - 1` from the controller to where RowTexts finds them.
  using Fetch = std::function<bool(int first, int count)>;
  using Commit = std::function<void(int row, const QString& text)>;

  explicit LiveTable(QWidget* parent = nullptr);

  void setRows(int count, RowTexts texts);
  /// `batch` is the most rows that one call may ask for. Without a Fetch the rows come from RowTexts alone.
  void setFetch(int batch, Fetch fetch);

  /// Renews the rows in view, but none while a cell is being edited, and none from a failed batch on.
  void refresh();
  /// Opens the editor on a cell of the current row. When the edit ends, `commit` gets the text, unless the column holds
  /// numbers and refuses it; the next refresh shows what was really stored.
  void editCurrent(int column, UIKeyboard::Type keyboard, Commit commit);

 protected:
  void commitData(QWidget* editor) override;
  void resizeEvent(QResizeEvent* event) override;
  void scrollContentsBy(int dx, int dy) override;

 private:
  void fillRows(int first, int count);
  void refreshSoon();

  RowTexts texts_;
  Fetch fetch_;
  int batch_ = 1;
  Commit commit_;
  QPersistentModelIndex edited_;
  bool refreshDue_ = false;
};
