#include "pendant/kit/widgets/table_widget.h"

#include <QFocusEvent>
#include <QHeaderView>
#include <algorithm>

#include "pendant/kit/widgets/item_delegates.h"

UITableWidget::UITableWidget(QWidget* parent) : QTableWidget(parent) {
  setFrameShape(QFrame::NoFrame);
  setSelectionMode(SingleSelection);
  setSelectionBehavior(SelectRows);
  setEditTriggers(NoEditTriggers);
  setWordWrap(false);
  setItemDelegate(new UITableViewStyledItemDelegate(this));
  verticalHeader()->hide();
  verticalHeader()->setDefaultSectionSize(Look::kFieldHeight);
  horizontalHeader()->setHighlightSections(false);
  horizontalHeader()->setSectionsClickable(false);
  horizontalHeader()->setMinimumSectionSize(1);
}

void UITableWidget::setColumns(const QList<Column>& columns) {
  columns_ = columns;
  setColumnCount(columns.size());
  for (int index = 0; index < columns.size(); ++index) {
    const Column& column = columns[index];
    auto* title = new QTableWidgetItem(column.title);
    title->setTextAlignment(int(column.alignment | Qt::AlignVCenter));
    setHorizontalHeaderItem(index, title);
    horizontalHeader()->setSectionResizeMode(index, column.width > 0 ? QHeaderView::Fixed : QHeaderView::Stretch);
    if (column.width > 0) setColumnWidth(index, column.width);
  }
  horizontalHeader()->setHidden(std::ranges::all_of(columns, [](const Column& each) { return each.title.isEmpty(); }));
  shareRoom();
}

void UITableWidget::resizeEvent(QResizeEvent* event) {
  QTableWidget::resizeEvent(event);
  shareRoom();
}

void UITableWidget::shareRoom() {
  QHeaderView& header = *horizontalHeader();
  int left = viewport()->width();
  int sharing = 0;
  int least = 0;
  for (int index = 0; index < columns_.size(); ++index) {
    if (columns_[index].width > 0) {
      left -= columns_[index].width;
    } else {
      ++sharing;
      least = std::max(least, header.sectionSizeHint(index));
    }
  }
  const bool cramped = sharing > 0 && left < sharing * least;
  for (int index = 0; index < columns_.size(); ++index) {
    if (columns_[index].width > 0) continue;
    header.setSectionResizeMode(index, cramped ? QHeaderView::Fixed : QHeaderView::Stretch);
    if (cramped) header.resizeSection(index, least);
  }
}

QString UITableWidget::value(int row, int column) const { return model()->index(row, column).data().toString(); }

void UITableWidget::setValue(int row, int column, const QString& text) {
  if (QTableWidgetItem* cell = ensureItem(row, column)) cell->setText(text);
}

void UITableWidget::openEditor(int row, int column) {
  if (!ensureItem(row, column)) return;
  setCurrentCell(row, column);
  edit(currentIndex());
}

// Unless the focus comes by a tap, Qt makes the first row current without marking it. A command would then act on a row
// that the operator never chose.
void UITableWidget::focusInEvent(QFocusEvent* event) {
  QFocusEvent byTap(event->type(), Qt::MouseFocusReason);
  QTableWidget::focusInEvent(&byTap);
}

QTableWidgetItem* UITableWidget::ensureItem(int row, int column) {
  if (!model()->hasIndex(row, column)) return nullptr;
  if (!item(row, column)) {
    auto* cell = new QTableWidgetItem;
    cell->setTextAlignment(int(columns_.value(column).alignment | Qt::AlignVCenter));
    setItem(row, column, cell);
  }
  return item(row, column);
}
