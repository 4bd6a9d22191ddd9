#include "pendant/kit/keyboard/numpad.h"

#include <QGridLayout>

#include "pendant/kit/keyboard/keys.h"

UINumpad::UINumpad(QWidget* parent) : QWidget(parent) {
  constexpr int kKeyWidth = 72;
  setAttribute(Qt::WA_StyledBackground);
  auto* grid = new QGridLayout(this);
  grid->setContentsMargins(5, 4, 5, 4);
  grid->setSpacing(6);
  for (const auto& [key, row, column] : numpadLayout()) {
    auto* button = new KeyButton(key);
    button->setFixedWidth(kKeyWidth);
    button->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
    connect(button, &QPushButton::clicked, this, [this, name = key.name] { emit keyClicked(name); });
    grid->addWidget(button, row, column, key.rowSpan, 1);
  }
}

void UINumpad::setType(Type type) {
  for (KeyButton* key : findChildren<KeyButton*>()) {
    const QString name = key->objectName();
    const bool refused =
        type == Disabled || (name == "." && type != Real) || (name == KeyName::kSign && type == Unsigned);
    key->setEnabled(name == KeyName::kEnter || !refused);
  }
}
