// The scroll area of the pendant's forms. GUI thread only.
#pragma once

#include <QScrollArea>
#include <utility>
#include <vector>

/// Lets its content fill it, and scroll when it is larger. Where its lower edge would run through the letters of a
/// label, it ends above them and leaves the rest of its height empty: the operator sees whole lines and scrolls to the
/// others.
class UIScrollArea : public QScrollArea {
  Q_OBJECT

 public:
  explicit UIScrollArea(QWidget* content, QWidget* parent = nullptr);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void scrollContentsBy(int dx, int dy) override;

 private:
  /// Asks for keepLinesWhole() once the layouts that are due have been made.
  void scheduleCheck();
  void keepLinesWhole();
  /// Where the lines of text of the content stand, from top to bottom, in the viewport's coordinates.
  std::vector<std::pair<int, int>> linesOfText() const;

  int trim_ = 0;  ///< Pixels left empty below the viewport.
  bool checkDue_ = false;
};
