#include "pendant/kit/dialogs/combo.h"

#include <QPointer>
#include <QStyleOptionButton>
#include <QStylePainter>
#include <algorithm>

#include "pendant/kit/dialogs/combo_dialog.h"

namespace {

constexpr int kTextIndent = 8;
constexpr int kArrowWidth = 24;

}  // namespace

UICombo::UICombo(QWidget* parent) : QPushButton(parent) {
  connect(this, &QPushButton::clicked, this, &UICombo::onClicked);
}

void UICombo::clear() {
  items_.clear();
  values_.clear();
}

void UICombo::addItems(const QStringList& items) {
  items_ = items;
  updateGeometry();
  if (!items.isEmpty()) setCurrentIndex(0);
}

void UICombo::setItems(const QStringList& items, const QList<int>& values) {
  values_ = values;  // First, so that whoever hears of the new index finds its value.
  addItems(items);
}

void UICombo::setCurrentIndex(int index) {
  const int before = std::exchange(currentIndex_, index);
  const QString shown = currentText();
  setText(shown);
  setShortcut({});  // An ampersand in an item marks no key.
  if (index == before) return;
  const QPointer<UICombo> alive(this);
  emit currentIndexChanged(index);
  if (alive) emit currentTextChanged(shown);
}

void UICombo::setCurrentValue(int value) {
  if (values_.contains(value)) setCurrentIndex(values_.indexOf(value));
}

void UICombo::setCurrentText(const QString& text) {
  if (items_.contains(text)) setCurrentIndex(items_.indexOf(text));
}

void UICombo::setCurrentChoice(int choice) {
  if (!values_.isEmpty()) return setCurrentValue(choice);
  if (choice >= 0 && choice < count()) setCurrentIndex(choice);
}

void UICombo::onClicked() {
  // The periodic refresh goes on under the dialog and may rebuild the form that holds this combo.
  const QPointer<UICombo> alive(this);
  const std::optional<int> picked = UIComboDialog::pick(items_, currentIndex_);
  if (alive && picked) setCurrentIndex(*picked);
}

QSize UICombo::sizeHint() const {
  int longest = fontMetrics().horizontalAdvance(text());
  for (const QString& item : items_) longest = std::max(longest, fontMetrics().horizontalAdvance(item));
  return {kTextIndent + longest + kArrowWidth + 2, QPushButton::sizeHint().height()};
}

QSize UICombo::minimumSizeHint() const { return {2 * kArrowWidth, QPushButton::sizeHint().height()}; }

QRect UICombo::textArea() const { return rect().adjusted(kTextIndent, 0, -kArrowWidth, 0); }

bool UICombo::showsWholeText() const { return fontMetrics().horizontalAdvance(text()) <= textArea().width(); }

void UICombo::paintEvent(QPaintEvent*) {
  QStyleOptionButton frame;
  initStyleOption(&frame);
  frame.text.clear();
  QStylePainter painter(this);
  painter.drawControl(QStyle::CE_PushButton, frame);

  painter.setPen(isEnabled() ? QColor(17, 17, 17) : QColor(0x808086));
  const QRect area = textArea();
  painter.drawText(area, Qt::AlignLeft | Qt::AlignVCenter,
                   fontMetrics().elidedText(text(), Qt::ElideRight, area.width()));

  const QPointF tip(width() - kArrowWidth / 2.0 - 1, height() / 2.0 + 3);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setBrush(QColor(isEnabled() ? 0x5f6368 : 0xb0b0b5));
  painter.setPen(Qt::NoPen);
  painter.drawPolygon(QPolygonF({tip, tip + QPointF(-5, -5), tip + QPointF(5, -5)}));
}
