#include "pendant/kit/keyboard/keys.h"

#include <QStyle>
#include <QVariant>
#include <array>

#include "pendant/kit/look.h"

namespace {

/// Four rows of key names with a blank between them.
using Rows = std::array<const char*, 4>;

constexpr Rows kAlphabetKeys = {
    "q w e r t y u i o p",
    "a s d f g h j k l del",
    "caps z x c v b n m ; enter",
    "en 123 symbol , space . / #",
};

constexpr Rows kDigitKeys = {
    "@ # $ % + - 1 2 3 Delete",
    "' \" ; && * / 4 5 6 del",
    ": [ ] ( ) = 7 8 9 enter",
    "en 123 symbol , space ! 0 .",
};

constexpr Rows kSymbolKeys = {
    "` ~ ! @ # $ % ^ && *",
    "- _ [ ] { } | \\ ; del",
    ": ' \" , . < > / ? enter",
    "en 123 symbol , space . / #",
};

constexpr Rows kNumpadKeys = {
    "1 2 3 Delete",
    "4 5 6 del",
    "7 8 9 enter",
    "+/- 0 .",
};

/// Every key but these is light, one cell large and labelled with its name.
VKeyAttr keyNamed(const QString& name) {
  static const VKeyAttr kSpecialKeys[] = {
      {.name = KeyName::kEnter,
       .icon = ":/assets/icons/hardware/ic_keyboard_return_24px.svg",
       .dark = true,
       .rowSpan = 2},
      {.name = KeyName::kBackspace, .icon = ":/assets/icons/content/ic_backspace_24px.svg", .dark = true},
      {.name = KeyName::kCaps, .icon = ":/assets/icons/hardware/ic_keyboard_capslock_24px.svg", .dark = true},
      {.name = KeyName::kSymbols, .icon = ":/assets/icons/editor/ic_format_quote_24px.svg", .dark = true},
      {.name = KeyName::kSpace, .icon = ":/assets/icons/editor/ic_space_bar_24px.svg", .columnSpan = 2},
      {.name = KeyName::kClear, .dark = true},
      {.name = KeyName::kDigits, .dark = true},
      {.name = KeyName::kEnglish, .dark = true},
  };
  for (const VKeyAttr& key : kSpecialKeys) {
    if (key.name == name) return key;
  }
  return {.name = name};
}

std::vector<PlacedKey> place(const Rows& rows) {
  std::vector<PlacedKey> keys;
  int row = 0;
  for (const QString names : rows) {
    int column = 0;
    for (const QString& name : names.split(' ')) {
      keys.push_back({keyNamed(name), row, column});
      column += keys.back().key.columnSpan;
    }
    ++row;
  }
  return keys;
}

}  // namespace

std::vector<PlacedKey> keyboardLayout(int type) {
  constexpr std::array kLayouts = {kAlphabetKeys, kDigitKeys, kSymbolKeys};
  return place(kLayouts.at(std::size_t(type)));
}

std::vector<PlacedKey> numpadLayout() { return place(kNumpadKeys); }

KeyButton::KeyButton(const VKeyAttr& key, QWidget* parent) : QPushButton(parent) {
  setFont(Look::font(13));
  setFocusPolicy(Qt::NoFocus);
  setIconSize({24, 24});
  setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Expanding);
  if (key.rowSpan == 1) setFixedHeight(Look::kRowHeight);
  setKey(key);
}

void KeyButton::setKey(const VKeyAttr& key) {
  setObjectName(key.name);
  setText(key.icon ? QString() : key.name == KeyName::kClear ? tr("Delete") : key.name);
  setIcon(key.icon ? QIcon(key.icon) : QIcon());
  if (property("dark") == QVariant(key.dark)) return;
  setProperty("dark", key.dark);
  style()->unpolish(this);  // The style sheet chooses by that property, but does not watch it.
  style()->polish(this);
}
