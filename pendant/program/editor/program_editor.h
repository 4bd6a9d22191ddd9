// The text view of the program: its lines, an end marker, line numbers with the two pointers, and the highlighted row.
//
// It only shows. The program is changed elsewhere (program_edits.h), and the view is then told to follow. Block n of
// the document is line n of the program; the last block is the end marker, whose number is the program's line count.
#pragma once

#include <QIcon>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <optional>

#include "pendant/model/instruction/expression.h"
#include "pendant/program/editor/syntax_highlighter.h"

class HighlightedRow;
class ProgramInfo;

struct LineRange {
  int first = 0;
  int last = 0;
  int count() const { return last - first + 1; }
};

class ProgramEditor : public QPlainTextEdit {
  Q_OBJECT

 public:
  explicit ProgramEditor(const ProgramInfo& program, QWidget* parent = nullptr);

  // Following the program

  /// Shows all lines as they are now, with the cursor on `line`. A range of several lines is selected.
  void showProgram(int line, LineRange selection = {});
  /// The 200 ms refresh: the pointers, and those of the lines in view whose comments or signal states have changed.
  void updateViewport();

  // Cursor and selection

  int currentLineNumber() const { return currentLine_; }
  int firstVisibleLine() const { return firstVisibleBlock().blockNumber(); }
  /// Drops the selection.
  void moveCursorToLine(int line);
  void moveCursorToPP();
  /// The selection, or else the current line.
  LineRange selectedLines() const { return selection_.value_or(LineRange{currentLine_, currentLine_}); }
  /// While on, the next move of the cursor selects the lines that it passes over.
  void setMultiSelect(bool on) { multiSelect_ = on; }
  bool multiSelect() const { return multiSelect_; }

  // The highlighted row

  void setHighlightedRowEnabled(bool enabled);
  /// Ends the edit of a field, which hands in what was typed.
  void finishEditing();
  /// Applies an expression key to the field being edited.
  void editExpression(Instruction::ExpressionEdit edit);

  /// Marks every `text` and goes to `current`, if there is one. The row is hidden there, so that the match can be seen.
  void showSearch(const QString& text, SearchItem current);

 signals:
  void currentLineChanged();
  void mousePressed();
  /// The operator has changed the line in place. Whatever the receiver does, the row then shows the program's line.
  void lineEdited(int line, const InstructionInfo& changed);

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override { mousePressEvent(event); }
  void keyPressEvent(QKeyEvent*) override {}
  void resizeEvent(QResizeEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QVector<QTextBlock> visibleBlocks() const;
  QRect blockArea(const QTextBlock& block) const;
  void updateDocument();
  void replaceBlocks(int first, int count, const QStringList& texts);
  void setCurrentLine(int line);
  void selectLines(std::optional<LineRange> lines);
  void updateHighlightedRow();
  void placeHighlightedRow();
  void showSidewaysBarWhenNeeded();
  void onRowEdited(const InstructionInfo& changed);
  void rehighlight();
  void paintLineNumbers();

  const ProgramInfo& program_;
  QWidget* lineNumberArea_;
  ProgramSyntaxHighlighter* highlighter_;
  const QIcon programMark_{":/assets/icons/action/ic_label_outline_24px.svg"};
  const QIcon robotMark_{":/assets/icons/robot-pointer.svg"};
  const QIcon bothMark_{":/assets/icons/rp_pp.svg"};
  HighlightedRow* row_ = nullptr;
  int rowLine_ = 0;
  int widestLine_ = 0;  ///< In pixels, of the program's lines as shown; the end marker is not counted.
  bool rowEnabled_ = true;
  bool rowShown_ = true;
  int currentLine_ = 0;
  std::optional<LineRange> selection_;
  bool multiSelect_ = false;
  int programPointer_ = 0;
  int robotPointer_ = 0;
};
