#include "pendant/platform/sim/sim.h"

#include <gmock/gmock.h>

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTableWidget>
#include <QTest>

#include "pendant/frame/scan_key_lib.h"
#include "pendant/kit/dialogs/message_box.h"
#include "pendant/platform/platform.h"
#include "pendant/platform/sim/keypad_window.h"
#include "tests/support/pendant/operator.h"

namespace {

using namespace platform;
using Key = GLOBAL_KEY_TYPE;
using testing::IsEmpty;

TEST(SimPlatform, NoAbsolutePathLeavesTheCell) {
  const QString root = QDir::cleanPath(applicationDirectory() + "/../root");
  const std::pair<QString, QString> cases[] = {
      {"/mnt/udisk/", root + "/mnt/udisk"},
      {"/../../etc/passwd", root + "/etc/passwd"},
      {root + "/mnt", root + "/mnt"},
      {root + "/../../x", root + QDir::cleanPath(root + "/../../x")},
      {root + "2", root + root + "2"},
      {applicationDirectory() + "/settings.ini", applicationDirectory() + "/settings.ini"},
      {":/assets/x.svg", ":/assets/x.svg"},
  };
  for (const auto& [path, expected] : cases) EXPECT_EQ(hostPath(path), expected);
  EXPECT_EQ(devicePath(usbRoot() + "/a"), "/mnt/udisk/a");
}

TEST(SimPlatform, CommandsAreRecordedAndNotRun) {
  const QString marker = applicationDirectory() + "/ran";
  EXPECT_TRUE(runShell("touch " + marker));
  EXPECT_TRUE(setInterfaceAddress("eth0", "10.0.0.7"));
  EXPECT_TRUE(reboot());
  EXPECT_FALSE(QFile::exists(marker));
  EXPECT_EQ(interfaceAddress("eth0"), "10.0.0.7");
  EXPECT_EQ(sim::recordedCommands(), (QStringList{"touch " + marker, "ifconfig eth0 10.0.0.7", "reboot"}));
}

/// The driver on the simulated devices, with everything it signals written down.
class Controls : public testing::Test {
 protected:
  Controls() {
    const auto number = [](auto value) { return QString::number(static_cast<int>(value)); };
    QObject::connect(&driver, &ScanKeyLib::KeyPressed, [=, this](Key key) { heard << "+" + number(key); });
    QObject::connect(&driver, &ScanKeyLib::KeyReleased, [=, this](Key key) { heard << "-" + number(key); });
    QObject::connect(&driver, &ScanKeyLib::wheelUp, [this] { heard << "up"; });
    QObject::connect(&driver, &ScanKeyLib::wheelDown, [this] { heard << "down"; });
    QObject::connect(&driver, &ScanKeyLib::switchModeChanged, [=, this](auto mode) { heard << "mode" + number(mode); });
  }

  QStringList sample() {
    for (int record = 0; record < 8; ++record) ui::settle();
    driver.updateIOBtns();
    return std::exchange(heard, {});
  }

  bool becomes(Key key, bool down) {
    return ui::waitFor([&] {
      driver.updateIOBtns();
      return driver.GetKeyStatus(key) == down;
    });
  }

  ScanKeyLib driver;
  QStringList heard;
};

TEST_F(Controls, EveryInputCodeReachesItsKeyPosition) {
  const std::pair<int, int> wiring[] = {
      {59, 0},   {60, 1},   {61, 2},   {62, 3},   {63, 4},   {64, 5},   {67, 6},   {66, 8},   {65, 9},   {203, 10},
      {88, 11},  {87, 12},  {68, 13},  {188, 17}, {187, 18}, {186, 20}, {189, 21}, {190, 22}, {193, 23}, {191, 24},
      {192, 25}, {194, 26}, {202, 27}, {200, 28}, {201, 29}, {185, 30}, {184, 31}, {207, 32}, {183, 33}};
  sample();
  for (const auto& [code, position] : wiring) {
    sim::setKey(static_cast<KeyCode>(code), true);
    EXPECT_EQ(sample(), QStringList{QString("+%1").arg(position)});
  }
}

TEST_F(Controls, KeysAreSampledAndReportedOnceInKeyOrder) {
  EXPECT_EQ(driver.getSwitchType(), SWITCH_KEY_TYPE::unknown);
  EXPECT_EQ(sample(), QStringList{"mode0"});

  sim::setKey(KeyCode::Start, true);
  sim::setKey(KeyCode::Servo, true);
  sim::setKey(KeyCode::Servo, true);
  sim::setKey(KeyCode{100}, true);
  sim::setKey(KeyCode::Home, true);
  sim::setKey(KeyCode::Home, false);
  EXPECT_EQ(sample(), (QStringList{"+0", "+18"}));

  sim::setKey(KeyCode::Servo, false);
  sim::sendButton(Button::WheelDown);
  sim::sendButton(Button::Remote);
  EXPECT_EQ(sample(), (QStringList{"down", "mode2", "-0"}));

  driver.setLedStatus(LED_STATUS_TYPE::running, true);
  EXPECT_TRUE(sim::isLedLit(LedLine{3}));
}

class Keypad : public Controls {
 protected:
  Keypad() {
    keypad->show();
    screen.activateWindow();
    sample();
  }

