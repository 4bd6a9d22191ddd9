#include "pendant/kit/widgets/table_widget.h"

#include <QFocusEvent>
#include <QHeaderView>
#include <QLineEdit>
#include <QToolTip>
#include <algorithm>
#include <numeric>

#include "pendant/kit/widgets/item_delegates.h"

namespace {

constexpr int kLinesMargin = 6;  ///< Pixels above and below the lines of a cell that has several.

}  // namespace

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
  connect(model(), &QAbstractItemModel::rowsRemoved, this, &UITableWidget::measureAll);
  connect(this, &QAbstractItemView::clicked, this, &UITableWidget::showWholeText);
}

void UITableWidget::setColumns(const QList<Column>& columns) {
  columns_ = columns;
  widest_.assign(std::size_t(columns.size()), {});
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

bool UITableWidget::refuses(const QWidget* editor) const {
  const auto number = numbers_.find(currentColumn());
  const auto* typed = qobject_cast<const QLineEdit*>(editor);
  return number != numbers_.end() && typed && !UINumEdit::holdsNumber(typed->text().trimmed(), number->second);
}

void UITableWidget::commitData(QWidget* editor) {
  if (refuses(editor)) return UINumEdit::warnIllegal();
  QTableWidget::commitData(editor);
}

bool UITableWidget::event(QEvent* event) {
  const bool handled = QTableWidget::event(event);
  // The style sheet may set the font only now: what the texts need is measured again.
  if (event->type() == QEvent::Polish || event->type() == QEvent::FontChange) measureAll();
  return handled;
}

void UITableWidget::measureAll() {
  std::ranges::fill(widest_, Widest{});
  if (rowCount() > 0 && columnCount() > 0) {
    noteWidths(model()->index(0, 0), model()->index(rowCount() - 1, columnCount() - 1));
  }
  shareRoom();
}

UITableWidget::Widest UITableWidget::widestIn(int column) const {
  Widest widest;
  for (int row = 0; row < rowCount(); ++row) {
    if (const int width = widthOf(model()->index(row, column)); width > widest.width) widest = {width, row};
  }
  return widest;
}

int UITableWidget::widthOf(const QModelIndex& cell) const {
  return itemDelegate()->sizeHint(viewOptions(), cell).width() + (showGrid() ? 1 : 0);
}

void UITableWidget::resizeEvent(QResizeEvent* event) {
  QTableWidget::resizeEvent(event);
  shareRoom();
}

void UITableWidget::noteWidths(const QModelIndex& topLeft, const QModelIndex& bottomRight) {
  bool changed = false;
  for (int column = topLeft.column(); column <= bottomRight.column() && column < columns_.size(); ++column) {
    Widest& widest = widest_[std::size_t(column)];
    bool shrank = false;
    for (int row = topLeft.row(); row <= bottomRight.row(); ++row) {
      const QModelIndex cell = model()->index(row, column);
      // A text of several lines gets a row that holds them with room above and below.
      const int tall = itemDelegate()->sizeHint(viewOptions(), cell).height() + 2 * kLinesMargin;
      if (cell.data().toString().contains('\n') && tall > rowHeight(row)) setRowHeight(row, tall);
      const int width = widthOf(cell);
      if (width > widest.width) {
        widest = {width, row};
        changed = true;
      } else if (row == widest.row && width < widest.width) {
        shrank = true;
      }
    }
    // The widest text has become narrower: the column needs what its widest text now needs.
    if (shrank) {
      widest = widestIn(column);
      changed = true;
    }
  }
  if (changed) shareRoom();
}

int UITableWidget::need(int column) const {
  const QHeaderView& header = *horizontalHeader();
  const int title = header.isHidden() ? 0 : header.sectionSizeHint(column);
  return std::max(title, widest_[std::size_t(column)].width);
}

bool UITableWidget::elides(int column) const {
  return columns_.value(column).width == 0 && std::ranges::count(columns_, 0, &Column::width) == 1;
}

bool UITableWidget::isCut(const QModelIndex& cell) const {
  const QRect shown = visualRect(cell);
  return !shown.isEmpty() && itemDelegate()->sizeHint(viewOptions(), cell).width() > shown.width();
}

void UITableWidget::showWholeText(const QModelIndex& cell) {
  if (!elides(cell.column()) || !isCut(cell)) return;
  const QRect shown = visualRect(cell);
  QToolTip::showText(viewport()->mapToGlobal(shown.bottomLeft()), cell.data().toString(), viewport(), shown);
}

void UITableWidget::shareRoom() {
  QHeaderView& header = *horizontalHeader();
  std::vector<int> sized;
  std::vector<int> widths;
  std::vector<int> sharing;
  int spareOfSized = 0;  // What the sized columns have beyond their need.
  int sharingNeed = 0;
  int most = 0;
  for (int index = 0; index < columns_.size(); ++index) {
    const int needed = need(index);
    if (columns_[index].width > 0) {
      sized.push_back(index);
      widths.push_back(std::max(columns_[index].width, needed));
      spareOfSized += widths.back() - needed;
    } else {
      sharing.push_back(index);
      sharingNeed += needed;
      most = std::max(most, needed);
    }
  }
  // Where the room is short, the sized columns give back what they do not need, each in proportion to what it has;
  // without a column that shares, only where the table then fits, since it scrolls sideways either way.
  const int room = viewport()->width();
  const int wanted = std::accumulate(widths.begin(), widths.end(), sharingNeed);
  const bool fitsWhenGiven = wanted - spareOfSized <= room;
  const int giveBack = sharing.empty() && !fitsWhenGiven ? 0 : std::clamp(wanted - room, 0, spareOfSized);
  int owed = giveBack;
  for (std::size_t place = 0; place < sized.size(); ++place) {
    const int spare = widths[place] - need(sized[place]);
    const int given = spareOfSized > 0 ? int(qint64(giveBack) * spare / spareOfSized) : 0;
    widths[place] -= given;
    owed -= given;
  }
  for (std::size_t place = 0; place < sized.size() && owed > 0; ++place) {
    const int given = std::min(owed, widths[place] - need(sized[place]));
    widths[place] -= given;
    owed -= given;
  }
  int left = room;
  for (std::size_t place = 0; place < sized.size(); ++place) {
    header.setSectionResizeMode(sized[place], QHeaderView::Fixed);
    header.resizeSection(sized[place], widths[place]);
    left -= widths[place];
  }
  const int count = int(sharing.size());
  if (count == 0) return;
  if (count == 1) {
    // The free text takes the rest; a text too long for it is cut, but never its title.
    const int index = sharing.front();
    const bool fits = left >= need(index);
    const int title = header.isHidden() ? 1 : header.sectionSizeHint(index);
    header.setSectionResizeMode(index, fits ? QHeaderView::Stretch : QHeaderView::Fixed);
    if (!fits) header.resizeSection(index, std::max(left, title));
    return;
  }
  // Equal shares where each is enough; else each its need and what is left over; else the table scrolls sideways.
  const bool even = left >= count * most;
  const int spare = std::max(left - sharingNeed, 0);
  for (int place = 0; place < count; ++place) {
    const int index = sharing[std::size_t(place)];
    header.setSectionResizeMode(index, even ? QHeaderView::Stretch : QHeaderView::Fixed);
    if (even) continue;
    const int share = spare / count + (place == count - 1 ? spare % count : 0);
    header.resizeSection(index, need(index) + share);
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
