#include "pendant/kit/pages/table_view_controller.h"

#include <QScrollBar>
#include <QTimerEvent>

#include "pendant/kit/hooks.h"
#include "pendant/kit/look.h"
#include "pendant/kit/pages/table_view_cell.h"
#include "pendant/kit/widgets/item_delegates.h"

namespace {

/// An invisible first row, which is current while no cell looks selected.
constexpr int kPlaceholderRow = 0;
constexpr int kSelectionFadeMs = 200;

}  // namespace

UITableView::UITableView(QWidget* parent) : QListWidget(parent) {
  setFrameShape(QFrame::NoFrame);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setVerticalScrollMode(ScrollPerPixel);
  // The list would take its step from its first row, the placeholder, which is 0 pixels high: the arrows of the
  // scroll bar and the mouse wheel would then not move it.
  verticalScrollBar()->setSingleStep(Look::kRowHeight);
  setItemDelegate(new UITableViewStyledItemDelegate(this));
}

// A list that was laid out wider than it ends up, as one built before it is pushed, would keep its rows that wide.
// The scroll bar that appears while the rows are laid out narrows them once more, so they are laid out again after.
void UITableView::resizeEvent(QResizeEvent* event) {
  QListWidget::resizeEvent(event);
  doItemsLayout();
  scheduleDelayedItemsLayout();
}

QWidget* UITableViewDelegate::cellForRowAt(UITableView*, int section, int row) {
  return new UITableViewCell(QString("%1,%2").arg(section).arg(row));
}

float UITableViewDelegate::heightForRowAt(UITableView*, int, int) { return Look::kRowHeight; }

UITableViewController::UITableViewController(QWidget* parent)
    : UITableViewController(UIViewController::tr("Title"), parent) {}

UITableViewController::UITableViewController(const QString& title, QWidget* parent)
    : UIViewController(title, parent), tableView_(new UITableView) {
  setContentView(tableView_);
  connect(tableView_, &QListWidget::itemClicked, this, &UITableViewController::onItemClicked);
  connect(tableView_, &QListWidget::currentItemChanged, this,
          [this](QListWidgetItem*, QListWidgetItem* previous) { rowBeforeTap_ = tableView_->row(previous); });
}

void UITableViewController::setup() {
  if (!delegate_ || tableView_->count() > 0) return;
  addItem(nullptr, 0, false);
  const int sections = delegate_->numberOfSections(tableView_);
  for (int section = 0; section < sections; ++section) addSection(section);
  clearSelection();
}

void UITableViewController::addSection(int section) {
  QWidget* header = delegate_->viewForHeaderInSection(tableView_, section);
  if (!header) {
    header = new QLabel(delegate_->titleForHeaderInSection(tableView_, section));
    header->setObjectName("sectionHeader");
  }
  addItem(header, delegate_->heightForHeaderInSection(tableView_, section), false);

  QVector<int> listRows;
  QVector<QWidget*> cells;
  const int rows = delegate_->numberOfRowsInSection(tableView_, section);
  for (int row = 0; row < rows; ++row) {
    listRows << tableView_->count();
    cells << delegate_->cellForRowAt(tableView_, section, row);
    addItem(cells.back(), delegate_->heightForRowAt(tableView_, section, row),
            delegate_->shouldHighlightRowAt(tableView_, section, row));
  }
  listRows_ << listRows;
  tableView_->sections() << cells;

  if (QWidget* footer = delegate_->viewForFooterInSection(tableView_, section)) {
    addItem(footer, delegate_->heightForFooterInSection(tableView_, section), false);
  }
}

void UITableViewController::addItem(QWidget* widget, float height, bool selectable) {
  auto* item = new QListWidgetItem(tableView_);
  item->setSizeHint({0, int(height)});
  if (!selectable) item->setFlags(Qt::NoItemFlags);
  if (widget) tableView_->setItemWidget(item, widget);
}

void UITableViewController::clear() {
  tableView_->clear();
  tableView_->sections().clear();
  listRows_.clear();
  whyDisabled_.clear();
}

void UITableViewController::clearSelection() {
  tableView_->selectionModel()->setCurrentIndex(tableView_->model()->index(kPlaceholderRow, 0),
                                                QItemSelectionModel::Clear);
}

IndexPath UITableViewController::currentIndexPath() const {
  for (int section = 0; section < listRows_.size(); ++section) {
    const int row = listRows_[section].indexOf(tableView_->currentRow());
    if (row >= 0) return {section, row};
  }
  return {};
}

QWidget* UITableViewController::cellAt(int section, int row) const {
  return tableView_->sections().value(section).value(row);
}

void UITableViewController::setCurrentIndexPath(int section, int row) {
  if (!delegate_ || !cellAt(section, row)) return;
  tableView_->setCurrentRow(listRows_[section][row]);
  delegate_->didSelectRowAt(tableView_, section, row);
}

void UITableViewController::setIndexPathEnabled(int section, int row, bool enabled, std::optional<QString> whyNot) {
  QWidget* cell = cellAt(section, row);
  if (!cell) return;
  cell->setEnabled(enabled);
  if (!enabled && whyNot) {
    whyDisabled_.insert(cell, *whyNot);
  } else {
    whyDisabled_.remove(cell);
  }
}

void UITableViewController::setIndexPathVisible(int section, int row, bool visible) {
  if (cellAt(section, row)) tableView_->setRowHidden(listRows_[section][row], !visible);
}

void UITableViewController::scrollToCell(int section, int row) {
  if (!cellAt(section, row)) return;
  tableView_->scrollToItem(tableView_->item(listRows_[section][row]), QAbstractItemView::PositionAtCenter);
}

void UITableViewController::onItemClicked() {
  const auto [section, row] = currentIndexPath();
  const QWidget* cell = cellAt(section, row);
  if (!delegate_ || !cell) return;
  if (cell->isEnabled()) {
    delegate_->didSelectRowAt(tableView_, section, row);
  } else {
    // The row that the tap made current shows nothing: the mark goes back to the one whose choice stands.
    if (rowBeforeTap_ > kPlaceholderRow) {
      tableView_->setCurrentRow(rowBeforeTap_);
    } else {
      clearSelection();
    }
    if (const auto why = whyDisabled_.constFind(cell); why == whyDisabled_.cend()) {
      Kit::warnNotAuthorized();
    } else if (!why->isEmpty()) {
      Kit::info(*why);
    }
  }
}

void UITableViewController::viewWillAppearInternal() {
  if (clearsSelection_ && tableView_->currentRow() > kPlaceholderRow) {
    clearSelectionTimer_.start(kSelectionFadeMs, this);
  }
}

void UITableViewController::timerEvent(QTimerEvent* event) {
  if (event->timerId() != clearSelectionTimer_.timerId()) return;
  clearSelectionTimer_.stop();
  clearSelection();
}
