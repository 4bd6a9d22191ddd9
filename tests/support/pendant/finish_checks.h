// The finish checks that measure more than one widget's own text: the language of what a page shows, a header's
// label area, how a table's columns share its width, what covers a list row, where a custom view draws.
#pragma once

#include <QList>
#include <QRect>
#include <QString>
#include <QWidget>
#include <functional>

class QAbstractItemView;
class QAbstractScrollArea;
class QHeaderView;
class QLabel;

namespace ui::finish {

using AddFlaw = std::function<void(const QWidget& widget, const char* kind, const QString& text)>;

/// The visible widgets of that type inside the root, in the root's own window.
template <class Widget>
QList<Widget*> visibleIn(const QWidget* root) {
  QList<Widget*> found;
  for (Widget* child : root->findChildren<Widget*>()) {
    if (child->isVisible() && child->window() == root->window()) found << child;
  }
  return found;
}

/// Whether `upper` is painted after `lower`, so that it stands above it where they meet: a widget stands above its
/// parents, and of two branches the one made or raised later stands above.
bool paintedAbove(const QWidget& upper, const QWidget& lower);
/// The part of the widget's `area` (in its own coordinates) that its parents let be seen, in the root's coordinates.
QRect shownPart(const QWidget* root, const QWidget& widget, const QRect& area);

/// "language": a text of the interface in the other language than `locale`'s; `data` are texts of the controller's,
/// shown as they were typed.
void checkLanguage(const QWidget* root, const QString& locale, const QStringList& data, const AddFlaw& add);
/// "padding": a header section whose text does not fit the section less the padding of its style.
void checkHeaderLabels(const QHeaderView& header, const AddFlaw& add);
/// "scrolls": a table that scrolls sideways, or cuts its last column, where what its columns need fits its width.
void checkSharedWidth(const QAbstractItemView& view, const AddFlaw& add);
/// "under button": a list or table row in sight with a button, or the action bar, standing over it.
void checkRowsUncovered(const QWidget* root, const QAbstractItemView& view, const AddFlaw& add);
/// "idle bar": a scroll bar in sight with nothing to scroll to: its range is empty, or in a text view no line without
/// its trailing blanks, and nothing placed on the viewport, reaches beyond the viewport.
void checkIdleBars(const QAbstractScrollArea& area, const AddFlaw& add);
/// "drawn outside": what a custom view or a graphics view draws beyond its own area or what its parents show, or where
/// another widget stands; the items of a view beyond the canvas that it names in its properties "drawnCanvas" (QRect)
/// and "drawnItems" (a list of QRect).
void checkDrawings(const QWidget* root, const AddFlaw& add);

/// "markup": a label that draws its markup, such as <sup>, as letters instead of what the markup says.
void checkMarkup(const QLabel& label, const AddFlaw& add);
/// "cut by scroll area": a label in a scroll area that shows only part of one of its lines, the area's edge running
/// through its letters.
void checkScrollCut(const QLabel& label, const AddFlaw& add);

}  // namespace ui::finish
