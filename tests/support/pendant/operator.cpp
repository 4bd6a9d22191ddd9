#include "tests/support/pendant/operator.h"

#include <gtest/gtest.h>

#include <QAbstractAnimation>
#include <QAbstractItemView>
#include <QCheckBox>
#include <QDir>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyleOption>
#include <QTabBar>
#include <QTableView>
#include <QTextDocument>
#include <QToolButton>
#include <QWindow>
#include <algorithm>

#include "pendant/kit/dialogs/combo.h"
#include "pendant/kit/pages/select_view_controller.h"
#include "pendant/kit/widgets/button.h"
#include "pendant/kit/widgets/table_widget.h"
#include "tests/support/pendant/finish_checks.h"

namespace ui {
namespace {

using finish::visibleIn;

QString labelOf(const QAbstractButton* button) { return button->text().replace("&&", "&"); }

QRect areaIn(const QWidget* root, const QWidget* widget) { return {widget->mapTo(root, {}), widget->size()}; }

// Room for a text is the part of its widget, tab or section where it can be seen: a text may take a button's padding,
// but not more. An icon beside it and the indicator of a check box take their share.

bool fitsInto(const QFontMetrics& metrics, const QString& text, const QRect& room) {
  const QStringList lines = QString(text).replace("&&", "\x01").remove('&').replace('\x01', '&').split('\n');
  int width = 0;
  for (const QString& line : lines) width = std::max(width, metrics.horizontalAdvance(line));
  return width <= room.width() && int(lines.size()) * metrics.height() <= room.height();
}

int iconRoom(const QIcon& icon, const QSize& size) { return icon.isNull() ? 0 : size.width() + 4; }

bool fitsItsButton(const QAbstractButton& button) {
  if (button.text().isEmpty()) return true;
  if (const auto* fitting = qobject_cast<const UIButton*>(&button)) return fitting->showsWholeText();
  QStyleOptionButton option;
  option.initFrom(&button);
  option.text = button.text();
  option.icon = button.icon();
  option.iconSize = button.iconSize();
  QRect room = button.contentsRect();
  if (qobject_cast<const QCheckBox*>(&button)) {
    room = button.style()->subElementRect(QStyle::SE_CheckBoxContents, &option, &button);
  } else if (qobject_cast<const QRadioButton*>(&button)) {
    room = button.style()->subElementRect(QStyle::SE_RadioButtonContents, &option, &button);
  }
  const auto* tool = qobject_cast<const QToolButton*>(&button);
  const bool iconBeside = !tool || tool->toolButtonStyle() == Qt::ToolButtonTextBesideIcon;
  if (iconBeside) room.setWidth(room.width() - iconRoom(button.icon(), button.iconSize()));
  if (tool && tool->toolButtonStyle() == Qt::ToolButtonTextUnderIcon) room.setHeight(room.height() * 2);
  return fitsInto(button.fontMetrics(), button.text(), room);
}

bool fitsItsTab(const QTabBar& bar, int tab) {
  const QRect room = bar.tabRect(tab).adjusted(0, 0, -iconRoom(bar.tabIcon(tab), bar.iconSize()), 0);
  return fitsInto(bar.fontMetrics(), bar.tabText(tab), room);
}

bool fitsItsSection(const QHeaderView& header, int section) {
  const int start = header.sectionViewportPosition(section);
  const int size = header.sectionSize(section);
  const QRect room = header.orientation() == Qt::Horizontal ? QRect(start, 0, size, header.height())
                                                            : QRect(0, start, header.width(), size);
  const QVariant font = header.model()->headerData(section, header.orientation(), Qt::FontRole);
  const QString text = header.model()->headerData(section, header.orientation()).toString();
  return fitsInto(QFontMetrics(font.isValid() ? font.value<QFont>() : header.font()), text, room);
}

const QChar kEllipsis(0x2026);

using finish::AddFlaw;

QString interfaceLocale = "en";
QStringList dataTexts;

bool labelFits(const QLabel& label) {
  if (label.wordWrap()) return label.heightForWidth(label.width()) <= label.height();
  if (label.sizeHint().width() > label.width()) return false;
  // Plain lines need the height of their letters, or their tops are cut; what hangs below the last line may go.
  if (label.textFormat() == Qt::RichText || Qt::mightBeRichText(label.text())) return true;
  const QFontMetrics& metrics = label.fontMetrics();
  const int lines = int(label.text().count('\n')) + 1;
  return (lines - 1) * metrics.lineSpacing() + metrics.ascent() <= label.contentsRect().height();
}

/// Where the label's text stands, in its own coordinates.
QRect textArea(const QLabel& label) {
  const QRect room = label.contentsRect().adjusted(label.margin(), label.margin(), -label.margin(), -label.margin());
  if (label.wordWrap() || Qt::mightBeRichText(label.text())) return room;
  return label.style()->itemTextRect(label.fontMetrics(), room, int(label.alignment()), true, label.text()) & room;
}

/// The class of the page that holds the widget.
QString pageOf(const QWidget& widget) {
  for (const QWidget* outer = &widget; outer; outer = outer->parentWidget()) {
    if (qobject_cast<const UIViewController*>(outer) || qobject_cast<const UIDialog*>(outer)) {
      return QLatin1String(outer->metaObject()->className());
    }
  }
  return QLatin1String(widget.window()->metaObject()->className());
}

bool isViewport(const QWidget* widget) {
  const auto* scroller = qobject_cast<const QAbstractScrollArea*>(widget->parentWidget());
  return scroller && scroller->viewport() == widget;
}

/// Whether `upper`, a sibling of `lower` painted after it, stands above it.
bool standsAbove(const QWidget& upper, const QWidget& lower) {
  const QObjectList& children = lower.parentWidget()->children();
  return children.indexOf(const_cast<QWidget*>(&upper)) > children.indexOf(const_cast<QWidget*>(&lower));
}

/// Whether a neighbour paints over the part `area` (in the widget's coordinates) where the widget shows its text, and
/// whether the widget's parents, up to the root or to the scroll area that holds it, leave that part in sight. What a
/// scroll area hides is not counted: it is scrolled to, and a form that must be scrolled sideways is a flaw of its own.
void checkSurroundings(const QWidget* root, const QWidget& widget, const QRect& area, const AddFlaw& add) {
  const QString text = widget.property("text").toString();
  const QWidget* parent = widget.parentWidget();
  if (!parent || area.isEmpty()) return;
  const QRect inParent = area.translated(widget.pos());
  for (const QWidget* sibling : parent->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
    if (sibling == &widget || !sibling->isVisible() || sibling->isWindow() || !standsAbove(*sibling, widget)) continue;
    if (sibling->geometry().intersects(inParent)) return add(widget, "covered", text);
  }
  QRect shown = QRect(widget.mapTo(root, area.topLeft()), area.size());
  const QRect wanted = shown;
  const QWidget* outer = parent;
  for (; outer && outer != root && !isViewport(outer); outer = outer->parentWidget()) shown &= areaIn(root, outer);
  if (outer == root) shown &= root->rect();
  if (shown != wanted) add(widget, "outside", text);
}

/// Whether the page shows the whole text of the column's current cell in a label of its own, as a log shows the
/// chosen message below its list; the column may then shorten its texts.
bool hasDetailLabel(const QAbstractItemView& view, int column) {
  const QModelIndex current = view.currentIndex();
  if (!current.isValid()) return false;
  const QString text = current.siblingAtColumn(column).data().toString();
  return !text.isEmpty() && std::ranges::any_of(visibleIn<QLabel>(view.window()),
                                                [&](const QLabel* label) { return label->text() == text; });
}

/// Cells whose text the view shortens, of the rows in sight.
void checkCells(const QAbstractItemView& view, const AddFlaw& add) {
  const QAbstractItemModel* model = view.model();
  if (!model) return;
  QSet<int> detailed;
  const auto* kitTable = qobject_cast<const UITableWidget*>(&view);
  for (int column = 0; model->hasIndex(0, column, view.rootIndex()); ++column) {
    // A column of free text may cut its texts: a tap on the cell shows the whole text.
    if (hasDetailLabel(view, column) || (kitTable && kitTable->elides(column))) detailed << column;
  }
  QStyleOptionViewItem option;
  option.initFrom(&view);
  option.widget = &view;
  option.font = view.font();
  option.fontMetrics = view.fontMetrics();
  option.decorationSize = view.iconSize().isValid() ? view.iconSize() : QSize(16, 16);
  const QRect inSight = view.viewport()->rect();
  for (int row = 0; row < model->rowCount(view.rootIndex()); ++row) {
    for (int column = 0; model->hasIndex(row, column, view.rootIndex()); ++column) {
      const QModelIndex cell = model->index(row, column, view.rootIndex());
      const QRect area = view.visualRect(cell);
      if (view.indexWidget(cell) || area.isEmpty() || !area.intersects(inSight) || detailed.contains(column)) continue;
      const QString text = cell.data().toString();
      // A cell whose size its list sets, such as a tab of the frame, is laid out by the list itself.
      if (text.isEmpty() || cell.data(Qt::SizeHintRole).isValid()) continue;
      option.rect = area;
      if (view.itemDelegate(cell)->sizeHint(option, cell).width() > area.width()) add(view, "cell", text);
    }
  }
}

/// Columns of a table that the table cuts off and cannot scroll to.
void checkColumns(const QAbstractItemView& view, const AddFlaw& add) {
  const auto* table = qobject_cast<const QTableView*>(&view);
  if (!table || view.horizontalScrollBar()->isVisible()) return;
  const QHeaderView* header = table->horizontalHeader();
  for (int section = 0; section < header->count(); ++section) {
    if (header->isSectionHidden(section)) continue;
    if (header->sectionViewportPosition(section) + header->sectionSize(section) > view.viewport()->width()) {
      add(view, "column", header->model()->headerData(section, Qt::Horizontal).toString());
    }
  }
}

/// Parts of the rows of a list, such as the tick of the chosen one, that stand beyond the right edge of its viewport:
/// under its scroll bar, or cut off.
void checkRowWidgets(const QAbstractItemView& view, const AddFlaw& add) {
  if (view.horizontalScrollBar()->isVisible()) return;
  const QWidget* viewport = view.viewport();
  const char* kind = view.verticalScrollBar()->isVisible() ? "under bar" : "outside";
  for (const QWidget* row : viewport->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
    if (!row->isVisible() || !row->geometry().intersects(viewport->rect())) continue;
    QString first;
    for (const QLabel* part : row->findChildren<QLabel*>()) {
      if (!part->isVisible()) continue;
      if (first.isEmpty()) first = part->text();
      const bool shows = !part->text().isEmpty() || !part->pixmap(Qt::ReturnByValue).isNull();
      if (shows && areaIn(viewport, part).right() >= viewport->width()) {
        add(*part, kind, part->text().isEmpty() ? first + " (mark)" : part->text());
      }
    }
  }
}

QModelIndexList cellsOf(const QAbstractItemView* view) {
  QModelIndexList cells;
  if (view->inherits("QHeaderView")) return cells;
  for (int row = 0; row < view->model()->rowCount(); ++row) {
    for (int column = 0; view->model()->hasIndex(row, column); ++column) cells << view->model()->index(row, column);
  }
  return cells;
}

/// A list row's text stands in the labels of its widget, which is not visible before it is scrolled into view.
bool cellShows(const QAbstractItemView* view, const QModelIndex& cell, const QString& text) {
  const QWidget* widget = view->indexWidget(cell);
  if (view->visualRect(cell).isEmpty()) return false;
  if (!widget) return cell.data().toString() == text;
  return std::ranges::any_of(widget->findChildren<QLabel*>(), [&](QLabel* label) { return label->text() == text; });
}

void failToFind(const QWidget* root, const QString& text) {
  ADD_FAILURE() << "Nothing reads \"" << text.toStdString() << "\" among " << testing::PrintToString(texts(root));
}

/// The folder that holds the build's bin/ and tests/.
QString buildDirectory() { return QFileInfo("/proc/self/exe").canonicalFilePath().section('/', 0, -3); }

/// Counts the presses and releases that reach a widget, and keeps them from acting.
class TapCounter : public QObject {
 public:
  explicit TapCounter(QWidget& target) : target_(&target) { target.installEventFilter(this); }
  ~TapCounter() override {
    if (target_) target_->removeEventFilter(this);
  }
  bool delivered() const { return presses_ > 0 && releases_ > 0; }

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::MouseButtonPress) return ++presses_, true;
    if (event->type() == QEvent::MouseButtonRelease) return ++releases_, true;
    return false;
  }

