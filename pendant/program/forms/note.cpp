#include "pendant/program/forms/note.h"

#include <QBoxLayout>
#include <QLabel>

#include "pendant/kit/icons.h"
#include "pendant/kit/widgets/scroll_area.h"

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

QWidget* createScroller(QWidget* content) { return new UIScrollArea(content); }
