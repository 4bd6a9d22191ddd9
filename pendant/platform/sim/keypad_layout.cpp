#include "pendant/platform/sim/keypad_layout.h"

#include <QCoreApplication>

namespace platform::sim {
namespace {

using Look = KeypadControl::Look;

constexpr int kMargin = 12;
constexpr int kGap = 6;
constexpr int kKeyHeight = 38;
constexpr int kRowPitch = kKeyHeight + kGap;
constexpr int kFunctionTop = 150;
constexpr int kAxisTop = kFunctionTop + 3 * kRowPitch + 4;

/// Place `column` of a row that is divided into `columns` equal keys.
QRect cell(int top, int row, int column, int columns, int span = 1) {
  const int pitch = (kKeypadSize.width() - 2 * kMargin + kGap) / columns;
  return {kMargin + column * pitch, top + row * kRowPitch, span * pitch - kGap, kKeyHeight};
}

QRect functionKey(int row, int column) { return cell(kFunctionTop, row, column, 4); }

/// The lower half: program keys and hand wheel in columns 0 and 1, the axis keys in columns 2 and 3.
QRect lowerKey(int row, int column, int span = 1) { return cell(kAxisTop, row, column, 4, span); }

class Keypad {
  Q_DECLARE_TR_FUNCTIONS(Keypad)

 public:
  static std::vector<KeypadControl> controls() {
    const auto position = [](int place) { return QRect(106 + 62 * place, 46, 58, kKeyHeight); };
    return {
        {SafetySwitch::EmergencyStop, tr("E-STOP"), Qt::Key_Space, {kMargin, 46, 86, 86}, Look::Mushroom},
        {Button::Manual, tr("Manual"), Qt::Key_M, position(0), Look::SwitchPosition},
        {Button::Automatic, tr("Auto"), Qt::Key_A, position(1), Look::SwitchPosition},
        {Button::Remote, tr("Remote"), Qt::Key_N, position(2), Look::SwitchPosition},
        {SafetySwitch::Enabling, tr("Enabling switch"), Qt::Key_G, {106, 94, 182, kKeyHeight}, Look::SwitchPosition},

        {KeyCode::Servo, tr("Servo"), Qt::Key_F1, functionKey(0, 0)},
        {KeyCode::Robot, tr("Robot"), Qt::Key_F2, functionKey(0, 1)},
        {KeyCode::ExternalAxes, tr("Ext axis"), Qt::Key_F3, functionKey(0, 2)},
        {KeyCode::Origin, tr("Zero"), Qt::Key_F4, functionKey(0, 3)},
        {KeyCode::Home, tr("Home"), Qt::Key_F5, functionKey(1, 0)},
        {KeyCode::ClearError, tr("Clear"), Qt::Key_F6, functionKey(1, 1)},
        {KeyCode::Step, tr("Step"), Qt::Key_F7, functionKey(1, 2)},
        {KeyCode::StepDirection, tr("Fwd/Bwd"), Qt::Key_F8, functionKey(1, 3)},
        {KeyCode::Authority, tr("Level"), Qt::Key_F9, functionKey(2, 0)},
        {KeyCode::Coordinates, tr("Coord"), Qt::Key_F10, functionKey(2, 1)},
        {KeyCode::Tool, tr("Jogging"), Qt::Key_F11, cell(kFunctionTop, 2, 2, 4, 2)},

        {KeyCode::Start, tr("Start"), Qt::Key_S, lowerKey(0, 0, 2), Look::StartKey},
        {KeyCode::Stop, tr("Stop"), Qt::Key_X, lowerKey(1, 0, 2), Look::StopKey},
        {KeyCode::SpeedDown, tr("Speed −"), Qt::Key_C, lowerKey(2, 0)},
        {KeyCode::SpeedUp, tr("Speed +"), Qt::Key_V, lowerKey(2, 1)},
        {Button::WheelDown, tr("Wheel −"), Qt::Key_J, lowerKey(6, 0)},
        {Button::WheelUp, tr("Wheel +"), Qt::Key_K, lowerKey(6, 1)},

        {KeyCode::A1Minus, "A1 −", Qt::Key_Q, lowerKey(0, 2), Look::AxisKey},
        {KeyCode::A1Plus, "A1 +", Qt::Key_1, lowerKey(0, 3), Look::AxisKey},
        {KeyCode::A2Minus, "A2 −", Qt::Key_W, lowerKey(1, 2), Look::AxisKey},
        {KeyCode::A2Plus, "A2 +", Qt::Key_2, lowerKey(1, 3), Look::AxisKey},
        {KeyCode::A3Minus, "A3 −", Qt::Key_E, lowerKey(2, 2), Look::AxisKey},
        {KeyCode::A3Plus, "A3 +", Qt::Key_3, lowerKey(2, 3), Look::AxisKey},
        {KeyCode::A4Minus, "A4 −", Qt::Key_R, lowerKey(3, 2), Look::AxisKey},
        {KeyCode::A4Plus, "A4 +", Qt::Key_4, lowerKey(3, 3), Look::AxisKey},
        {KeyCode::A5Minus, "A5 −", Qt::Key_T, lowerKey(4, 2), Look::AxisKey},
        {KeyCode::A5Plus, "A5 +", Qt::Key_5, lowerKey(4, 3), Look::AxisKey},
        {KeyCode::A6Minus, "A6 −", Qt::Key_Y, lowerKey(5, 2), Look::AxisKey},
        {KeyCode::A6Plus, "A6 +", Qt::Key_6, lowerKey(5, 3), Look::AxisKey},
        {KeyCode::A7Minus, "A7 −", Qt::Key_U, lowerKey(6, 2)},
        {KeyCode::A7Plus, "A7 +", Qt::Key_7, lowerKey(6, 3)},
    };
  }

  static std::vector<KeypadLed> leds() {
    const auto place = [](int column) { return cell(4, 0, column, kLedLineCount); };
    return {
        {LedLine::Running, tr("Run"), 0x4d9bff, place(0)}, {LedLine::Servo, tr("Servo"), 0x40d97d, place(1)},
        {LedLine::Alarm, tr("Alarm"), 0xff4d4d, place(2)}, {LedLine::User1, "LED4", 0xffc107, place(3)},
        {LedLine::User2, "LED5", 0xffc107, place(4)},
    };
  }
};

}  // namespace

KeypadLayout keypadLayout() { return {Keypad::controls(), Keypad::leds(), lowerKey(3, 0) | lowerKey(5, 1)}; }

}  // namespace platform::sim
