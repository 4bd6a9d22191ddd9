#include "tests/support/pendant/finish_checks.h"

#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QApplication>
#include <QBuffer>
#include <QDir>
#include <QGraphicsItem>
#include <QGraphicsView>
#include <QHash>
#include <QHeaderView>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QPaintEngine>
#include <QPicture>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QStyleOptionHeader>
#include <QTabBar>
#include <QTableView>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <algorithm>
#include <typeinfo>

#include "pendant/kit/icons.h"
#include "pendant/kit/pages/view_controller.h"

namespace ui::finish {
namespace {

QString plain(const QString& text) {
  if (!Qt::mightBeRichText(text)) return text;
  return QTextDocumentFragment::fromHtml(text).toPlainText();
}

// Language. A Chinese page may show a word of Latin letters where it is a name rather than a word of the language:
// an instruction keyword, an I/O name, an axis or an abbreviation (all in capitals, such as MOVJ, DO[3], TCP, X1), a
// symbol of one letter (the x of an axis, the b1 of a drawing), a unit, or the name of a protocol or a product. An
// English page shows no Chinese at all, for the example cell holds none.

bool isChinese(QChar character) {
  const char16_t code = character.unicode();
  return character.script() == QChar::Script_Han || (code >= 0x3000 && code <= 0x303f) ||
         (code >= 0xff00 && code <= 0xffef);
}

const QSet<QString>& units() {
  static const QSet<QString> kUnits{"mm",  "ms",  "s",    "deg", "rad", "kg", "g",  "m",   "km",   "min",  "r",
                                    "rpm", "Hz",  "kHz",  "V",   "mV",  "mA", "kW", "Nm",  "N",    "um",   "inc",
                                    "px",  "bps", "kbps", "h",   "cm",  "us", "ns", "bit", "byte", "bytes"};
  return kUnits;
}

const QSet<QString>& names() {
  static const QSet<QString> kNames{"EtherCAT", "Modbus", "SoftPLC", "Linux", "Tesmar", "Kilvaren", "Ethernet",
                                    "Profinet", "EtherNet", "Win", "Roboto",
                                    // A language is named in its own language.
                                    "English"};
  return kNames;
}

bool isName(const QString& word) {
  return word.size() <= 2 || word.toUpper() == word || units().contains(word) || names().contains(word);
}

/// The Latin words of the text that are words of a language, not names.
QStringList englishWords(const QString& text) {
  static const QRegularExpression kWord("[A-Za-z]+");
  // A path or a file name, such as /dev/ttyS0 or cycle.rec, is a name as a whole.
  static const QRegularExpression kPath(R"(^[\w\-]*([./\\][\w\-]+)+$)");
  QStringList words;
  for (const QString& chunk : text.split(QRegularExpression("\\s+"), Qt::SkipEmptyParts)) {
    if (chunk.contains(kPath)) continue;
    for (auto match = kWord.globalMatch(chunk); match.hasNext();) {
      const QString word = match.next().captured();
      if (!isName(word)) words << word;
    }
  }
  return words;
}

bool inOtherLanguage(const QString& text, bool chinesePage) {
  if (chinesePage) return !englishWords(text).isEmpty();
  return std::ranges::any_of(text, isChinese);
}

/// Whether the text is one that the interface translates in the context of one of the widget's classes or those of
/// its parents, and shows untranslated. A table cell shows the controller's data, in whatever language it was typed,
/// unless it is such a text.
bool untranslated(const QWidget& widget, const QString& text) {
  for (const QWidget* outer = &widget; outer; outer = outer->parentWidget()) {
    for (const QMetaObject* type = outer->metaObject(); type; type = type->superClass()) {
      if (QCoreApplication::translate(type->className(), text.toUtf8()) != text) return true;
    }
  }
  return false;
}

/// The texts that an SVG drawing writes, as the pendant draws it.
QStringList drawingTexts(const QString& path) {
  static const QRegularExpression kText("<text[^>]*>(.*?)</text>", QRegularExpression::DotMatchesEverythingOption);
  QStringList texts;
  for (auto match = kText.globalMatch(QString::fromUtf8(UIGlobal::drawing(path))); match.hasNext();) {
    texts << QTextDocumentFragment::fromHtml(match.next().captured(1)).toPlainText().simplified();
  }
  return texts;
}

/// The drawing of the pendant's images that the picture shows, found by drawing each at the picture's size as the
/// pendant does; empty when it is none of them.
QString drawingOf(const QPixmap& picture) {
  static QHash<QByteArray, QString> known;
  if (picture.isNull()) return {};
  const QImage image = picture.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
  const QByteArray key = QByteArray::number(image.width()) + 'x' + QByteArray::number(image.height()) + ':' +
                         QByteArray::number(qHash(QByteArray::fromRawData(
                             reinterpret_cast<const char*>(image.constBits()), int(image.sizeInBytes()))));
  if (const auto found = known.constFind(key); found != known.cend()) return *found;
  QString drawing;
  const QDir folder(":/assets/images");
  for (const QString& name : folder.entryList({"*.svg"})) {
    QByteArray content = UIGlobal::drawing(folder.filePath(name));
    QBuffer buffer(&content);
    QImageReader reader(&buffer, "svg");
    reader.setScaledSize(picture.size());
    if (reader.read().convertToFormat(QImage::Format_ARGB32_Premultiplied) == image) {
      drawing = folder.filePath(name);
      break;
    }
  }
  return known[key] = drawing;
}

// Drawings. A custom view is painted onto a device that keeps where each thing would go, unclipped.

class RecordingEngine : public QPaintEngine {
 public:
  RecordingEngine() : QPaintEngine(AllFeatures) {}