 private:
  QPointer<QWidget> target_;
  int presses_ = 0;
  int releases_ = 0;
};

}  // namespace

Screen::Screen(UIViewController* page, QSize size) : stack(*new UINavigationController) {
  setCentralWidget(&stack);
  setFixedSize(size);
  if (page) stack.pushViewController(page);
  show();
  QApplication::setActiveWindow(this);
  settle();
}

void settle() {
  // Twice, because a new layout or a deletion often makes the next one due.
  for (int pass = 0; pass < 2; ++pass) {
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
}

bool waitFor(const std::function<bool()>& condition, int timeoutMs) { return QTest::qWaitFor(condition, timeoutMs); }

QStringList texts(const QWidget* root) {
  QStringList all;
  for (const QWidget* widget : visibleIn<QWidget>(root)) {
    if (const auto* view = qobject_cast<const QAbstractItemView*>(widget)) {
      for (const QModelIndex& cell : cellsOf(view)) all << cell.data().toString();
    } else if (const auto* button = qobject_cast<const QAbstractButton*>(widget)) {
      all << labelOf(button);
    } else if (!qobject_cast<const UIViewController*>(widget)) {
      all << widget->property("text").toString() << widget->property("plainText").toString();
    }
  }
  all.removeAll({});
  return all;
}

QAbstractButton* findButton(const QWidget* root, const QString& text) {
  QAbstractButton* named = nullptr;
  for (QAbstractButton* button : visibleIn<QAbstractButton>(root)) {
    if (labelOf(button) == text && button->objectName() != "backButton") return button;
    if (button->objectName() == text) named = button;
  }
  return named;
}

bool isEnabled(const QWidget* root, const QString& button) {
  const QAbstractButton* found = findButton(root, button);
  if (!found) failToFind(root, button);
  return found && found->isEnabled();
}

QWidget* findField(const QWidget* root, const QString& label, int nth) {
  for (const QLabel* title : visibleIn<QLabel>(root)) {
    if (title->text() != label) continue;
    QVector<QWidget*> beside;
    for (QWidget* sibling : title->parentWidget()->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
      const QRect area = sibling->geometry();
      const int middle = title->geometry().center().y();
      const bool inRow = area.left() > title->x() && area.top() <= middle && middle <= area.bottom();
      const bool isEmptyImage = qobject_cast<QLabel*>(sibling) && area.width() <= 1;
      if (sibling->isVisible() && inRow && !isEmptyImage) beside << sibling;
    }
    std::ranges::sort(beside, {}, &QWidget::x);
    if (nth < beside.size()) return beside[nth];
  }
  return nullptr;
}

QString fieldText(const QWidget* root, const QString& label, int nth) {
  const QWidget* field = findField(root, label, nth);
  if (!field) return failToFind(root, label), QString();
  if (field->property("checkable").toBool()) return field->property("checked").toBool() ? "on" : "off";
  return field->property("text").toString() + field->property("plainText").toString();
}

QList<Flaw> flaws(const QWidget* root) {
  QList<Flaw> found;
  const auto add = [&found](const QWidget& widget, const char* kind, const QString& text) {
    found << Flaw{kind, text, pageOf(widget)};
  };
  for (const QLabel* label : visibleIn<QLabel>(root)) {
    if (label->text().isEmpty()) continue;
    if (label->text().contains(kEllipsis)) add(*label, "elided", label->text());
    if (!labelFits(*label)) add(*label, label->wordWrap() ? "wrapped" : "cut", label->text());
    checkSurroundings(root, *label, textArea(*label), add);
    finish::checkMarkup(*label, add);
    finish::checkScrollCut(*label, add);
  }
  for (const QAbstractButton* button : visibleIn<QAbstractButton>(root)) {
    if (button->text().isEmpty()) continue;
    if (const auto* combo = qobject_cast<const UICombo*>(button); combo && !combo->showsWholeText()) {
      add(*button, "elided", button->text());
    } else if (!fitsItsButton(*button)) {
      add(*button, "cut", button->text());
    }
    if (button->text().contains(kEllipsis)) add(*button, "elided", button->text());
    checkSurroundings(root, *button, button->rect(), add);
  }
  for (const QTabBar* bar : visibleIn<QTabBar>(root)) {
    for (int tab = 0; tab < bar->count(); ++tab) {
      if (!bar->isTabVisible(tab) || fitsItsTab(*bar, tab)) continue;
      add(*bar, "cut", bar->tabText(tab));
    }
  }
  for (const QHeaderView* header : visibleIn<QHeaderView>(root)) {
    for (int section = 0; section < header->count(); ++section) {
      if (header->isSectionHidden(section) || fitsItsSection(*header, section)) continue;
      add(*header, "cut", header->model()->headerData(section, header->orientation()).toString());
    }
    finish::checkHeaderLabels(*header, add);
  }
  for (const QAbstractItemView* view : visibleIn<QAbstractItemView>(root)) {
    if (view->inherits("QHeaderView")) continue;
    checkCells(*view, add);
    checkColumns(*view, add);
    checkRowWidgets(*view, add);
    finish::checkSharedWidth(*view, add);
    finish::checkRowsUncovered(root, *view, add);
  }
  for (const QAbstractScrollArea* area : visibleIn<QAbstractScrollArea>(root)) finish::checkIdleBars(*area, add);
  for (const QScrollArea* scroller : visibleIn<QScrollArea>(root)) {
    const QWidget* content = scroller->widget();
    if (!content || !content->isVisible()) continue;
    if (scroller->horizontalScrollBar()->isVisible() || content->width() > scroller->viewport()->width()) {
      add(*scroller, "sideways", pageOf(*scroller));
    }
  }
  finish::checkDrawings(root, add);
  finish::checkLanguage(root, interfaceLocale, dataTexts, add);
  return found;
}

void setInterfaceLanguage(const QString& locale, const QStringList& data) {
  interfaceLocale = locale;
  dataTexts = data;
}

std::optional<Flaw> tapAfterRepick(QWidget* chooser) {
  QWidget* window = chooser->window();
  // What the tap aims at: a text of the same screen that only shows, so that the tap acts on nothing.
  QLabel* target = nullptr;
  for (QLabel* label : visibleIn<QLabel>(window)) {
    const QPoint middle = label->mapTo(window, label->rect().center());
    if (!label->text().isEmpty() && label != chooser && !chooser->isAncestorOf(label) &&
        window->childAt(middle) == label && !label->inherits("UILabelClickable")) {
      target = label;
      break;
    }
  }
  if (!target || !window->windowHandle()) return std::nullopt;
  TapCounter counter(*target);
  bool repicked = false;
  bool stayedOpen = false;
  answer([&](UIDialog& dialog) {
    auto* list = dialog.findChild<UISelectViewController*>();
    const int ticked = list ? list->selectedIndex() : -1;
    QWidget* row = list && ticked >= 0 && ticked < list->items().size() ? list->cellAt(0, ticked) : nullptr;
    if (!row) return dialog.reject();
    repicked = true;
    QAbstractItemView* view = list->tableView();
    for (int index = 0; index < view->model()->rowCount(); ++index) {
      if (view->indexWidget(view->model()->index(index, 0)) == row) tapRow(view, index);
    }
    // The next tap comes as the operator's does, through the window, where an open pop-up takes it first.
    QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {}, target->mapTo(window, target->rect().center()));
    settle();
    if (dialog.isVisible()) {
      stayedOpen = true;
      dialog.reject();
    }
  });
  tap(chooser);
  settle();
  if (!repicked || counter.delivered()) return std::nullopt;
  const QString text = chooser->property("text").toString();
  return Flaw{"tap lost",
              QString("%1, after %2").arg(target->text(), text.isEmpty() ? chooser->objectName() : text) +
                  (stayedOpen ? " (the chooser stayed open)" : ""),
              pageOf(*chooser)};
}

