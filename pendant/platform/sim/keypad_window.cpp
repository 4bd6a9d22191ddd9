#include "pendant/platform/sim/keypad_window.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <variant>

#include "pendant/platform/sim/sim.h"

namespace platform::sim {
namespace {

using Look = KeypadControl::Look;

constexpr int kRepaintMs = 100;
/// The pendant samples its keys every 10 ms, and a click can be shorter than any finger press.
constexpr int kShortestPressMs = 40;
/// A keyboard repeats a held key as a release and a press. Qt marks the pair as a repeat only when it finds the press
/// already waiting behind the release, and the press may come a few milliseconds later: were the release taken at
/// once, a sample of the pendant could fall between the two and see a new press. So a PC key counts as let go only
/// once this long has passed without a press of it. Far shorter than any finger lifts and presses again.
constexpr int kRepeatGapMs = 30;
/// How late a timer may come on a loop that runs freely.
constexpr int kTimerSlackMs = 10;
/// However late the timers come, a release is taken by then.
constexpr int kLongestRepeatWaitMs = 4 * kRepeatGapMs;
constexpr int kDegreesPerNotch = 15;

constexpr QRgb kPanel = 0x2b2f36;
constexpr QRgb kWell = 0x1b1e23;
constexpr QRgb kFace = 0x474d57;
constexpr QRgb kAccent = 0x0040ff;
constexpr QRgb kPrint = 0xc3c8d0;

QFont keypadFont(int pixels, QFont::Weight weight = QFont::Normal) {
  QFont font("Roboto");
  font.setPixelSize(pixels);
  font.setWeight(weight);
  return font;
}

QColor faceColor(Look look, bool down) {
  switch (look) {
    case Look::StartKey: return QColor(0x1e9e57).darker(down ? 150 : 100);
    case Look::StopKey:
    case Look::Mushroom: return QColor(0xd62828).darker(down ? 170 : 100);
    case Look::AxisKey: return down ? kAccent : 0x66707f;
    case Look::SwitchPosition: return down ? kAccent : kWell;
    case Look::Key: break;
  }
  return down ? kAccent : kFace;
}

void paintLed(QPainter& painter, const KeypadLed& led) {
  painter.setPen(QPen(QColor(kFace), 1));
  painter.setBrush(QColor(isLedLit(led.line) ? led.rgb : kWell));
  painter.drawEllipse(QPoint(led.area.center().x(), led.area.top() + 12), 6, 6);
  painter.setPen(kPrint);
  painter.setFont(keypadFont(11));
  painter.drawText(led.area.adjusted(0, 0, 0, -3), Qt::AlignHCenter | Qt::AlignBottom, led.label);
}

/// Whether the widget is a field being edited. A text view that only shows text, such as the program editor, keeps
/// the input method flag of its class; a list or table holds it while its current item could be edited, and keeps the
/// focus after a dialog or a page above it has closed, but nothing is typed into it.
bool takesTyping(const QWidget& widget) {
  if (!widget.testAttribute(Qt::WA_InputMethodEnabled) || qobject_cast<const QAbstractItemView*>(&widget)) return false;
  if (const auto* view = qobject_cast<const QPlainTextEdit*>(&widget))
    return view->textInteractionFlags() & Qt::TextEditable;
  if (const auto* view = qobject_cast<const QTextEdit*>(&widget))
    return view->textInteractionFlags() & Qt::TextEditable;
  return true;
}

bool isTypingIntoField(const QKeyEvent& event) {
  const QWidget* focus = QApplication::focusWidget();
  return !event.text().isEmpty() && focus && takesTyping(*focus);
}

template <typename Predicate>
const KeypadControl* findControl(const KeypadLayout& layout, Predicate matches) {
  const auto found = std::ranges::find_if(layout.controls, matches);
  return found == layout.controls.end() ? nullptr : &*found;
}

}  // namespace

KeypadWindow::KeypadWindow(QWidget& screen, SafetyWiring wiring) : screen_(screen), wiring_(std::move(wiring)) {
  QObject::setParent(&screen);
  setTitle(QCoreApplication::translate("Keypad", "Keypad"));
  setFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowDoesNotAcceptFocus);
  setTransientParent(screen.windowHandle());
  setMinimumSize(kKeypadSize);
  setMaximumSize(kKeypadSize);
  resize(kKeypadSize);
  standBesideScreen();

  qApp->installEventFilter(this);
  // A key that is down when another program takes the keyboard would never be seen to come up.
  connect(qApp, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState state) {
    if (state != Qt::ApplicationActive) releaseAll();
  });
  auto* repaint = new QTimer(this);
  connect(repaint, &QTimer::timeout, this, qOverload<>(&KeypadWindow::update));
  repaint->start(kRepaintMs);
}

