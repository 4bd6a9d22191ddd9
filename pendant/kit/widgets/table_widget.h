// The kit's table.
#pragma once

#include <QTableWidget>
#include <vector>

/// Starts as every pendant table looks: no frame, no row headers, one whole row selected at a time, and cells that are
/// edited by a command, never by touching them.
class UITableWidget : public QTableWidget {
  Q_OBJECT

 public:
  struct Column {
    QString title;
    /// Pixels, widened where the title with the header's padding needs more, and narrowed down to what the title and
    /// the texts shown need where the columns would not fit otherwise. Columns of width 0 share what the others leave,
    /// but never get less than their titles and the texts they have shown need: the table then scrolls sideways.
    int width = 0;
    Qt::Alignment alignment = Qt::AlignLeft;
  };

  explicit UITableWidget(QWidget* parent = nullptr);

  /// The header is hidden when no column has a title.
  void setColumns(const QList<Column>& columns);

  bool isEditing() const { return state() == EditingState; }
  /// The text of a cell; empty for one that was never set.
  QString value(int row, int column) const;
  /// Sets the text of a cell; one outside the table is ignored.
  void setValue(int row, int column, const QString& text);
  /// Makes the cell current and opens its editor. The item delegate's commitData() tells when the edit ends.
  void openEditor(int row, int column);

 protected:
  void focusInEvent(QFocusEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  QTableWidgetItem* ensureItem(int row, int column);
  /// Remembers the widest text that each column has shown, so that its width never jumps back.
  void noteWidths(const QModelIndex& topLeft, const QModelIndex& bottomRight);
  void shareRoom();

  QList<Column> columns_;
  std::vector<int> widest_;  ///< Of each column, in pixels.
};
