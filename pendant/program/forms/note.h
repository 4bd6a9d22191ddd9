// Two small parts of pages that are laid out by hand.
#pragma once

class QString;
class QWidget;

/// An information sign beside a text that wraps.
QWidget* createNote(const QString& text);

/// Lets `content` fill the page, and scroll when it is larger.
QWidget* createScroller(QWidget* content);
