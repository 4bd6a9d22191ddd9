#include "pendant/program/editor/program_editor.h"

#include <QPainter>
#include <QScrollBar>
#include <QTextBlock>

#include "pendant/kit/look.h"
#include "pendant/model/program_info.h"
#include "pendant/model/vsystem.h"
#include "pendant/program/editing.h"
#include "pendant/program/editor/highlighted_row.h"

namespace {

constexpr int kPointSize = 15;
constexpr int kMarkSize = 16;
constexpr int kNumberGap = 5;
constexpr QRgb kSelection = 0xffffbb;

/// Its blanks can be tapped, and let the view scroll sideways to the end of a row that is wider than its line.
const QString kEndMarker = QString("EOF").leftJustified(77);

}  // namespace

ProgramEditor::ProgramEditor(const ProgramInfo& program, QWidget* parent)
    : QPlainTextEdit(parent),
      program_(program),
      lineNumberArea_(new QWidget(this)),
      highlighter_(new ProgramSyntaxHighlighter(document())) {
  setFont(Look::monoFont(kPointSize));
  viewport()->setFont(font());
  viewport()->setCursor(Qt::ArrowCursor);
  setFrameShape(QFrame::NoFrame);
  setLineWrapMode(NoWrap);
  setTextInteractionFlags(Qt::NoTextInteraction);
  setContextMenuPolicy(Qt::NoContextMenu);
  setUndoRedoEnabled(false);
  setFocusPolicy(Qt::ClickFocus);
  lineNumberArea_->setFixedWidth(kMarkSize + fontMetrics().horizontalAdvance("999") + kNumberGap);
  lineNumberArea_->installEventFilter(this);
  setViewportMargins(lineNumberArea_->width(), 0, 0, 0);
  setPlainText(kEndMarker);
  updateHighlightedRow();

  connect(this, &QPlainTextEdit::updateRequest, this, [this] {
    lineNumberArea_->update();
    placeHighlightedRow();
  });
  connect(horizontalScrollBar(), &QScrollBar::valueChanged, this, &ProgramEditor::placeHighlightedRow);
  connect(verticalScrollBar(), &QScrollBar::valueChanged, this, &ProgramEditor::rehighlight, Qt::QueuedConnection);
}

void ProgramEditor::showProgram(int line, LineRange selection) {
  updateDocument();
  multiSelect_ = false;
  moveCursorToLine(line);
  if (selection.count() > 1) selectLines(selection);
  rehighlight();
}

/// Replaces only the lines between the first and the last that differ, so that the view stays where it is.
void ProgramEditor::updateDocument() {
  const DisplayStyle style = displayStyle();
  QStringList wanted, shown;
  for (const InstructionInfo& line : program_.lines()) wanted << Instruction::populateForDisplay(line, style);
  for (QTextBlock block = document()->begin(); block.next().isValid(); block = block.next()) shown << block.text();

  const int common = std::min(wanted.size(), shown.size());
  int head = 0, tail = 0;
  while (head < common && wanted[head] == shown[head]) ++head;
  while (head + tail < common && wanted[wanted.size() - 1 - tail] == shown[shown.size() - 1 - tail]) ++tail;
  replaceBlocks(head, shown.size() - head - tail, wanted.mid(head, wanted.size() - head - tail));
}

void ProgramEditor::replaceBlocks(int first, int count, const QStringList& texts) {
  QString text;
  for (QString line : texts) {
    // A stray break inside a line must not become a block: block and line numbers would part.
    for (const char16_t separator : {u'\n', u'\r', u'\u2029', u'\ufdd0', u'\ufdd1'})
      line.replace(QChar(separator), ' ');
    text += line + '\n';
  }
  QTextCursor cursor(document()->findBlockByNumber(first));
  cursor.setPosition(document()->findBlockByNumber(first + count).position(), QTextCursor::KeepAnchor);
  cursor.insertText(text);

  widestLine_ = 0;
  for (QTextBlock block = document()->begin(); block.next().isValid(); block = block.next())
    widestLine_ = std::max(widestLine_, fontMetrics().horizontalAdvance(block.text()));
}

