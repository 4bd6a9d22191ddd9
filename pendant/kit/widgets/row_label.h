// The label of a row of labelled editors. It takes one line where the row has room and two where it has not, as
// beside the shortcut column, so that a long label does not push the editors out of the page. A text that QLabel
// takes for rich text, such as "kg.mm<sup>2</sup>", is laid out and drawn as rich text.
#pragma once

#include <QLabel>

class QTextDocument;

#include "pendant/kit/look.h"

class UIRowLabel : public QLabel {
  Q_OBJECT

 public:
  explicit UIRowLabel(const QString& text, int height = Look::kFieldHeight, QWidget* parent = nullptr);

  /// The text on one line.
  QSize sizeHint() const override;
  /// The least width at which the text fits, wrapped where it must.
  QSize minimumSizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  /// The text as it is laid out: a unit such as "(mm/s)" is never broken at its "/".
  QString shown() const;
  /// The rich text laid out in a room of that width.
  void layOut(QTextDocument& document, int room) const;
  int padding() const;
  /// Laid out as QLabel lays out its text, in a room of that width.
  QRect needed(int room) const;
  bool fitsIn(int width) const;
};
