#include "pendant/kit/widgets/table_widget.h"

#include <QFocusEvent>
#include <QHeaderView>
#include <algorithm>
#include <cmath>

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
  connect(model(), &QAbstractItemModel::dataChanged, this, &UITableWidget::noteWidths);
}

void UITableWidget::setColumns(const QList<Column>& columns) {
  columns_ = columns;
  widest_.assign(std::size_t(columns.size()), 0);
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

void UITableWidget::noteWidths(const QModelIndex& topLeft, const QModelIndex& bottomRight) {
  const int gridLine = showGrid() ? 1 : 0;
  bool wider = false;
  for (int column = topLeft.column(); column <= bottomRight.column() && column < columns_.size(); ++column) {
    for (int row = topLeft.row(); row <= bottomRight.row(); ++row) {
      const int width = itemDelegate()->sizeHint(viewOptions(), model()->index(row, column)).width() + gridLine;
      if (width <= widest_[std::size_t(column)]) continue;
      widest_[std::size_t(column)] = width;
      wider = true;
    }
  }
  if (wider) shareRoom();
}

void UITableWidget::shareRoom() {
  QHeaderView& header = *horizontalHeader();
  const auto needOf = [&](int index) { return std::max(header.sectionSizeHint(index), widest_[std::size_t(index)]); };
  // A fixed column has the width it was given, or what its title needs where that is more.
  std::vector<int> fixed(std::size_t(columns_.size()), 0);
  std::vector<int> sharing;
  int fixedTotal = 0;
  int fixedSpare = 0;
  int needed = 0;
  int most = 0;
  for (int index = 0; index < columns_.size(); ++index) {
    if (columns_[index].width > 0) {
      const int width = std::max(columns_[index].width, header.sectionSizeHint(index));
      fixed[std::size_t(index)] = width;
      fixedTotal += width;
      fixedSpare += width - std::min(width, needOf(index));
      continue;
    }
    sharing.push_back(index);
    needed += needOf(index);
    most = std::max(most, needOf(index));
  }
  // Where the columns do not fit, the fixed ones give up what their titles and texts do not need before the table
  // scrolls sideways.
  if (const int over = fixedTotal + needed - viewport()->width(); over > 0 && fixedSpare > 0) {
    const double given = std::min(1.0, double(over) / fixedSpare);
    for (int index = 0; index < columns_.size(); ++index) {
      int& width = fixed[std::size_t(index)];
      if (width > 0) width -= int(std::ceil((width - std::min(width, needOf(index))) * given));
    }
  }
  int left = viewport()->width();
  for (int index = 0; index < columns_.size(); ++index) {
    if (columns_[index].width <= 0) continue;
    header.resizeSection(index, fixed[std::size_t(index)]);
    left -= fixed[std::size_t(index)];
  }
  if (sharing.empty()) return;
  const int count = int(sharing.size());
  // Equal shares where each is enough; else each its need and what is left over; else the table scrolls sideways.
  const bool even = left >= count * most;
  const int spare = std::max(left - needed, 0);
  for (int place = 0; place < count; ++place) {
    const int index = sharing[std::size_t(place)];
    header.setSectionResizeMode(index, even ? QHeaderView::Stretch : QHeaderView::Fixed);
    if (even) continue;
    const int share = spare / count + (place == count - 1 ? spare % count : 0);
    header.resizeSection(index, needOf(index) + share);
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