void ProgramEditor::updateViewport() {
  const ScriptEngineProxy& engine = *VSystem::instance().scriptEngineProxy;
  if (programPointer_ != engine.programPointer() || robotPointer_ != engine.robotPointer()) lineNumberArea_->update();
  programPointer_ = engine.programPointer();
  robotPointer_ = engine.robotPointer();

  const DisplayStyle style = displayStyle();
  const int end = std::min(firstVisibleLine() + visibleBlocks().size(), program_.count());
  bool changed = false;
  for (int line = firstVisibleLine(); line < end; ++line) {
    const QString text = Instruction::populateForDisplay(program_.lines()[line], style);
    if (document()->findBlockByNumber(line).text() == text) continue;
    replaceBlocks(line, 1, {text});
    changed = true;
  }
  if (!changed) return;
  selectLines(selection_);
  updateHighlightedRow();
}

QRect ProgramEditor::blockArea(const QTextBlock& block) const {
  QRect area = blockBoundingGeometry(block).translated(contentOffset()).toRect();
  if (!block.next().isValid()) area.setHeight(area.height() - qRound(document()->documentMargin()));
  return area;
}

QVector<QTextBlock> ProgramEditor::visibleBlocks() const {
  QVector<QTextBlock> blocks;
  qreal top = contentOffset().y();
  for (QTextBlock block = firstVisibleBlock(); block.isValid() && top < viewport()->height(); block = block.next()) {
    blocks << block;
    top += blockBoundingRect(block).height();
  }
  return blocks;
}

void ProgramEditor::moveCursorToLine(int line) {
  line = std::clamp(line, 0, blockCount() - 1);
  const int sideways = horizontalScrollBar()->value();
  setTextCursor(QTextCursor(document()->findBlockByNumber(line)));
  ensureCursorVisible();
  horizontalScrollBar()->setValue(sideways);
  rowShown_ = true;
  setCurrentLine(line);
}

void ProgramEditor::moveCursorToPP() {
  const int pointer = VSystem::instance().scriptEngineProxy->programPointer();
  if (pointer != currentLine_ || !rowShown_) moveCursorToLine(pointer);
}

void ProgramEditor::setCurrentLine(int line) {
  const int previous = std::exchange(currentLine_, line);
  const bool selects = line != previous && std::exchange(multiSelect_, false);
  selectLines(selects ? std::optional(LineRange{std::min(line, previous), std::max(line, previous)}) : std::nullopt);
  updateHighlightedRow();
  if (line != previous) emit currentLineChanged();
}

void ProgramEditor::selectLines(std::optional<LineRange> lines) {
  if (!lines && !selection_) return;
  if (lines) lines->last = std::min(lines->last, program_.count() - 1);
  selection_ = lines && lines->count() > 0 ? lines : std::nullopt;

  QList<QTextEdit::ExtraSelection> stripes;
  for (int line = selection_ ? selection_->first : 0; selection_ && line <= selection_->last; ++line) {
    QTextEdit::ExtraSelection stripe{QTextCursor(document()->findBlockByNumber(line)), {}};
    stripe.format.setBackground(QColor(kSelection));
    stripe.format.setProperty(QTextFormat::FullWidthSelection, true);
    stripes << stripe;
  }
  setExtraSelections(stripes);
}

void ProgramEditor::updateHighlightedRow() {
  const InstructionInfo line = program_.hasLine(currentLine_) ? program_.lines()[currentLine_]
                                                              : InstructionInfo{.unparsed = true, .text = kEndMarker};
  if (!row_ || rowLine_ != currentLine_ || !row_->showLine(line)) {
    HighlightedRow* old = std::exchange(row_, new HighlightedRow(line, viewport()));
    rowLine_ = currentLine_;
    row_->setEnabled(rowEnabled_);
    connect(row_, &HighlightedRow::edited, this, &ProgramEditor::onRowEdited);
    if (old) {
      old->disconnect(this);
      if (old->focusedParameter()) setFocus();
      old->hide();
      old->deleteLater();  // This may be running inside one of its signals.
    }
  }
  placeHighlightedRow();
}

