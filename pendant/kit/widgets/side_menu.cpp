#include "pendant/kit/widgets/side_menu.h"

#include <QGridLayout>
#include <QVariant>

#include "pendant/kit/vutils.h"

namespace {

constexpr QSize kMenuSize(275, 345);
constexpr int kColumns = 2;
constexpr char kIdProperty[] = "cid";

int idOf(const QPushButton* button) { return button->property(kIdProperty).toInt(); }

}  // namespace

UISideMenu::UISideMenu(QWidget* parent) : QFrame(parent), grid_(new QGridLayout(this)) {
  setFixedSize(kMenuSize);
  grid_->setAlignment(Qt::AlignTop | Qt::AlignLeft);
  grid_->setContentsMargins(5, 5, 5, 5);
  grid_->setSpacing(5);
}

QStringList UISideMenu::items() const {
  QStringList texts;
  for (const QPushButton* button : buttons_) texts << button->text();
  return texts;
}

void UISideMenu::setItems(const QStringList& items, const QList<int>& ids) {
  VUtils::removeChildWidgets(this);
  buttons_.clear();
  for (int position = 0; position < items.size(); ++position) {
    QPushButton* button = VUtils::createButton(items[position]);
    button->setFixedWidth(buttonWidth());
    button->setFocusPolicy(Qt::NoFocus);
    button->setProperty(kIdProperty, ids.value(position, position));
    connect(button, &QPushButton::clicked, this, [this, button] { emit itemClicked(idOf(button)); });
    connect(button, &QPushButton::pressed, this, [this, button] { emit itemPressed(idOf(button)); });
    connect(button, &QPushButton::released, this, [this, button] { emit itemReleased(idOf(button)); });
    grid_->addWidget(button, position / kColumns, position % kColumns);
    buttons_ << button;
  }
}

void UISideMenu::setIds(const QList<int>& ids) {
  for (int position = 0; position < ids.size(); ++position) setId(position, ids[position]);
}

void UISideMenu::setId(int position, int id) {
  if (QPushButton* item = button(position)) item->setProperty(kIdProperty, id);
}

QPushButton* UISideMenu::findButtonById(int id) const {
  for (QPushButton* item : buttons_) {
    if (idOf(item) == id) return item;
  }
  return nullptr;
}

void UISideMenu::setEnabled(int position, bool enabled) {
  if (QPushButton* item = button(position)) item->setEnabled(enabled);
}

void UISideMenu::setEnabled(std::initializer_list<int> positions, bool enabled) {
  for (const int position : positions) setEnabled(position, enabled);
}

bool UISideMenu::isChecked(int position) const { return button(position) && button(position)->isChecked(); }

void UISideMenu::setChecked(int position, bool checked) {
  if (QPushButton* item = button(position)) item->setChecked(checked);
}

void UISideMenu::setCheckable(int position, bool checkable) {
  if (QPushButton* item = button(position)) item->setCheckable(checkable);
}

void UISideMenu::adjustWidth(int width) {
  setFixedWidth(width);
  for (QPushButton* item : buttons_) item->setFixedWidth(buttonWidth());
}

int UISideMenu::buttonWidth() const {
  return (width() - 2 * grid_->contentsMargins().left() - grid_->horizontalSpacing()) / kColumns;
}

void UISideMenu::setLayoutContentsMargins(int left, int top, int right, int bottom) {
  grid_->setContentsMargins(left, top, right, bottom);
}

void UISideMenu::setLayoutHorizontalSpacing(int spacing) { grid_->setHorizontalSpacing(spacing); }
