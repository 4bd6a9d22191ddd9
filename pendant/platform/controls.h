// The pendant's physical controls as its kernel drivers offer them: key matrix, mode switch, hand wheel and LEDs.
//
// `board` opens the device files. `sim` delivers the same records through sockets and draws the missing hardware in a
// keypad window. GUI thread only.
#pragma once

#include <array>
#include <cstdint>
#include <functional>

class QWidget;

namespace platform {

/// One record of the key device, little-endian. It is the input event of the pendant's 32-bit kernel; a 64-bit host's
/// own `input_event` is longer and must not be used to read it.
struct KeyRecord {
  static constexpr std::uint16_t kKeyEvent = 1;

  std::uint32_t seconds = 0;
  std::uint32_t microseconds = 0;
  std::uint16_t type = kKeyEvent;
  std::uint16_t code = 0;  ///< A `KeyCode`.
  std::int32_t value = 0;  ///< 0 released, 1 pressed, 2 repeated.
};
static_assert(sizeof(KeyRecord) == 16);

/// The input event codes that the key matrix is wired to.
enum class KeyCode : std::uint16_t {
  Servo = 59,
  Robot = 60,
  ExternalAxes = 61,
  Origin = 62,
  Home = 63,
  ClearError = 64,
  Step = 65,
  StepDirection = 66,
  Authority = 67,
  Coordinates = 68,
  Tool = 87,
  SpeedUp = 88,
  SpeedDown = 203,
  Start = 187,
  Stop = 188,
  A1Minus = 186,
  A1Plus = 189,
  A2Minus = 190,
  A2Plus = 193,
  A3Minus = 191,
  A3Plus = 192,
  A4Minus = 194,
  A4Plus = 202,
  A5Minus = 200,
  A5Plus = 201,
  A6Minus = 185,
  A6Plus = 184,
  A7Minus = 207,
  A7Plus = 183,
};

/// One record of the buttons device: '1' or '0' for each `Button`, and two unused characters.
using ButtonsRecord = std::array<char, 8>;

/// Places in a `ButtonsRecord`.
enum class Button { WheelPressed, WheelDown, WheelUp, Remote, Manual, Automatic };

/// Lines of the LED device.
enum class LedLine { User2, User1, Alarm, Running, Servo };
inline constexpr int kLedLineCount = 5;

enum class Device { Keys, Buttons, Leds };

/// Opens a device. The caller closes the descriptor; it is negative when the device is missing.
int openDevice(Device device);

/// Switches one line of the open LED device.
void writeLed(int descriptor, LedLine line, bool on);

/// A safety switch of the pendant. It is wired to a system input of the controller and bypasses this program.
struct WiredSwitch {
  std::function<bool()> isActuated;
  std::function<void()> toggle;
};

/// What takes the place of the safety wiring where the pendant has none.
struct SafetyWiring {
  WiredSwitch emergencyStop;
  WiredSwitch enablingSwitch;
};

/// Shows `screen` as the pendant's display, along with whatever stands in for missing controls.
void showScreen(QWidget& screen, const SafetyWiring& wiring);

}  // namespace platform