  QList<QRectF> areas;
  QList<QPixmap> pictures;
  QStringList texts;

  bool begin(QPaintDevice*) override { return true; }
  bool end() override { return true; }
  Type type() const override { return User; }
  void updateState(const QPaintEngineState& state) override {
    if (state.state() & DirtyTransform) transform_ = state.transform();
    if (state.state() & DirtyPen) pen_ = state.pen();
  }
  void drawPath(const QPainterPath& path) override { add(transform_.map(path).boundingRect()); }
  void drawPolygon(const QPointF* points, int count, PolygonDrawMode) override {
    add(transform_.map(QPolygonF(QVector<QPointF>(points, points + count))).boundingRect());
  }
  void drawPixmap(const QRectF& area, const QPixmap& picture, const QRectF&) override {
    areas << transform_.mapRect(area);
    pictures << picture;
  }
  void drawTextItem(const QPointF& at, const QTextItem& item) override {
    texts << item.text();
    if (!item.text().trimmed().isEmpty()) {
      areas << transform_.mapRect(QRectF(at.x(), at.y() - item.ascent(), item.width(), item.ascent() + item.descent()));
    }
  }

 private:
  void add(const QRectF& area) {
    if (pen_.style() == Qt::NoPen && area.isEmpty()) return;
    areas << area;
  }

  QTransform transform_;
  QPen pen_;
};

class RecordingDevice : public QPaintDevice {
 public:
  explicit RecordingDevice(const QWidget& widget) : size_(widget.size()), dpi_(widget.logicalDpiY()) {}
  QPaintEngine* paintEngine() const override { return &engine; }
  mutable RecordingEngine engine;

 protected:
  int metric(PaintDeviceMetric metric) const override {
    switch (metric) {
      case PdmWidth: return size_.width();
      case PdmHeight: return size_.height();
      case PdmWidthMM: return size_.width() * 254 / (10 * dpi_);
      case PdmHeightMM: return size_.height() * 254 / (10 * dpi_);
      case PdmNumColors: return INT_MAX;
      case PdmDepth: return 32;
      case PdmDpiX:
      case PdmDpiY:
      case PdmPhysicalDpiX:
      case PdmPhysicalDpiY: return dpi_;
      case PdmDevicePixelRatio: return 1;
      case PdmDevicePixelRatioScaled: return int(devicePixelRatioFScale());
    }
    return 0;
  }

