// What the keypad window shows and where: one row for each control, in pixels of the window.
#pragma once

#include <QRect>
#include <QSize>
#include <QString>
#include <variant>
#include <vector>

#include "pendant/platform/controls.h"

namespace platform::sim {

inline constexpr QSize kKeypadSize(300, 600);

enum class SafetySwitch { EmergencyStop, Enabling };

struct KeypadControl {
  enum class Look { Key, AxisKey, StartKey, StopKey, SwitchPosition, Mushroom };

  std::variant<KeyCode, Button, SafetySwitch> action;
  QString label;
  Qt::Key pcKey;
  QRect area;
  Look look = Look::Key;
};

struct KeypadLed {
  LedLine line;
  QString label;
  unsigned rgb;  ///< Its colour while lit.
  QRect area;
};

struct KeypadLayout {
  std::vector<KeypadControl> controls;
  std::vector<KeypadLed> leds;
  QRect wheel;
};

KeypadLayout keypadLayout();

}  // namespace platform::sim
