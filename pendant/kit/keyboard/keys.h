// The keys of the on-screen keyboard and of the numeric keypad: their layouts, and the button that shows one.
#pragma once

#include <QPushButton>
#include <span>
#include <vector>

/// The names of the keys that do something else than type their name.
namespace KeyName {
inline constexpr char kEnter[] = "enter";
inline constexpr char kBackspace[] = "del";
inline constexpr char kClear[] = "Delete";
inline constexpr char kSpace[] = "space";
inline constexpr char kCaps[] = "caps";
inline constexpr char kDigits[] = "123";
inline constexpr char kSymbols[] = "symbol";
inline constexpr char kEnglish[] = "en";
inline constexpr char kChinese[] = "zh";
inline constexpr char kAmpersand[] = "&&";  ///< Doubled, as a button's label needs it.
inline constexpr char kSign[] = "+/-";
inline constexpr char kHide[] = "hide";
}  // namespace KeyName

struct VKeyAttr {
  QString name;
  const char* icon = nullptr;  ///< Shown in place of the name.
  bool dark = false;
  int rowSpan = 1;
  int columnSpan = 1;
};

/// A key and the cell of the grid in which it starts.
struct PlacedKey {
  VKeyAttr key;
  int row;
  int column;
};

/// The keys of a UIKeyboard::Type. All layouts have the same geometry.
std::vector<PlacedKey> keyboardLayout(int type);
std::vector<PlacedKey> numpadLayout();

/// Its object name is the key's name. It never takes the focus from the field that is being typed into.
class KeyButton : public QPushButton {
  Q_OBJECT

 public:
  explicit KeyButton(const VKeyAttr& key, QWidget* parent = nullptr);

  void setKey(const VKeyAttr& key);
};