 private:
  QSize size_;
  int dpi_;
};

struct Painting {
  QList<QRectF> areas;
  QList<QPixmap> pictures;
  QStringList texts;  ///< As they are drawn, piece by piece.
};

/// Where the widget's own painting goes, without its children and its ground, in its own coordinates.
Painting recordPainting(QWidget& widget) {
  QPicture picture;
  widget.render(&picture, {}, QRegion(), {});
  RecordingDevice device(widget);
  {
    QPainter painter(&device);
    picture.play(&painter);
  }
  return {device.engine.areas, device.engine.pictures, device.engine.texts};
}

/// A view of the pendant's own that paints itself: not one of Qt's, nor a page, nor a mere box of widgets.
bool isCustomView(const QWidget& widget) {
  const QMetaObject* type = widget.metaObject();
  // One without a meta-object of its own goes by its type.
  if (type == &QWidget::staticMetaObject) return typeid(widget) != typeid(QWidget);
  if (type == &QFrame::staticMetaObject) return typeid(widget) != typeid(QFrame);
  if (QByteArray(type->className()).startsWith('Q') || qobject_cast<const UIViewController*>(&widget)) return false;
  const QMetaObject* base = type->superClass();
  return base == &QWidget::staticMetaObject || base == &QFrame::staticMetaObject;
}

/// Widgets that show something solid where they stand: buttons, tabs, lists, texts, fields, custom views.
bool isSolid(const QWidget& widget) {
  if (const auto* label = qobject_cast<const QLabel*>(&widget)) {
    return !label->text().isEmpty() || !label->pixmap(Qt::ReturnByValue).isNull();
  }
  return qobject_cast<const QAbstractButton*>(&widget) || qobject_cast<const QTabBar*>(&widget) ||
         qobject_cast<const QAbstractItemView*>(&widget) || qobject_cast<const QLineEdit*>(&widget) ||
         widget.inherits("UIActionBar") || isCustomView(widget);
}

/// The on-screen keyboard and the side menu float over the page by design; whether the keyboard covers its field is a
/// check of its own.
bool floats(const QWidget& widget) {
  for (const QWidget* outer = &widget; outer; outer = outer->parentWidget()) {
    if (outer->inherits("UIKeyboard") || outer->inherits("UINumpad") || outer->inherits("UIParamPanel") ||
        outer->inherits("UISideMenu")) {
      return true;
    }
  }
  return false;
}

bool related(const QWidget& one, const QWidget& other) {
  return &one == &other || one.isAncestorOf(&other) || other.isAncestorOf(&one);
}

/// The solid widgets of the root's window, other than the widget, its parents and its children, whose shown part
/// meets `area` (in the root's coordinates), with the part they share.
QList<std::pair<const QWidget*, QRect>> solidsMeeting(const QWidget* root, const QWidget& widget, const QRect& area) {
  QList<std::pair<const QWidget*, QRect>> met;
  for (const QWidget* other : visibleIn<QWidget>(root->window())) {
    if (related(*other, widget) || !isSolid(*other) || floats(*other)) continue;
    // A part of a solid widget, such as a cell's label, counts as that widget.
    bool inside = false;
    for (const QWidget* outer = other->parentWidget(); outer && !inside; outer = outer->parentWidget()) {
      inside = isSolid(*outer) && !related(*outer, widget);
    }
    if (inside) continue;
    const QRect shared = shownPart(root, *other, other->rect()) & area;
    if (shared.width() > 1 && shared.height() > 1) met << std::pair(other, shared);
  }
  return met;
}

QString nameOf(const QWidget& widget) {
  const QMetaObject* type = widget.metaObject();
  if (typeid(widget) == typeid(QWidget) || typeid(widget) == typeid(QFrame) ||
      (type != &QWidget::staticMetaObject && type != &QFrame::staticMetaObject)) {
    return QLatin1String(type->className());
  }
  // The class's own name, without its namespaces and their encoding.
  QString name = QString(typeid(widget).name()).section(QRegularExpression("\\d+"), -1);
  return name.endsWith('E') && QByteArray(typeid(widget).name()).startsWith('N') ? name.chopped(1) : name;
}

/// The parent that cuts off part of `area` (in the widget's coordinates) of a widget larger than it; null when none
/// does. What a scroll area hides is scrolled to, and does not count.
const QWidget* cuttingParent(const QWidget& widget, const QRect& area) {
  QRect inOuter = area;
  for (const QWidget* inner = &widget; inner->parentWidget() && !inner->isWindow(); inner = inner->parentWidget()) {
    const QWidget* outer = inner->parentWidget();
    const auto* scroller = qobject_cast<const QAbstractScrollArea*>(outer->parentWidget());
    if (scroller && scroller->viewport() == outer) return nullptr;
    inOuter.translate(inner->pos());
    if (!outer->rect().adjusted(-1, -1, 1, 1).contains(inOuter)) return outer;
  }
  return nullptr;
}

void checkDrawnAreas(const QWidget* root, const QWidget& view, const QRect& canvas, const QList<QRect>& areas,
                     const AddFlaw& add) {
  bool beyond = false;
  QSet<QString> met;
  for (const QRect& area : areas) {
    if (!canvas.adjusted(-1, -1, 1, 1).contains(area)) beyond = true;
    if (const QWidget* outer = cuttingParent(view, area & canvas)) {
      met << QString("%1: beyond what %2 shows").arg(nameOf(view), nameOf(*outer));
    }
    const QRect shown = shownPart(root, view, area & canvas);
    if (shown.isEmpty()) continue;
    for (const auto& [other, shared] : solidsMeeting(root, view, shown)) {
      met << QString(paintedAbove(*other, view) ? "%1: under %2" : "%1: over %2").arg(nameOf(view), nameOf(*other));
    }
  }
  if (beyond) add(view, "drawn outside", nameOf(view) + ": beyond its area");
  for (const QString& text : met) add(view, "drawn outside", text);
}

/// What a graphics view can show of its scene, scrolled as far as its bars go, in scene coordinates.
QRectF reachableScene(const QGraphicsView& view) {
  QRectF shown = view.mapToScene(view.viewport()->rect()).boundingRect();
  const QScrollBar* across = view.horizontalScrollBar();
  const QScrollBar* down = view.verticalScrollBar();
  const double scaleX = view.transform().m11() != 0 ? view.transform().m11() : 1;
  const double scaleY = view.transform().m22() != 0 ? view.transform().m22() : 1;
  return shown.adjusted(-(across->value() - across->minimum()) / scaleX, -(down->value() - down->minimum()) / scaleY,
                        (across->maximum() - across->value()) / scaleX, (down->maximum() - down->value()) / scaleY);
}

void checkScene(const QWidget* root, const QGraphicsView& view, const AddFlaw& add) {
  if (!view.scene()) return;
  const QRectF reachable = reachableScene(view).adjusted(-1, -1, 1, 1);
  QList<QRect> inSight;
  bool unreachable = false;
  for (const QGraphicsItem* item : view.scene()->items()) {
    if (!item->isVisible() || item->parentItem()) continue;
    const QRectF area = item->sceneBoundingRect();
    if (!reachable.contains(area)) unreachable = true;
    const QRect shown = view.mapFromScene(area).boundingRect().intersected(view.viewport()->rect());
    if (!shown.isEmpty()) inSight << shown;
  }
  if (unreachable) add(view, "drawn outside", nameOf(view) + ": beyond what it scrolls to");
  checkDrawnAreas(root, *view.viewport(), view.viewport()->rect(), inSight,
                  [&](const QWidget&, const char* kind, const QString& text) {
                    add(view, kind, QString(text).replace(nameOf(*view.viewport()), nameOf(view)));
                  });
}

}  // namespace

bool paintedAbove(const QWidget& upper, const QWidget& lower) {
  if (upper.isAncestorOf(&lower) || &upper == &lower) return false;
  if (lower.isAncestorOf(&upper)) return true;
  // The children of their nearest common parent that lead to each.
  const QWidget* upperBranch = &upper;
  for (const QWidget* outer = upper.parentWidget(); outer; upperBranch = outer, outer = outer->parentWidget()) {
    if (!outer->isAncestorOf(&lower)) continue;
    const QWidget* lowerBranch = &lower;
    while (lowerBranch->parentWidget() != outer) lowerBranch = lowerBranch->parentWidget();
    const QObjectList& children = outer->children();
    return children.indexOf(const_cast<QWidget*>(upperBranch)) > children.indexOf(const_cast<QWidget*>(lowerBranch));
  }
  return false;
}

QRect shownPart(const QWidget* root, const QWidget& widget, const QRect& area) {
  QRect shown(widget.mapTo(root->window(), area.topLeft()), area.size());
  for (const QWidget* outer = widget.parentWidget(); outer; outer = outer->parentWidget()) {
    shown &= QRect(outer->mapTo(root->window(), QPoint()), outer->size());
    if (outer == root->window()) break;
  }
  return shown.translated(-root->mapTo(root->window(), QPoint()));
}

void checkLanguage(const QWidget* root, const QString& locale, const QStringList& data, const AddFlaw& add) {
  const bool chinese = locale.startsWith("zh");
  // What the controller holds is shown as it was typed: the given texts, what a table shows and the lines of a program,
  // which a label may repeat, as the log's detail and the editor's current line do.
  QSet<QString> shownAsTyped(data.begin(), data.end());
  for (const QAbstractItemView* view : visibleIn<QAbstractItemView>(root->window())) {
    for (int row = 0; view->model() && row < view->model()->rowCount(view->rootIndex()); ++row) {
      for (int column = 0; view->model()->hasIndex(row, column, view->rootIndex()); ++column) {
        shownAsTyped << view->model()->index(row, column, view->rootIndex()).data().toString().trimmed();
      }
    }
  }
  for (const QPlainTextEdit* editor : visibleIn<QPlainTextEdit>(root->window())) {
    for (const QString& line : editor->toPlainText().split('\n')) shownAsTyped << line.trimmed();
  }
  const auto check = [&](const QWidget& widget, const QString& text) {
    if (text.isEmpty() || shownAsTyped.contains(text.trimmed())) return;
    QString rest = text;  // A text may hold the controller's among its own, as the firmware's version does.
    for (const QString& typed : data) {
      if (!typed.isEmpty()) rest.replace(typed, " ");
    }
    if (inOtherLanguage(rest, chinese)) add(widget, "language", text);
  };
  const auto checkPicture = [&](const QWidget& widget, const QPixmap& picture) {
    if (const QString drawing = drawingOf(picture); !drawing.isEmpty()) {
      for (const QString& text : drawingTexts(drawing)) check(widget, text);
    }
  };
  for (const QWidget* widget : visibleIn<QWidget>(root)) {
    if (const auto* label = qobject_cast<const QLabel*>(widget)) {
      check(*label, plain(label->text()));
      checkPicture(*label, label->pixmap(Qt::ReturnByValue));
    } else if (const auto* button = qobject_cast<const QAbstractButton*>(widget)) {
      check(*button, button->text().remove('&'));
    } else if (const auto* bar = qobject_cast<const QTabBar*>(widget)) {
      for (int tab = 0; tab < bar->count(); ++tab) {
        if (bar->isTabVisible(tab)) check(*bar, bar->tabText(tab));
      }
    } else if (const auto* header = qobject_cast<const QHeaderView*>(widget)) {
      for (int section = 0; header->model() && section < header->count(); ++section) {
        if (!header->isSectionHidden(section)) {
          check(*header, header->model()->headerData(section, header->orientation()).toString());
        }
      }
    } else if (const auto* view = qobject_cast<const QAbstractItemView*>(widget); view && view->model()) {
      const QAbstractItemModel& model = *view->model();
      for (int row = 0; row < model.rowCount(view->rootIndex()); ++row) {
        for (int column = 0; model.hasIndex(row, column, view->rootIndex()); ++column) {
          const QModelIndex cell = model.index(row, column, view->rootIndex());
          const QString text = cell.data().toString();
          if (view->indexWidget(cell) || text.isEmpty() || view->visualRect(cell).isEmpty()) continue;
          if ((!chinese || untranslated(*view, text)) && inOtherLanguage(text, chinese)) add(*view, "language", text);
        }
      }
    } else if (isCustomView(*widget)) {
      const Painting drawn = recordPainting(const_cast<QWidget&>(*widget));
      for (const QPixmap& picture : drawn.pictures) checkPicture(*widget, picture);
    }
  }
}

void checkHeaderLabels(const QHeaderView& header, const AddFlaw& add) {
  if (!header.model()) return;
  for (int section = 0; section < header.count(); ++section) {
    if (header.isSectionHidden(section)) continue;
    const int start = header.sectionViewportPosition(section);
    const int size = header.sectionSize(section);
    const int length =
        header.orientation() == Qt::Horizontal ? header.viewport()->width() : header.viewport()->height();
    if (start + size <= 0 || start >= length) continue;
    QStyleOptionHeader option;
    option.initFrom(&header);
    option.orientation = header.orientation();
    option.section = section;
    option.rect = header.orientation() == Qt::Horizontal ? QRect(start, 0, size, header.height())
                                                         : QRect(0, start, header.width(), size);
    option.text = header.model()->headerData(section, header.orientation()).toString();
    option.textAlignment = header.defaultAlignment();
    const QVariant font = header.model()->headerData(section, header.orientation(), Qt::FontRole);
    option.fontMetrics = QFontMetrics(font.isValid() ? font.value<QFont>() : header.font());
    if (option.text.isEmpty()) continue;
    const QRect label = header.style()->subElementRect(QStyle::SE_HeaderLabel, &option, &header);
    int widest = 0;
    for (const QString& line : option.text.split('\n'))
      widest = std::max(widest, option.fontMetrics.horizontalAdvance(line));
    // A text wider than its whole section is cut, which is a flaw of its own.
    if (label.isValid() && widest > label.width() && widest <= option.rect.width()) add(header, "padding", option.text);
  }
}

void checkSharedWidth(const QAbstractItemView& view, const AddFlaw& add) {
  const auto* table = qobject_cast<const QTableView*>(&view);
  if (!table || !table->model() || table->model()->columnCount() == 0) return;
  const QHeaderView* header = table->horizontalHeader();
  int needed = 0;
  int end = 0;
  int last = -1;
  for (int column = 0; column < header->count(); ++column) {
    if (header->isSectionHidden(column)) continue;
    const int titled = header->isVisible() ? header->sectionSizeHint(column) : 0;
    needed += std::max(titled, static_cast<const QAbstractItemView*>(table)->sizeHintForColumn(column));
    end = std::max(end, header->sectionViewportPosition(column) + header->sectionSize(column));
    last = column;
  }
  if (last < 0) return;
  const int width = view.viewport()->width();
  const bool scrolls = view.horizontalScrollBar()->isVisible() && view.horizontalScrollBar()->maximum() > 0;
  const bool cuts = !scrolls && end > width;
  if ((scrolls || cuts) && needed <= width) {
    add(view, "scrolls", header->model()->headerData(last, Qt::Horizontal).toString());
  }
}

void checkRowsUncovered(const QWidget* root, const QAbstractItemView& view, const AddFlaw& add) {
  const QAbstractItemModel* model = view.model();
  if (!model || view.inherits("QHeaderView")) return;
  const QWidget& viewport = *view.viewport();
  QList<const QWidget*> covers;
  for (const QWidget* other : visibleIn<QWidget>(root->window())) {
    if ((qobject_cast<const QAbstractButton*>(other) || other->inherits("UIActionBar")) && !related(*other, view) &&
        !floats(*other) && paintedAbove(*other, view)) {
      covers << other;
    }
  }
  if (covers.isEmpty()) return;
  for (int row = 0; row < model->rowCount(view.rootIndex()); ++row) {
    const QModelIndex first = model->index(row, 0, view.rootIndex());
    QRect area = view.visualRect(first);
    for (int column = 1; model->hasIndex(row, column, view.rootIndex()); ++column) {
      area |= view.visualRect(model->index(row, column, view.rootIndex()));
    }
    const QRect shown = shownPart(root, viewport, area & viewport.rect());
    if (shown.height() < 2) continue;
    for (const QWidget* cover : covers) {
      const QRect shared = shownPart(root, *cover, cover->rect()) & shown;
      if (shared.width() < 2 || shared.height() < 2) continue;
      QString text = first.data().toString();
      if (const QWidget* cell = view.indexWidget(first); cell && text.isEmpty()) {
        for (const QLabel* label : cell->findChildren<QLabel*>()) {
          if (!label->text().isEmpty()) {
            text = label->text();
            break;
          }
        }
      }
      add(view, "under button", text);
      break;
    }
  }
}

namespace {

QString withoutTrailingBlanks(QString text) {
  while (!text.isEmpty() && text.back().isSpace()) text.chop(1);
  return text;
}

/// How far to the right of its left edge the widget shows something: a label its text without trailing blanks, a
/// widget with children the furthest of them, any other widget its whole width.
int contentRight(const QWidget& widget) {
  if (const auto* label = qobject_cast<const QLabel*>(&widget); label && label->pixmap(Qt::ReturnByValue).isNull()) {
    const QString text = withoutTrailingBlanks(plain(label->text()));
    return text.isEmpty() ? 0 : label->contentsRect().left() + label->fontMetrics().horizontalAdvance(text);
  }
  int right = -1;
  for (const QWidget* child : widget.findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
    if (child->isVisibleTo(&widget) && !child->isWindow()) right = std::max(right, child->x() + contentRight(*child));
  }
  return right < 0 ? widget.width() : right;
}

}  // namespace

void checkIdleBars(const QAbstractScrollArea& area, const AddFlaw& add) {
  const QString name = QLatin1String(area.metaObject()->className());
  const QScrollBar* sideways = area.horizontalScrollBar();
  if (sideways->isVisible() && sideways->maximum() == sideways->minimum()) add(area, "idle bar", name + " sideways");
  const QScrollBar* upright = area.verticalScrollBar();
  if (upright->isVisible() && upright->maximum() == upright->minimum()) add(area, "idle bar", name + " up and down");

  // Blanks at the ends of lines widen a text view without giving it anything to show there.
  const auto* text = qobject_cast<const QPlainTextEdit*>(&area);
  if (!text || !sideways->isVisible() || sideways->maximum() == sideways->minimum()) return;
  const QFontMetrics metrics(text->document()->defaultFont());
  int widest = 0;
  for (QTextBlock block = text->document()->begin(); block.isValid(); block = block.next()) {
    widest = std::max(widest, metrics.horizontalAdvance(withoutTrailingBlanks(block.text())));
  }
  widest += 2 * qRound(text->document()->documentMargin());
  const QWidget* viewport = text->viewport();
  for (const QWidget* child : viewport->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
    // What is placed on the viewport moves with the text, so it is measured from the text's left edge.
    if (child->isVisible()) widest = std::max(widest, child->x() + sideways->value() + contentRight(*child));
  }
  if (widest <= viewport->width()) add(area, "idle bar", name + " sideways");
}

void checkDrawings(const QWidget* root, const AddFlaw& add) {
  for (QWidget* widget : visibleIn<QWidget>(root)) {
    if (const auto* scene = qobject_cast<const QGraphicsView*>(widget)) {
      checkScene(root, *scene, add);
      continue;
    }
    if (!isCustomView(*widget) || floats(*widget)) continue;
    const Painting drawn = recordPainting(*widget);
    QList<QRect> areas;
    for (const QRectF& area : drawn.areas) areas << area.toAlignedRect();
    checkDrawnAreas(root, *widget, widget->rect(), areas, add);
    // A view that says where its items belong, as the pallet's picture says where its plate is, has them there.
    if (const QRect canvas = widget->property("drawnCanvas").toRect(); canvas.isValid()) {
      const QVariantList items = widget->property("drawnItems").toList();
      if (std::ranges::any_of(
              items, [&](const QVariant& item) { return !canvas.adjusted(-1, -1, 1, 1).contains(item.toRect()); })) {
        add(*widget, "drawn outside", nameOf(*widget) + ": beyond its canvas");
      }
    }
  }
}

void checkMarkup(const QLabel& label, const AddFlaw& add) {
  if (!label.text().contains('<')) return;
  // What the label draws, without the invisible characters that it may set between letters to guide line breaks.
  static const QRegularExpression kInvisible(R"(\p{Cf})");
  const QString drawn = recordPainting(const_cast<QLabel&>(label)).texts.join(QString()).remove(kInvisible);
  static const QRegularExpression kTag(R"(<\s*/?\s*([A-Za-z][A-Za-z0-9]*)[^<>]*>)");
  for (auto match = kTag.globalMatch(drawn); match.hasNext();) {
    // Only what rich text takes for markup: the "<clear alarm>" of an advice names a button.
    if (Qt::mightBeRichText('<' + match.next().captured(1) + '>')) return add(label, "markup", label.text());
  }
}

void checkScrollCut(const QLabel& label, const AddFlaw& add) {
  const QWidget* viewport = label.parentWidget();
  for (; viewport; viewport = viewport->parentWidget()) {
    const auto* scroller = qobject_cast<const QAbstractScrollArea*>(viewport->parentWidget());
    if (scroller && scroller->viewport() == viewport) break;
  }
  const QString text = plain(label.text());
  if (!viewport || text.trimmed().isEmpty()) return;
  // Where the lines stand: the text's block, placed in the label as its alignment places it.
  const QFontMetrics& metrics = label.fontMetrics();
  const int margin = label.margin();
  const QRect room = label.contentsRect().adjusted(margin, margin, -margin, -margin);
  const int flags = int(label.alignment()) | (label.wordWrap() ? int(Qt::TextWordWrap) : 0);
  const QRect block = metrics.boundingRect(room, flags, text);
  const int lines = std::max(1, qRound(double(block.height()) / metrics.lineSpacing()));
  const int top = label.mapTo(viewport, block.topLeft()).y();
  for (int line = 0; line < lines; ++line) {
    // The letters of a line, from the top of the tallest to the bottom of those that hang below the base line.
    const int letters = top + line * metrics.lineSpacing();
    for (const int edge : {0, viewport->height()}) {
      if (letters < edge && edge < letters + metrics.height()) return add(label, "cut by scroll area", label.text());
    }
  }
}

}  // namespace ui::finish