void KeypadWindow::standBesideScreen() { setPosition(screen_.frameGeometry().right() + 1, screen_.geometry().top()); }

bool KeypadWindow::event(QEvent* event) {
  // A modal dialog blocks every window but those that belong to it.
  if (event->type() == QEvent::WindowBlocked) {
    QTimer::singleShot(0, this, [this] {
      if (QWindow* dialog = QGuiApplication::modalWindow()) setTransientParent(dialog);
    });
  }
  return QRasterWindow::event(event);
}

bool KeypadWindow::eventFilter(QObject* receiver, QEvent* event) {
  if (receiver == &screen_ && event->type() == QEvent::Move) standBesideScreen();
  if (receiver == &screen_ && event->type() == QEvent::Close) hide();
  if (!receiver->isWindowType()) return false;

  switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseButtonRelease: return filterMouse(receiver, *static_cast<QMouseEvent*>(event));
    case QEvent::Wheel: return filterWheel(receiver, *static_cast<QWheelEvent*>(event));
    case QEvent::KeyPress:
    case QEvent::KeyRelease: return filterKey(*static_cast<QKeyEvent*>(event));
    default: return false;
  }
}

// An open pop-up grabs the mouse, so what is meant for the keypad then arrives at the pop-up.
bool KeypadWindow::isAimedAtKeypad(const QObject* receiver, const QPoint& globalPosition) const {
  const QWidget* popup = QApplication::activePopupWidget();
  return receiver == this ||
         (popup && geometry().contains(globalPosition) && !popup->geometry().contains(globalPosition));
}

bool KeypadWindow::filterMouse(const QObject* receiver, const QMouseEvent& event) {
  if (event.type() == QEvent::MouseButtonRelease && underMouse_) {
    release(*std::exchange(underMouse_, nullptr));
    return true;
  }
  if (!isAimedAtKeypad(receiver, event.globalPos())) return false;

  if (event.type() == QEvent::MouseButtonPress && !underMouse_) {
    const QPoint position = mapFromGlobal(event.globalPos());
    underMouse_ = findControl(layout_, [&](const KeypadControl& control) { return control.area.contains(position); });
    if (underMouse_) press(*underMouse_);
  }
  return true;
}

bool KeypadWindow::filterWheel(const QObject* receiver, const QWheelEvent& event) {
  constexpr int kNotch = QWheelEvent::DefaultDeltasPerStep;
  if (!isAimedAtKeypad(receiver, event.globalPosition().toPoint())) return false;

  wheelRest_ += event.angleDelta().y();
  for (; wheelRest_ >= kNotch; wheelRest_ -= kNotch) sendButton(Button::WheelUp);
  for (; wheelRest_ <= -kNotch; wheelRest_ += kNotch) sendButton(Button::WheelDown);
  return true;
}

bool KeypadWindow::filterKey(const QKeyEvent& event) {
  const KeypadControl* control =
      findControl(layout_, [&](const KeypadControl& candidate) { return candidate.pcKey == event.key(); });
  const bool held = held_.contains(control);

  if (event.isAutoRepeat()) return held;
  if (event.type() == QEvent::KeyRelease) {
    // A modifier pressed meanwhile turns the key into another one, and its release would go unnoticed.
    if (event.modifiers() & ~Qt::KeypadModifier) releaseAll();
    if (!held_.contains(control)) return held;
    // Only a key is held down; a button acts on its press.
    if (std::holds_alternative<KeyCode>(control->action)) {
      releaseKey(*control);
    } else {
      release(*control);
    }
    return true;
  }
  if (held && letGo_.erase(control) > 0) return true;  // The key is still down.
  if (!control || (event.modifiers() & ~Qt::KeypadModifier) || isTypingIntoField(event)) return false;
  press(*control);
  return true;
}

void KeypadWindow::press(const KeypadControl& control) {
  held_[&control].start();
  if (const auto* code = std::get_if<KeyCode>(&control.action)) setKey(*code, true);
  if (const auto* button = std::get_if<Button>(&control.action)) sendButton(*button);
  // Toggling may open a message box, which must not run inside the event filter.
  if (const auto* which = std::get_if<SafetySwitch>(&control.action)) QTimer::singleShot(0, this, wired(*which).toggle);
  update();
}

void KeypadWindow::releaseKey(const KeypadControl& control) {
  LetGo& letGo = letGo_[&control];
  letGo.since.start();
  letGo.number = ++releases_;
  takeReleaseAt(control, letGo.number, kRepeatGapMs);
}