void ProgramEditor::placeHighlightedRow() {
  const QTextBlock block = document()->findBlockByNumber(rowLine_);
  if (!row_ || !block.isValid()) return;
  QRect area = blockArea(block);
  area.setWidth(viewport()->width() + horizontalScrollBar()->maximum());
  row_->setGeometry(area.united({area.topLeft(), QSize(row_->sizeHint().width(), 1)}));
  row_->setVisible(rowShown_);
  showSidewaysBarWhenNeeded();
}

// The end marker's blanks reach beyond the view, so that it can be scrolled to the end of a highlighted row that is
// wider than its line. Where no line and no such row is wider than the view, there is nothing to scroll to.
void ProgramEditor::showSidewaysBarWhenNeeded() {
  int widest = widestLine_;
  if (program_.hasLine(rowLine_)) widest = std::max(widest, row_->sizeHint().width());
  const int room = viewport()->width() - 2 * qRound(document()->documentMargin());
  const Qt::ScrollBarPolicy policy = widest > room ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff;
  if (policy == horizontalScrollBarPolicy()) return;
  if (policy == Qt::ScrollBarAlwaysOff) horizontalScrollBar()->setValue(0);
  setHorizontalScrollBarPolicy(policy);
}

void ProgramEditor::setHighlightedRowEnabled(bool enabled) {
  if (enabled == std::exchange(rowEnabled_, enabled)) return;
  finishEditing();
  row_->setEnabled(enabled);
}

void ProgramEditor::finishEditing() {
  if (row_->focusedParameter()) setFocus();
}

void ProgramEditor::onRowEdited(const InstructionInfo& changed) {
  emit lineEdited(rowLine_, changed);
  updateHighlightedRow();
}

void ProgramEditor::editExpression(Instruction::ExpressionEdit edit) {
  const std::optional<int> focused = row_->focusedParameter();
  if (!focused) return;
  InstructionInfo changed = row_->draft();
  const std::optional<int> next = edit(changed, *focused);
  if (!next) return;
  onRowEdited(changed);
  row_->focusParameter(*next);
}

void ProgramEditor::showSearch(const QString& text, SearchItem current) {
  highlighter_->setSearchRule(text, current);
  if (current.line >= 0) moveCursorToLine(current.line);
  rowShown_ = current.line < 0;
  placeHighlightedRow();
  rehighlight();
}

void ProgramEditor::rehighlight() {
  for (const QTextBlock& block : visibleBlocks()) highlighter_->rehighlightBlock(block);
}

void ProgramEditor::mousePressEvent(QMouseEvent* event) {
  const QTextCursor tapped = cursorForPosition(event->pos());
  if (tapped.atEnd()) return;  // The empty space below the program.
  moveCursorToLine(tapped.blockNumber());
  emit mousePressed();
}

void ProgramEditor::resizeEvent(QResizeEvent* event) {
  QPlainTextEdit::resizeEvent(event);
  lineNumberArea_->setGeometry(0, 0, lineNumberArea_->width(), viewport()->height());
  placeHighlightedRow();
}

bool ProgramEditor::eventFilter(QObject* watched, QEvent* event) {
  if (watched != lineNumberArea_ || event->type() != QEvent::Paint) return QPlainTextEdit::eventFilter(watched, event);
  paintLineNumbers();
  return true;
}

void ProgramEditor::paintLineNumbers() {
  const bool showsRobot = !VSystem::instance().checkPeMaskBit(PeBit::HideRobotPointer);
  QPainter painter(lineNumberArea_);
  painter.fillRect(lineNumberArea_->rect(), Qt::white);
  painter.setFont(font());
  for (const QTextBlock& block : visibleBlocks()) {
    const int line = block.blockNumber();
    const QRect area(0, blockArea(block).top(), lineNumberArea_->width() - kNumberGap, blockArea(block).height());
    painter.drawText(area, Qt::AlignRight | Qt::AlignVCenter, QString::number(line + 1));

    const bool program = line == programPointer_;
    const bool robot = line == robotPointer_ && showsRobot;
    if (program_.count() == 0 || (!program && !robot)) continue;
    const QIcon& mark = !robot ? programMark_ : program ? bothMark_ : robotMark_;
    mark.paint(&painter, {0, area.center().y() - kMarkSize / 2, kMarkSize, kMarkSize});
  }
}
