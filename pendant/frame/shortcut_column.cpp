#include "pendant/frame/shortcut_column.h"

#include <QToolButton>
#include <QVBoxLayout>

#include "pendant/kit/look.h"

ShortcutColumn::ShortcutColumn(QWidget* parent) : QWidget(parent) {
  setFixedWidth(60);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(2, 2, 2, 2);
  layout->setSpacing(2);
  for (std::size_t id = 0; id < buttons_.size(); ++id) {
    buttons_[id] = createShortcutItem(id);
    // Hidden buttons keep their place, so a role with fewer shortcuts starts at the same top slot.
    QSizePolicy policy = buttons_[id]->sizePolicy();
    policy.setRetainSizeWhenHidden(true);
    buttons_[id]->setSizePolicy(policy);
    layout->addWidget(buttons_[id]);
  }
}

QToolButton* ShortcutColumn::createShortcutItem(std::size_t id) {
  auto* button = new QToolButton(this);
  button->setFixedSize(56, 64);
  button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
  button->setIconSize({24, 24});
  button->setFont(Look::font(8));
  button->setFocusPolicy(Qt::NoFocus);
  connect(button, &QToolButton::pressed, this, [this, id] { run(id, &Shortcut::pressed); });
  connect(button, &QToolButton::released, this, [this, id] { run(id, &Shortcut::released); });
  connect(button, &QToolButton::clicked, this, [this, id] { run(id, &Shortcut::clicked); });
  return button;
}

void ShortcutColumn::run(std::size_t id, Action action) const {
  if (id >= shortcuts_.size()) return;
  // A copy, because the role may change while the action shows a box.
  if (const std::function<void()> function = shortcuts_[id].*action) function();
}

void ShortcutColumn::setShortcuts(std::vector<Shortcut> shortcuts) {
  shortcuts_ = std::move(shortcuts);
  if (shortcuts_.size() > buttons_.size()) shortcuts_.resize(buttons_.size());
  for (std::size_t id = 0; id < buttons_.size(); ++id) buttons_[id]->setVisible(id < shortcuts_.size());
}

void ShortcutColumn::updateCaptions() {
  for (std::size_t id = 0; id < shortcuts_.size(); ++id) {
    Caption caption = shortcuts_[id].caption();
    QToolButton& button = *buttons_[id];
    if (button.fontMetrics().horizontalAdvance(caption.text) > button.width() - 4) caption.text.replace(' ', '\n');
    button.setIcon(caption.icon);
    button.setText(caption.text);
  }
}
