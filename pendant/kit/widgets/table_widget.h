// The kit's table.
#pragma once

#include <QTableWidget>
#include <vector>

/// Starts as every pendant table looks: no frame, no row headers, one whole row selected at a time, and cells that are
/// edited by a command, never by touching them.
class UITableWidget : public QTableWidget {
  Q_OBJECT

 public:
  /// Columns share the width. A column of a width, which holds figures, names and the like, gets that width, or what
  /// its title and the texts it has shown need where that is more; where the room is short, it gives back what it
  /// does not need. Columns of width 0 share what the others leave: where a table has one, it holds free text, takes
  /// the rest, and cuts a text too long for it with "…", whose whole text a tap on the cell shows. Where there are
  /// several, none gets less than its title and its texts need. The table scrolls sideways only where even that
  /// does not fit.
  struct Column {
    QString title;
    int width = 0;  ///< Pixels.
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
  /// Whether the column holds free text, which it cuts where its room is short; a tap shows the whole text.
  bool elides(int column) const;
  /// Whether the cell's text is cut where it is shown.
  bool isCut(const QModelIndex& cell) const;

 protected:
  bool event(QEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  QTableWidgetItem* ensureItem(int row, int column);
  /// Remembers the widest text that each column has shown, so that its width never jumps back.
  void noteWidths(const QModelIndex& topLeft, const QModelIndex& bottomRight);
  /// What the column's title and the texts it has shown need.
  int need(int column) const;
  void shareRoom();
  void showWholeText(const QModelIndex& cell);

  QList<Column> columns_;
  std::vector<int> widest_;  ///< Of each column, in pixels.
};
