#include "pendant/kit/pages/table_view_cell.h"

#include <QBoxLayout>
#include <QEvent>
#include <QPainter>
#include <QStyle>
#include <algorithm>

#include "pendant/kit/icons.h"
#include "pendant/kit/look.h"
#include "pendant/kit/widgets/toggle.h"

namespace {

constexpr int kCellMargin = 6;

QPixmap accessoryPixmap(UITableViewCell::AccessoryType type) {
  switch (type) {
    case UITableViewCell::AccessoryChevron: return QPixmap(":/assets/icons/navigation/ic_chevron_right_24px.svg");
    case UITableViewCell::AccessoryExpand: return QPixmap(":/assets/icons/navigation/ic_expand_more_24px.svg");
    case UITableViewCell::AccessoryCheckmark:
      return UIGlobal::createPixmap(":/assets/icons/navigation/ic_check_24px.svg", Look::kAccent);
    case UITableViewCell::AccessoryInfo: return QPixmap(":/assets/icons/action/ic_info_outline_24px.svg");
    case UITableViewCell::AccessoryNone: break;
  }
  return {};
}

/// A title that its cell may narrow: it then ends in an ellipsis.
class RowTitle : public QLabel {
 protected:
  void paintEvent(QPaintEvent* event) override {
    const QRect area = contentsRect().adjusted(std::max(indent(), 0), 0, 0, 0);
    const QString shown = fontMetrics().elidedText(text(), Qt::ElideRight, area.width());
    if (wordWrap() || shown == text()) return QLabel::paintEvent(event);
    QPainter painter(this);
    style()->drawItemText(&painter, area, QStyle::visualAlignment(layoutDirection(), alignment()), palette(),
                          isEnabled(), shown, foregroundRole());
  }
};

void paintSeparator(QWidget* row) {
  constexpr double kHairline = 0.5;
  QPainter painter(row);
  painter.setOpacity(kHairline);
  painter.fillRect(kCellMargin, row->height() - 1, row->width() - kCellMargin, 1, QColor(Look::kSeparator));
}

}  // namespace

UITableViewCell::UITableViewCell(QWidget* parent) : UITableViewCell(StyleDefault, parent) {}

UITableViewCell::UITableViewCell(const QString& title, QWidget* parent) : UITableViewCell(StyleDefault, parent) {
  textLabel->setText(title);
}

UITableViewCell::UITableViewCell(Style style, QWidget* parent)
    : QWidget(parent),
      imageView(new QLabel),
      textLabel(new RowTitle),
      detailTextLabel(new QLabel),
      accessoryView(new QLabel) {
  resize(400, Look::kRowHeight);
  textLabel->setIndent(2);
  textLabel->setTextFormat(Qt::PlainText);
  detailTextLabel->setObjectName("detailText");
  detailTextLabel->setTextFormat(Qt::PlainText);

  auto* texts = new QVBoxLayout;
  texts->addWidget(textLabel);

  auto* layout = new QHBoxLayout(this);
  const int verticalMargin = style == StyleSubtitle ? 1 : 4;
  layout->setContentsMargins(kCellMargin, verticalMargin, kCellMargin, verticalMargin);
  layout->setSpacing(0);
  layout->addWidget(imageView);
  layout->addLayout(texts);
  layout->addStretch();
  if (style == StyleSubtitle) {
    detailTextLabel->setIndent(textLabel->indent());
    texts->addWidget(detailTextLabel);
  } else {
    layout->addWidget(detailTextLabel);
  }
  layout->addWidget(accessoryView);
  detailTextLabel->setMinimumWidth(1);  // Empty, it gives way.
  // The image keeps the titles of all rows in one line.
  imageView->setSizePolicy(QSizePolicy::Fixed, imageView->sizePolicy().verticalPolicy());
  titleBesideDetail_ = style != StyleSubtitle;

  if (style == StyleDefault) {
    detailTextLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    accessoryView->hide();
  }
}

void UITableViewCell::setAccessoryType(AccessoryType type) {
  accessoryType_ = type;
  accessoryView->setPixmap(accessoryPixmap(type));
  if (type != AccessoryNone) accessoryView->show();
}

void UITableViewCell::setImage(const QString& path) {
  imageView->setPixmap(QPixmap(path));
  imageView->setMinimumWidth(0);
  layout()->setSpacing(5);
}

void UITableViewCell::paintEvent(QPaintEvent*) { paintSeparator(this); }

bool UITableViewCell::event(QEvent* event) {
  const bool handled = QWidget::event(event);
  if (event->type() == QEvent::Resize || event->type() == QEvent::LayoutRequest) fitTitle();
  return handled;
}

// A title longer than the row can hold is narrowed, so that it pushes neither itself nor the accessory out of the row.
// A row that holds it whole leaves it as it is.
void UITableViewCell::fitTitle() {
  constexpr int kNarrowestTitle = 40;
  if (!titleBesideDetail_ || textLabel->wordWrap()) return;
  const int whole = textLabel->minimumSizeHint().width();
  const int others = layout()->minimumSize().width() - std::min(whole, textLabel->maximumWidth());
  const int room = width() - others;
  const int widest = whole <= room ? QWIDGETSIZE_MAX : std::max(kNarrowestTitle, room);
  if (widest == textLabel->maximumWidth()) return;
  textLabel->setMaximumWidth(widest);
  layout()->activate();
}

UITableViewToggle::UITableViewToggle(QWidget* parent)
    : QWidget(parent),
      imageView(new QLabel),
      textLabel(new QLabel),
      toggle(new QtMaterialToggle),
      accessoryView(new QLabel) {
  resize(400, 48);
  accessoryView->setPixmap(accessoryPixmap(UITableViewCell::AccessoryChevron));

  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(kCellMargin, 5, 11, 5);
  layout->setSpacing(0);
  layout->addWidget(imageView);
  layout->addWidget(textLabel);
  layout->addStretch();
  layout->addWidget(toggle);
  layout->addWidget(accessoryView);
  accessoryView->hide();
}

bool UITableViewToggle::isChecked() const { return toggle->isChecked(); }

void UITableViewToggle::paintEvent(QPaintEvent*) { paintSeparator(this); }