QStringList clippedTexts(const QWidget* root) {
  QStringList texts;
  for (const Flaw& flaw : flaws(root)) {
    static const QStringList kOtherKinds{"sideways",      "under bar", "language", "scrolls",           "under button",
                                         "drawn outside", "idle bar",  "markup",   "cut by scroll area"};
    if (!kOtherKinds.contains(flaw.kind)) texts << flaw.text;
  }
  return texts;
}

void screenshot(QWidget* widget, const QString& name) {
  settle();
  for (QAbstractAnimation* animation : widget->findChildren<QAbstractAnimation*>()) animation->stop();
  QPixmap picture = widget->grab();
  if (QWidget* dialog = QApplication::activePopupWidget(); dialog && dialog != widget) {
    QPainter(&picture).drawPixmap(widget->mapFromGlobal(dialog->pos()), dialog->grab());
  }
  EXPECT_TRUE(picture.save(outputFolder("screenshots").filePath(name + ".png")));
}

QDir outputFolder(const QString& name) {
  const QDir folder(buildDirectory() + '/' + name);
  EXPECT_TRUE(folder.mkpath(".")) << folder.path().toStdString();
  return folder;
}

void tap(QWidget* widget) {
  ASSERT_NE(widget, nullptr);
  for (QWidget* outer = widget->parentWidget(); outer; outer = outer->parentWidget()) {
    if (auto* scroller = qobject_cast<QScrollArea*>(outer)) scroller->ensureWidgetVisible(widget);
  }
  QTest::mouseClick(widget, Qt::LeftButton);
  settle();
}

