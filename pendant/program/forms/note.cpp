#include "pendant/program/forms/note.h"

#include <QBoxLayout>
#include <QLabel>
#include <QScrollArea>

#include "pendant/kit/icons.h"

QWidget* createNote(const QString& text) {
  auto* sign = new QLabel;
  sign->setPixmap(UIGlobal::createPixmap(":/assets/icons/action/ic_info_outline_24px.svg"));
  auto* words = new QLabel(text);
  words->setTextFormat(Qt::PlainText);
  words->setWordWrap(true);

  auto* note = new QWidget;
  auto* layout = new QHBoxLayout(note);
  layout->setContentsMargins(5, 5, 5, 5);
  layout->addWidget(sign, 0, Qt::AlignTop);
  layout->addWidget(words, 1);
  return note;
}

QWidget* createScroller(QWidget* content) {
  auto* scroller = new QScrollArea;
  scroller->setFrameShape(QFrame::NoFrame);
  scroller->setWidgetResizable(true);
  scroller->setWidget(content);
  return scroller;
}
