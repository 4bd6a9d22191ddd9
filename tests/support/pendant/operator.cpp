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
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QStyleOption>
#include <QTabBar>
#include <QToolButton>
#include <algorithm>

#include "pendant/kit/widgets/button.h"
#include "pendant/kit/widgets/combo.h"

namespace ui {
namespace {

template <class Widget>
QList<Widget*> visibleChildren(const QWidget* root) {
  QList<Widget*> found;
  for (Widget* child : root->findChildren<Widget*>()) {
    if (child->isVisible() && child->window() == root->window()) found << child;
  }
  return found;
}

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
  for (const QWidget* widget : visibleChildren<QWidget>(root)) {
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
  for (QAbstractButton* button : visibleChildren<QAbstractButton>(root)) {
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
  for (const QLabel* title : visibleChildren<QLabel>(root)) {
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

QStringList clippedTexts(const QWidget* root) {
  QStringList clipped;
  for (const QLabel* label : visibleChildren<QLabel>(root)) {
    const bool fits = label->wordWrap() ? label->heightForWidth(label->width()) <= label->height()
                                        : label->sizeHint().width() <= label->width();
    if (!fits && !label->text().isEmpty()) clipped << label->text();
  }
  for (const QAbstractButton* button : visibleChildren<QAbstractButton>(root)) {
    const QRect area = areaIn(root, button);
    if (area.left() < 0 || area.right() >= root->width() || !fitsItsButton(*button)) clipped << button->text();
  }
  for (const QTabBar* bar : visibleChildren<QTabBar>(root)) {
    for (int tab = 0; tab < bar->count(); ++tab) {
      if (!bar->isTabVisible(tab) || fitsItsTab(*bar, tab)) continue;
      clipped << bar->tabText(tab);
    }
  }
  for (const QHeaderView* header : visibleChildren<QHeaderView>(root)) {
    for (int section = 0; section < header->count(); ++section) {
      if (header->isSectionHidden(section) || fitsItsSection(*header, section)) continue;
      clipped << header->model()->headerData(section, header->orientation()).toString();
    }
  }
  return clipped;
}

void screenshot(QWidget* widget, const QString& name) {
  settle();
  for (QAbstractAnimation* animation : widget->findChildren<QAbstractAnimation*>()) animation->stop();
  QPixmap picture = widget->grab();
  if (QWidget* dialog = QApplication::activePopupWidget(); dialog && dialog != widget) {
    QPainter(&picture).drawPixmap(widget->mapFromGlobal(dialog->pos()), dialog->grab());
  }
  const QDir folder(buildDirectory() + "/screenshots");
  EXPECT_TRUE(folder.mkpath(".") && picture.save(folder.filePath(name + ".png")));
}

void tap(QWidget* widget) {
  ASSERT_NE(widget, nullptr);
  for (QWidget* outer = widget->parentWidget(); outer; outer = outer->parentWidget()) {
    if (auto* scroller = qobject_cast<QScrollArea*>(outer)) scroller->ensureWidgetVisible(widget);
  }
  QTest::mouseClick(widget, Qt::LeftButton);
  settle();
}

void tap(const QWidget* root, const QString& text) {
  if (QAbstractButton* button = findButton(root, text)) return tap(button);
  for (QAbstractItemView* view : visibleChildren<QAbstractItemView>(root)) {
    for (const QModelIndex& cell : cellsOf(view)) {
      if (cellShows(view, cell, text)) return tapRow(view, cell.row(), cell.column());
    }
  }
  for (QLabel* label : visibleChildren<QLabel>(root)) {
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