  QPoint centreOf(const QString& label) const {
    const auto controls = sim::keypadLayout().controls;
    return std::ranges::find(controls, label, &sim::KeypadControl::label)->area.center();
  }

  ui::Screen screen;
  bool stopped = false;
  sim::KeypadWindow* keypad = new sim::KeypadWindow(
      screen, {{[this] { return stopped; }, [this] { stopped = !stopped; }}, {[] { return false; }, [] {}}});
};

TEST_F(Keypad, EvenTheShortestClickIsSeenAsAPress) {
  QTest::mouseClick(keypad, Qt::LeftButton, {}, centreOf("A2 +"));
  EXPECT_TRUE(becomes(Key::a2Plus, true));
  EXPECT_TRUE(becomes(Key::a2Plus, false));
}

TEST_F(Keypad, PcKeysJogUnlessTheyAreTypedIntoAField) {
  auto* edit = new QLineEdit(&screen);
  edit->show();
  QTest::keyPress(screen.windowHandle(), Qt::Key_Q);
  EXPECT_TRUE(becomes(Key::a1Minus, true));

  edit->setFocus();
  QTest::keyRelease(screen.windowHandle(), Qt::Key_Q);
  EXPECT_TRUE(becomes(Key::a1Minus, false));
  QTest::keyClick(screen.windowHandle(), 'w');
  EXPECT_EQ(edit->text(), "w");
  EXPECT_FALSE(sample().contains("+22"));

  // A view of text that takes no typing, as the program editor is, leaves the keys to the keypad.
  auto* view = new QPlainTextEdit(&screen);
  view->setTextInteractionFlags(Qt::NoTextInteraction);
  view->show();
  view->setFocus();
  QTest::keyPress(screen.windowHandle(), Qt::Key_Q);
  EXPECT_TRUE(becomes(Key::a1Minus, true));
  QTest::keyRelease(screen.windowHandle(), Qt::Key_Q);
  EXPECT_TRUE(becomes(Key::a1Minus, false));
  view->setTextInteractionFlags(Qt::TextEditorInteraction);
  QTest::keyClick(screen.windowHandle(), 'w');
  EXPECT_EQ(view->toPlainText(), "w");

  // A table keeps the focus after the dialog or the page above it has closed. Its current item is editable, so it
  // takes the input method, but nothing is typed into it.
  auto* table = new QTableWidget(1, 1, &screen);
  table->setEditTriggers(QAbstractItemView::NoEditTriggers);
  table->setItem(0, 0, new QTableWidgetItem("A"));
  table->show();
  table->setFocus();
  table->setCurrentCell(0, 0);
  ASSERT_TRUE(table->testAttribute(Qt::WA_InputMethodEnabled));
  QTest::keyPress(screen.windowHandle(), Qt::Key_Q);
  EXPECT_TRUE(becomes(Key::a1Minus, true));
  QTest::keyRelease(screen.windowHandle(), Qt::Key_Q);
  EXPECT_TRUE(becomes(Key::a1Minus, false));
}

// A keyboard repeats a held key as a release and a press, which Qt marks as a repeat only when both arrive together.
TEST_F(Keypad, APcKeyHeldDownIsOnePressHoweverItsRepeatsArrive) {
  QWindow* window = screen.windowHandle();
  QTest::keyPress(window, Qt::Key_6);
  EXPECT_TRUE(becomes(Key::a6Plus, true));
  QTest::qWait(50);  // Longer than the shortest press.
  sample();
  for (int repeat = 0; repeat < 3; ++repeat) {
    QTest::keyRelease(window, Qt::Key_6);
    ui::settle();
    driver.updateIOBtns();  // A sample of the pendant between the two halves.
    QTest::keyPress(window, Qt::Key_6);
  }
  EXPECT_THAT(sample(), IsEmpty());
  EXPECT_TRUE(driver.GetKeyStatus(Key::a6Plus));

  QTest::keyRelease(window, Qt::Key_6);
  EXPECT_TRUE(becomes(Key::a6Plus, false));
}

TEST_F(Keypad, TheEmergencyStopIsInReachUnderEveryKindOfDialog) {
  for (const Qt::WindowType kind : {Qt::Popup, Qt::Dialog}) {
    UIMessageBox box(QMessageBox::Warning, "Title", "Text", QMessageBox::Ok);
    box.setWindowFlags(kind);
    const bool before = stopped;
    ui::answer([&](UIDialog& dialog) {
      ui::settle();
      QTest::mouseClick(keypad, Qt::LeftButton, {}, centreOf("E-STOP"));
      EXPECT_TRUE(ui::waitFor([&] { return stopped != before; }));
      ui::tap(&dialog, "Ok");
    });
    EXPECT_EQ(box.exec(), QMessageBox::Ok);
  }
}

}  // namespace
