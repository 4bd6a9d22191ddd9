#include "pendant/kit/forms/live_table.h"

#include <QTimer>
#include <algorithm>

LiveTable::LiveTable(QWidget* parent) : UITableWidget(parent) {}

void LiveTable::setRows(int count, RowTexts texts) {
  texts_ = std::move(texts);
  setRowCount(count);
}

void LiveTable::setFetch(int batch, Fetch fetch) {
  batch_ = std::max(batch, 1);
  fetch_ = std::move(fetch);
}

void LiveTable::refresh() {
  if (isEditing() || !texts_) return;
  const int lastInView = rowAt(viewport()->height() - 1);
  const int end = lastInView < 0 ? rowCount() : lastInView + 1;
  for (int first = std::max(rowAt(0), 0); first < end; first += batch_) {
    const int count = std::min(batch_, end - first);
    if (fetch_ && !fetch_(first, count)) return;
    fillRows(first, count);
  }
}

void LiveTable::fillRows(int first, int count) {
  for (int row = first; row < first + count; ++row) {
    const QStringList texts = texts_(row);
    for (int column = 0; column < columnCount(); ++column) setValue(row, column, texts.value(column));
  }
}

void LiveTable::editCurrent(int column, UIKeyboard::Type keyboard, Commit commit) {
  if (currentRow() < 0) return;
  UIKeyboard::setKeyboardType(keyboard);
  openEditor(currentRow(), column);
  edited_ = currentIndex();
  commit_ = std::move(commit);
}

void LiveTable::commitData(QWidget* editor) {
  const bool refused = refuses(editor);
  UITableWidget::commitData(editor);
  Commit commit = std::exchange(commit_, {});
  // A refused text is never handed on: the cell keeps the value before, and nothing is written.
  if (refused || !commit || !edited_.isValid()) return;
  // Queued, because a commit may open a box, and that must not happen while Qt is closing the editor.
  QTimer::singleShot(0, this, [commit = std::move(commit), row = edited_.row(), text = edited_.data().toString()] {
    commit(row, text);
  });
}

void LiveTable::resizeEvent(QResizeEvent* event) {
  UITableWidget::resizeEvent(event);
  refreshSoon();
}

void LiveTable::scrollContentsBy(int dx, int dy) {
  UITableWidget::scrollContentsBy(dx, dy);
  refreshSoon();
}

/// Rows that come into view should not stay blank until the page's next refresh.
void LiveTable::refreshSoon() {
  if (std::exchange(refreshDue_, true)) return;
  QTimer::singleShot(0, this, [this] {
    refreshDue_ = false;
    if (isVisible()) refresh();
  });
}
