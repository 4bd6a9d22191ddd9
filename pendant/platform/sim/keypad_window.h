// The pendant's keys, mode switch, hand wheel, LEDs and safety switches, drawn in a window beside the screen.
//
// It behaves like hardware: it never takes the focus, and it stays in reach while a pop-up or a modal dialog owns the
// screen. That is why it is a bare window which takes its input from an application-wide event filter. A PC key held
// down is one press however the keyboard repeats it. GUI thread only.
#pragma once

#include <QElapsedTimer>
#include <QRasterWindow>
#include <map>

#include "pendant/platform/sim/keypad_layout.h"

class QPainter;

namespace platform::sim {

class KeypadWindow : public QRasterWindow {
 public:
  /// The window follows `screen` and is deleted with it.
  KeypadWindow(QWidget& screen, SafetyWiring wiring);

 protected:
  bool event(QEvent* event) override;
  bool eventFilter(QObject* receiver, QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  void standBesideScreen();
  bool isAimedAtKeypad(const QObject* receiver, const QPoint& globalPosition) const;
  bool filterMouse(const QObject* receiver, const QMouseEvent& event);
  bool filterWheel(const QObject* receiver, const QWheelEvent& event);
  bool filterKey(const QKeyEvent& event);

  void press(const KeypadControl& control);
  /// A key that a PC key holds down stays down until no press of it has followed for the repeat gap.
  void releaseKey(const KeypadControl& control);
  /// Takes release `number` of the control at `dueMs` after it, unless a press or a later release came meanwhile.
  void takeReleaseAt(const KeypadControl& control, int number, qint64 dueMs);
  void release(const KeypadControl& control);
  void releaseAll();
  void sendButton(Button button);
  const WiredSwitch& wired(SafetySwitch which) const;
  bool isDown(const KeypadControl& control) const;

  void paintControl(QPainter& painter, const KeypadControl& control) const;
  void paintWheel(QPainter& painter) const;

  QWidget& screen_;
  const SafetyWiring wiring_;
  const KeypadLayout layout_ = keypadLayout();
  std::map<const KeypadControl*, QElapsedTimer> held_;  ///< The controls that are down, and since when.
  /// A held control whose PC key has been let go: the press of a repeat may follow.
  struct LetGo {
    QElapsedTimer since;
    int number = 0;  ///< Of the release, counted over all controls.
  };
  std::map<const KeypadControl*, LetGo> letGo_;
  int releases_ = 0;
  const KeypadControl* underMouse_ = nullptr;  ///< The one that the mouse button holds down.
  int wheelNotches_ = 0;
  int wheelRest_ = 0;  ///< Mouse-wheel travel that has not made a notch yet, in eighths of a degree.
};

}  // namespace platform::sim