void tapOnScreen(QWidget* widget) {
  ASSERT_NE(widget, nullptr);
  QWidget* window = widget->window();
  QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {}, widget->mapTo(window, widget->rect().center()));
  settle();
}

void tap(const QWidget* root, const QString& text) {
  if (QAbstractButton* button = findButton(root, text)) return tap(button);
  for (QAbstractItemView* view : visibleIn<QAbstractItemView>(root)) {
    for (const QModelIndex& cell : cellsOf(view)) {
      if (cellShows(view, cell, text)) return tapRow(view, cell.row(), cell.column());
    }
  }
  for (QLabel* label : visibleIn<QLabel>(root)) {
    if (label->text() == text && label->inherits("UILabelClickable")) return tap(label);
  }
  failToFind(root, text);
}

void tapRow(QAbstractItemView* view, int row, int column) {
  ASSERT_NE(view, nullptr);
  const QModelIndex cell = view->model()->index(row, column);
  ASSERT_TRUE(cell.isValid()) << "No row " << row;
  view->scrollTo(cell);
  QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(cell).center());
  settle();
}

void type(QWidget* edit, const QString& text) {
  ASSERT_NE(edit, nullptr);
  ASSERT_TRUE(edit->isEnabled()) << "Cannot type \"" << text.toStdString() << "\" into a disabled field";
  tap(edit);
  QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClick(edit, Qt::Key_Backspace);
  for (const QChar character : text) QTest::sendKeyEvent(QTest::Click, edit, Qt::Key_unknown, character, {});
}

void fill(const QWidget* root, const QString& label, const QString& value, int nth) {
  QWidget* field = findField(root, label, nth);
  if (!field) return failToFind(root, label);
  ASSERT_TRUE(field->isEnabled()) << '"' << label.toStdString() << "\" is disabled";
  if (!qobject_cast<QAbstractButton*>(field)) {
    type(field, value);
    field->clearFocus();
  } else if (fieldText(root, label, nth) != value) {
    if (qobject_cast<UICombo*>(field)) answer(value);
    tap(field);
  }
}

void enter(const QString& text) {
  QWidget* edit = QApplication::focusWidget();
  ASSERT_TRUE(qobject_cast<QLineEdit*>(edit)) << "No line edit has the focus";
  type(edit, text);
  QTest::keyClick(edit, Qt::Key_Return);
  settle();
  settle();
}

void installAssets(const QString& applicationDirectory) {
  for (const QString name : {"fonts/wqy-microhei.ttc", "dict/pinyin.dat"}) {
    const QString target = applicationDirectory + "/assets/" + name;
    QDir().mkpath(QFileInfo(target).path());
    QFile::link(buildDirectory() + "/bin/assets/" + name, target);
  }
}

}  // namespace ui
