// Finds a text in the program as it is shown. Case counts.
#pragma once

#include <QFrame>
#include <vector>

#include "pendant/program/editor/syntax_highlighter.h"

class ProgramEditor;
class QLabel;
class QLineEdit;

class UISearchBar : public QFrame {
  Q_OBJECT

 public:
  UISearchBar(ProgramEditor& editor, QWidget* parent);

  /// Shows the bar and searches for the text that it had last.
  void open();
  /// Hides the bar and the marks.
  void dismiss();

 private:
  /// Found anew at every step, since the program may have been edited in between.
  std::vector<SearchItem> findAll(const QString& text) const;
  void search();
  void searchNext();
  void searchPrev();
  void showMatch(const std::vector<SearchItem>& matches, std::ptrdiff_t index);

  ProgramEditor& editor_;
  QLineEdit* field_;
  QLabel* anchor_;
  QString sought_;
  SearchItem current_;
};