void KeypadWindow::takeReleaseAt(const KeypadControl& control, int number, qint64 dueMs) {
  const qint64 wait = std::max<qint64>(0, dueMs - letGo_.at(&control).since.elapsed());
  QTimer::singleShot(static_cast<int>(wait), this, [this, &control, number, dueMs] {
    const auto entry = letGo_.find(&control);
    if (entry == letGo_.end() || entry->second.number != number) return;  // Pressed again, or a later release.
    // A loop that was held up, by a call that waits for the robot, may have the press waiting behind this timer. Yet
    // a release is held back only so long.
    const qint64 waited = entry->second.since.elapsed();
    if (waited > dueMs + kTimerSlackMs && waited < kLongestRepeatWaitMs) {
      return takeReleaseAt(control, number, waited + kRepeatGapMs);
    }
    letGo_.erase(entry);
    release(control);
  });
}

void KeypadWindow::release(const KeypadControl& control) {
  const auto entry = held_.find(&control);
  if (entry == held_.end()) return;
  const qint64 rest = std::max<qint64>(0, kShortestPressMs - entry->second.elapsed());
  held_.erase(entry);
  if (const auto* code = std::get_if<KeyCode>(&control.action)) {
    QTimer::singleShot(static_cast<int>(rest), this, [this, &control, code] {
      if (!held_.contains(&control)) setKey(*code, false);
    });
  }
  update();
}

void KeypadWindow::releaseAll() {
  underMouse_ = nullptr;
  letGo_.clear();
  while (!held_.empty()) release(*held_.begin()->first);
}

void KeypadWindow::sendButton(Button button) {
  if (button == Button::WheelUp) ++wheelNotches_;
  if (button == Button::WheelDown) --wheelNotches_;
  sim::sendButton(button);
}

const WiredSwitch& KeypadWindow::wired(SafetySwitch which) const {
  return which == SafetySwitch::EmergencyStop ? wiring_.emergencyStop : wiring_.enablingSwitch;
}

bool KeypadWindow::isDown(const KeypadControl& control) const {
  if (const auto* which = std::get_if<SafetySwitch>(&control.action)) return wired(*which).isActuated();
  if (control.look == Look::SwitchPosition) return std::get<Button>(control.action) == switchPosition();
  return held_.contains(&control);
}

void KeypadWindow::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.fillRect(QRect(QPoint(), size()), QColor(kPanel));
  for (const KeypadLed& led : layout_.leds) paintLed(painter, led);
  for (const KeypadControl& control : layout_.controls) paintControl(painter, control);
  paintWheel(painter);
}

void KeypadWindow::paintControl(QPainter& painter, const KeypadControl& control) const {
  const bool down = isDown(control);
  const QRect& area = control.area;
  painter.setPen(Qt::NoPen);
  if (control.look == Look::Mushroom) {
    const int collar = down ? 12 : 7;
    painter.setBrush(QColor(0xffd400));
    painter.drawEllipse(area);
    painter.setBrush(faceColor(control.look, down));
    painter.drawEllipse(area.adjusted(collar, collar, -collar, -collar));
  } else {
    painter.setBrush(faceColor(control.look, down));
    painter.drawRoundedRect(area, 5, 5);
  }

  const int middle = area.center().y() + 3;
  painter.setPen(Qt::white);
  painter.setFont(keypadFont(13, QFont::Medium));
  painter.drawText(QRect(area.left(), middle - 18, area.width(), 18), Qt::AlignCenter, control.label);
  painter.setPen(kPrint);
  painter.setFont(keypadFont(10));
  painter.drawText(QRect(area.left(), middle, area.width(), 13), Qt::AlignCenter,
                   QKeySequence(control.pcKey).toString());
}

void KeypadWindow::paintWheel(QPainter& painter) const {
  const int radius = std::min(layout_.wheel.width(), layout_.wheel.height()) / 2 - 4;
  painter.save();
  painter.translate(QRectF(layout_.wheel).center());
  painter.rotate(wheelNotches_ * kDegreesPerNotch);
  painter.setPen(Qt::NoPen);
  painter.setBrush(QColor(kWell));
  painter.drawEllipse(QPoint(), radius, radius);
  painter.setBrush(QColor(kFace));
  painter.drawEllipse(QPoint(), radius - 12, radius - 12);
  painter.setBrush(QColor(kPrint));
  painter.drawEllipse(QPoint(0, 26 - radius), 6, 6);
  painter.setPen(QPen(QColor(kFace), 2));
  for (int angle = 0; angle < 360; angle += kDegreesPerNotch) {
    painter.drawLine(0, radius - 8, 0, radius - 3);
    painter.rotate(kDegreesPerNotch);
  }
  painter.restore();
}

}  // namespace platform::sim
