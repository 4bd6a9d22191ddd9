// The kit's table.
#pragma once

#include <QTableWidget>
#include <map>
#include <optional>
#include <vector>

#include "pendant/kit/widgets/num_edit.h"

/// Starts as every pendant table looks: no frame, no row headers, one whole row selected at a time, and cells that are
/// edited by a command, never by touching them.
class UITableWidget : public QTableWidget {
  Q_OBJECT

 public:
  /// Columns share the width. A column of a width, which holds figures, names and the like, gets that width, or what
  /// its title and its texts need where that is more; where the room is short, it gives back what it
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
  /// The column holds numbers of that kind: an edit that ends with any other text is refused as a number edit refuses
  /// it, and the cell keeps its text. Without a kind it holds any text again.
  void holdNumbers(int column, std::optional<UINumEdit::Kind> kind) {
    if (kind) {
      numbers_[column] = *kind;
    } else {
      numbers_.erase(column);
    }
  }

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
  /// Whether the edit that ends in the editor is one that a column of numbers refuses.
  bool refuses(const QWidget* editor) const;
  void commitData(QWidget* editor) override;
  bool event(QEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  QTableWidgetItem* ensureItem(int row, int column);
  /// The widest text of a column, and its row.
  struct Widest {
    int width = 0;  ///< Pixels.
    int row = -1;
  };

  /// Keeps what the widest text of each column needs: a wider text widens its column at once, and when the widest
  /// one becomes narrower the column is measured anew, so that it gives back room that no text needs any more.
  void noteWidths(const QModelIndex& topLeft, const QModelIndex& bottomRight);
  /// Measures every cell anew, as when the font has changed or rows have gone.
  void measureAll();
  Widest widestIn(int column) const;
  int widthOf(const QModelIndex& cell) const;
  /// What the column's title and its widest text need.
  int need(int column) const;
  void shareRoom();
  void showWholeText(const QModelIndex& cell);

  QList<Column> columns_;
  std::vector<Widest> widest_;              ///< Of each column.
  std::map<int, UINumEdit::Kind> numbers_;  ///< The columns that hold numbers.
};
