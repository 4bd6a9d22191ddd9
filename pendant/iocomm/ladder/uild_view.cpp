#include "pendant/iocomm/ladder/uild_view.h"

#include <QGraphicsScene>
#include <QGraphicsView>
#include <QHBoxLayout>

UILDView::UILDView(QWidget* parent)
    : QWidget(parent),
      parser_(new PlcParser(this)),
      scene_(new QGraphicsScene(this)),
      view_(new QGraphicsView(scene_)) {
  scene_->setBackgroundBrush(QColor(243, 243, 243));
  view_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  layout->addWidget(view_);
  connect(scene_, &QGraphicsScene::selectionChanged, this, &UILDView::onSelectionChanged);
  rebuild();
}

UILDView::~UILDView() { scene_->blockSignals(true); }

UILDBlock* UILDView::block(int row, int col) const {
  if (row < 0 || row >= rowCount() || col < 0 || col >= LadderGrid::kColumns) return nullptr;
  return blocks_[std::size_t(row) * LadderGrid::kColumns + std::size_t(col)];
}

void UILDView::rebuild() {
  {
    // Cells that come and go change no selection that anyone must hear of.
    const QSignalBlocker quiet(scene_);
    const std::size_t wanted = std::size_t(rowCount()) * LadderGrid::kColumns;
    while (blocks_.size() > wanted) {
      delete blocks_.back();
      blocks_.pop_back();
    }
    while (blocks_.size() < wanted) {
      const int index = int(blocks_.size());
      blocks_.push_back(new UILDBlock(grid_, index / LadderGrid::kColumns, index % LadderGrid::kColumns));
      scene_->addItem(blocks_.back());
    }
    for (UILDBlock* each : blocks_) each->update();
  }
  // Unblocked: the view learns of the new size from the scene's signal, and sizes its scroll bars by it.
  scene_->setSceneRect(0, 0, LadderGrid::kColumns * UILDBlock::kWidth, rowCount() * UILDBlock::kHeight);
}

void UILDView::repaint(const std::vector<LadderGrid::Position>& positions) {
  for (const auto& [row, col] : positions) block(row, col)->update();
}

bool UILDView::insertRow(int row) {
  const UILDBlock* selected = selectedBlock();
  const LadderGrid::Position was =
      selected ? LadderGrid::Position{selected->row(), selected->col()} : LadderGrid::Position{};
  if (!grid_.insertRow(row)) return false;
  // The cells stay where they are while the rows move through them, so the selection must be made anew.
  scene_->clearSelection();
  rebuild();
  if (was.row >= 0) setSelected(was.row >= row ? was.row + 1 : was.row, was.col, true);
  return true;
}

bool UILDView::deleteRow(int row) {
  const UILDBlock* selected = selectedBlock();
  const LadderGrid::Position was =
      selected ? LadderGrid::Position{selected->row(), selected->col()} : LadderGrid::Position{};
  const int lastRow = rowCount() - 1;
  if (!grid_.deleteRow(row)) return false;
  scene_->clearSelection();
  rebuild();
  if (was.row >= 0) setSelected(was.row == lastRow ? was.row - 1 : was.row, was.col, true);
  onSelectionChanged();
  return true;
}

void UILDView::deleteAll() {
  grid_.deleteAll();
  rebuild();
}

void UILDView::setSelected(int row, int col, bool selected) {
  if (UILDBlock* target = block(row, col)) {
    target->setSelected(selected);
    if (selected) view_->ensureVisible(target);
  }
}

UILDBlock* UILDView::selectedBlock() const {
  const QList<QGraphicsItem*> items = scene_->selectedItems();
  return items.isEmpty() ? nullptr : static_cast<UILDBlock*>(items.first());
}

int UILDView::selectedRow() const {
  const UILDBlock* selected = selectedBlock();
  return selected ? selected->row() : -1;
}

void UILDView::onSelectionChanged() { emit currentBlockChanged(selectedBlock()); }

UILDBlock* UILDView::setBlockByClick(UILDBlock* target, int code) {
  if (!target) return nullptr;
  const int rowsBefore = rowCount();
  const auto next = grid_.setBlockByClick({target->row(), target->col()}, code);
  if (rowCount() != rowsBefore) rebuild();
  if (!next) return nullptr;
  for (UILDBlock* each : blocks_) each->update();
  return block(next->row, next->col);
}

void UILDView::changeBlock(UILDBlock* target, const std::function<void(LadderCell&)>& change) {
  if (!target) return;
  change(*grid_.cell(target->row(), target->col()));
  target->update();
}

void UILDView::setOnline(bool online) {
  online_ = online;
  if (!online) repaint(grid_.clearActive());
}

void UILDView::updateView(std::span<const std::uint32_t> image) {
  if (online_) repaint(grid_.updateView(image));
}

bool UILDView::loadIL(const QString& path) {
  if (!parser_->parse(path)) {
    grid_.setError(LadderGrid::tr("Failed to parse IL"));
    return false;
  }
  scene_->clearSelection();
  if (!grid_.load(*parser_)) return false;
  rebuild();
  onSelectionChanged();
  return true;
}

bool UILDView::validateBlocks() {
  const bool valid = grid_.validateBlocks();
  for (UILDBlock* each : blocks_) each->update();
  return valid;
}

bool UILDView::generateIL(const QString& path) {
  const bool built = grid_.generate(*parser_);
  for (UILDBlock* each : blocks_) each->update();
  return built && parser_->output(path);
}
