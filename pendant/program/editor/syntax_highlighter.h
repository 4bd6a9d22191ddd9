// The colours of program lines, and the marks of a search.
#pragma once

#include <QSyntaxHighlighter>
#include <compare>

struct SearchItem {
  int line = -1;  ///< -1 for none.
  int column = 0;
  auto operator<=>(const SearchItem&) const = default;
};

class ProgramSyntaxHighlighter : public QSyntaxHighlighter {
  Q_OBJECT

 public:
  using QSyntaxHighlighter::QSyntaxHighlighter;

  /// Marks every `text`, and the one at `current` more strongly, in the lines that are highlighted from now on.
  void setSearchRule(const QString& text, SearchItem current);

 protected:
  void highlightBlock(const QString& text) override;

 private:
  QString sought_;
  SearchItem current_;
};
