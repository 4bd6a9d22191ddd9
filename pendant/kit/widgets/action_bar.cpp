#include "pendant/kit/widgets/action_bar.h"

#include <QBoxLayout>
#include <QVariant>

#include "pendant/kit/widgets/button.h"

namespace {

constexpr int kBarHeight = 50;
constexpr QSize kButtonSize(100, 40);
constexpr QSize kArrowSize(50, 40);
constexpr char kCustomIconProperty[] = "customIcon";
constexpr char kLeftArrow[] = ":/assets/icons/hardware/ic_keyboard_arrow_left_24px.svg";
constexpr char kRightArrow[] = ":/assets/icons/hardware/ic_keyboard_arrow_right_24px.svg";
constexpr char kDownArrow[] = ":/assets/icons/hardware/ic_keyboard_arrow_down_24px.svg";

QPushButton* createArrow(const char* name, const char* icon) {
  auto* arrow = new QPushButton(QIcon(icon), {});
  arrow->setObjectName(name);
  arrow->setIconSize({24, 24});
  arrow->setFixedSize(kArrowSize);
  arrow->setFocusPolicy(Qt::NoFocus);
  return arrow;
}

void updateFoldArrow(QPushButton* button) {
  if (button->property(kCustomIconProperty).toBool()) return;
  button->setIcon(button->isCheckable() ? QIcon(button->isChecked() ? kDownArrow : kRightArrow) : QIcon());
}

}  // namespace

UIActionBar::UIActionBar(QWidget* parent)
    : QWidget(parent),
      previous_(createArrow("previousActions", kLeftArrow)),
      next_(createArrow("nextActions", kRightArrow)) {
  setAttribute(Qt::WA_StyledBackground);
  setFixedHeight(kBarHeight);
  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(5, 0, 5, 0);
  layout->setSpacing(5);
  layout->addWidget(previous_);
  layout->addStretch(0);
  for (int position = 0; position < kButtonCount; ++position) {
    auto* button = new UIButton;
    button->setLeastSize(kButtonSize);
    button->setMinimumSize(kArrowSize);
    button->setMaximumHeight(kButtonSize.height());
    button->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
    button->setFocusPolicy(Qt::NoFocus);
    connect(button, &QPushButton::clicked, this, [this, position](bool down) { onButtonClicked(position, down); });
    connect(button, &QPushButton::toggled, this, [button] { updateFoldArrow(button); });
    layout->addWidget(button, 1);
    buttons_ << button;
  }
  layout->addWidget(next_);
  connect(previous_, &QPushButton::clicked, this, [this] { showPage(page_ - 1); });
  connect(next_, &QPushButton::clicked, this, [this] { showPage(page_ + 1); });
  showPage(0);
}

void UIActionBar::setItems(const QStringList& items) {
  items_ = items;
  showPage(0);
}

void UIActionBar::showPage(int page) {
  page_ = page;
  previous_->setVisible(page > 0);
  next_->setVisible(itemAt(kButtonCount) < items_.size());
  for (int position = 0; position < kButtonCount; ++position) {
    buttons_[position]->setText(items_.value(itemAt(position)));
    buttons_[position]->setVisible(itemAt(position) < items_.size());
  }
  emit pageChanged();
}

void UIActionBar::setActionEnabled(int position, bool enabled) {
  if (QPushButton* action = button(position)) action->setEnabled(enabled);
}

void UIActionBar::setActionEnabled(std::initializer_list<int> positions, bool enabled) {
  for (const int position : positions) setActionEnabled(position, enabled);
}

void UIActionBar::setAllActionEnabled(bool enabled) {
  for (int position = 0; position < items_.size(); ++position) setActionEnabled(position, enabled);
}

void UIActionBar::setActionVisible(int position, bool visible) {
  if (QPushButton* action = button(position)) action->setVisible(visible);
}

void UIActionBar::setActionVisible(std::initializer_list<int> positions, bool visible) {
  for (const int position : positions) setActionVisible(position, visible);
}

void UIActionBar::setAllActionVisible(bool visible) {
  for (int position = 0; itemAt(position) < items_.size(); ++position) setActionVisible(position, visible);
}

void UIActionBar::setFoldable(int position, bool foldable) {
  QPushButton* action = button(position);
  if (!action) return;
  action->setCheckable(foldable);
  updateFoldArrow(action);
}

void UIActionBar::setIcon(int position, const QIcon& icon) {
  QPushButton* action = button(position);
  if (!action) return;
  action->setIcon(icon);
  action->setProperty(kCustomIconProperty, true);
}

void UIActionBar::onButtonClicked(int position, bool checked) {
  if (checked) {
    for (QPushButton* other : buttons_) other->setChecked(other == buttons_[position]);
  }
  emit buttonClicked(position);
}
