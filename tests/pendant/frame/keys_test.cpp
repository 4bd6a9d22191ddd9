// The physical keys, the mode switch and the LEDs, from device record to the real controller.
#include <gmock/gmock.h>

#include <cmath>

#include <QApplication>
#include <QElapsedTimer>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>

#include "pendant/frame/pendant_keys.h"
#include "pendant/frame/position_column.h"
#include "pendant/frame/read_out.h"
#include "pendant/kit/dialogs/dialog.h"
#include "pendant/kit/vutils.h"
#include "pendant/platform/sim/sim.h"
#include "rpc/motion_jog.h"
#include "tests/support/pendant_cell/pendant_cell.h"

namespace {

using platform::Button;
using platform::KeyCode;
using platform::LedLine;
using testing::IsEmpty;
namespace sim = platform::sim;

class Keys : public testing::Test {
 protected:
  double joint(int index) { return system.curSeRobJoint[index]; }

  /// With the status bar's speed chooser.
  void chooseSpeed(const char* speed) {
    ui::answer([speed](UIDialog& dialog) {
      ui::tap(&dialog, speed);
      ui::tap(&dialog, "Cancel");
    });
    ui::tap(cell.screen()->findChild<ReadOut*>("speed"));
  }

  /// In seconds.
  struct Turn {
    double turning;  ///< From the first notch to the last.
    double runOn;    ///< From the last notch until the robot stood.
  };

  /// Turns the wheel up with the keypad's K, one notch every `periodMs`, until `position` comes to rest. The position
  /// is read from the controller as often as it can be.
  Turn turnWheelUntilRest(int notches, int periodMs, const std::function<double()>& position) {
    QWindow* keypad = cell.keypad();
    QElapsedTimer clock;
    clock.start();
    for (int notch = 0; notch < notches; ++notch) {
      while (clock.elapsed() < notch * periodMs) QTest::qWait(1);
      QTest::keyClick(keypad, Qt::Key_K);
    }
    const qint64 last = clock.elapsed();
    qint64 moved = last;
    // A creep is seen too: each position is compared with where the robot was when it was last seen to move.
    for (double there = NAN; clock.elapsed() - moved < kStillMs;) {
      QTest::qWait(5);
      EXPECT_TRUE(system.syncFrameInfo());
      if (std::abs(position() - there) <= kShownResolution / 2) continue;
      moved = clock.elapsed();
      there = position();
    }
    cell.awaitRest();
    return {last / 1000.0, (moved - last) / 1000.0};
  }

  /// The read-outs show three decimals.
  static constexpr double kShownResolution = 0.001;
  /// A robot that has not moved for this long stands.
  static constexpr int kStillMs = 1000;

  PendantCell cell;
  VSystem& system = cell.system();
};

TEST_F(Keys, TheWheelGoesOnWithTheAxisLastJogged) {
  cell.setServo(true);
  system.jogProxy->setJogMode(JogMode::Whole);
  const double start = joint(2);
  cell.press(KeyCode::A3Plus);
  ASSERT_TRUE(cell.waitFor([&] { return std::abs(joint(2) - start - 1) < 1e-3; }));
  cell.awaitRest();
  cell.release(KeyCode::A3Plus);

  cell.turnWheel(-1);
  EXPECT_TRUE(cell.waitFor([&] { return std::abs(joint(2) - start - 0.9) < 1e-3; })) << joint(2) - start;
}

TEST_F(Keys, InIncrementsTheWheelAndAShortPressMoveAsFarAsTheyShowAtTheLowestSpeed) {
  cell.setServo(true);
  UIPosItem& j1 = *cell.form().findChildren<UIPosItem*>().front();
  ASSERT_EQ(j1.name(), "J1");
  const auto moved = [&, start = j1.value().toDouble()] { return VUtils::number(j1.value().toDouble() - start); };
  const auto settlesAt = [&](const char* shown) {
    EXPECT_TRUE(cell.waitFor([&] { return moved() == shown; })) << moved().toStdString();
    QTest::qWait(600);  // The wheel is at rest and the robot stopped.
    cell.awaitRest();
    EXPECT_EQ(moved(), shown);
  };
  QWindow* keypad = cell.keypad();

  chooseSpeed("0.1inc");
  ASSERT_TRUE(cell.waitFor([&] { return system.jogProxy->ratio() == 0.01; }));
  ui::tap(&j1);
  for (int notch = 0; notch < 3; ++notch) QTest::keyClick(keypad, Qt::Key_K);
  settlesAt("0.300");
  QTest::keyClick(keypad, Qt::Key_J);
  settlesAt("0.200");

  chooseSpeed("1inc");
  QTest::keyClick(keypad, Qt::Key_1);
  settlesAt("1.200");
  cell.screenshot("frame_increments");
}

// Faster than the robot follows, what it cannot run before the wheel's stop is dropped; slowly, every notch counts.
TEST_F(Keys, TheWheelStopsWithinASecondOfItsLastNotchAndNotchesAfterRestAddUpExactly) {
  struct Case {
    const char* axis;  ///< The first read-out.
    bool cartesian;
    std::function<double()> position;
  };
  const Case cases[] = {
      {"J1", false, [&] { return joint(0); }},
      {"X", true, [&] { return system.curSeFrame.x; }},
  };
  cell.setServo(true);
  chooseSpeed("0.1inc");  // As an operator has it: the increments set the override to 1 %.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.axis);
    if (c.cartesian) cell.tapKey(KeyCode::Coordinates);
    cell.refresh();
    UIPosItem& item = *cell.form().findChildren<UIPosItem*>().front();
    ASSERT_EQ(item.name(), c.axis);
    ui::tap(&item);

    const double start = c.position();
    EXPECT_LT(turnWheelUntilRest(300, 10, c.position).runOn, 1);
    EXPECT_NEAR(c.position() - start, 30, 0.01);  // At 100 notches a second the robot keeps up.

    const double before = item.value().toDouble();
    for (int notch = 0; notch < 5; ++notch) {
      QTest::keyClick(cell.keypad(), Qt::Key_K);
      QTest::qWait(JogProxy::kWheelRestMs + 100);
      cell.awaitRest();
    }
    EXPECT_NEAR(item.value().toDouble() - before, 0.5, 0.01);
  }
  // All at once, far more than the robot runs in the wheel's rest time.
  const double start = system.curSeFrame.x;
  const Turn turn = turnWheelUntilRest(1000, 0, [&] { return system.curSeFrame.x; });
  // The wheel's stop cuts what the robot could not run, and the robot brakes: some 0.45 s in this cell.
  EXPECT_LT(turn.runOn, JogProxy::kWheelRestMs / 1000.0 + 0.75);
  // No more than an increment runs, at 0.45 of the cell's manual limit of 250 mm/s, until 500 ms after the last notch.
  const double reach = kRpcJogShare * 250 * (turn.turning + JogProxy::kWheelRestMs / 1000.0);
  EXPECT_LT(system.curSeFrame.x - start, reach + kShownResolution) << turn.turning;
  cell.screenshot("frame_wheel");
}

// Also while the screen is not the active window, as on a workstation, whose drawn keypad takes no focus.
TEST_F(Keys, AtStartTheWheelTurnsTheFirstAxis) {
  cell.setServo(true);
  QApplication::setActiveWindow(nullptr);
  const double start = joint(0);
  cell.turnWheel(+2);
  EXPECT_TRUE(cell.waitFor([&] { return std::abs(joint(0) - start - 0.2) < 1e-3; })) << joint(0) - start;
}

TEST_F(Keys, TheZeroKeyMovesWhileHeldOrRunsOnAfterAClick) {
  cell.setServo(true);
  system.jogProxy->setRatio(1);
  SeRobJoint away = system.curSeRobJoint;
  away[0] = 20;
  cell.moveTo(away);

  system.jogProxy->setRatio(0.05);
  cell.press(KeyCode::Origin);
  ASSERT_TRUE(cell.waitFor([&] { return joint(0) < 19.9; }));
  cell.release(KeyCode::Origin);
  cell.awaitRest();
  EXPECT_GT(joint(0), 1);

  system.jogProxy->setRatio(1);
  ASSERT_TRUE(system.setStepButtonManner(StepButtonManner::Click));
  cell.tapKey(KeyCode::Origin);
  EXPECT_TRUE(cell.waitFor([&] { return std::abs(joint(0)) < 1e-3; }));
}

TEST_F(Keys, LettingGoStopsTheRobotEvenUnderADialogThatAnotherKeyOpened) {
  RpcTap& tap = cell.tap();
  cell.setServo(true);
  system.jogProxy->setRatio(0.05);
  cell.press(KeyCode::Origin);
  ui::answer([&](UIDialog& dialog) {
    sim::setKey(KeyCode::A1Plus, true);
    sim::setKey(KeyCode::Origin, false);
    EXPECT_TRUE(ui::waitFor([&] { return !tap.take(kRpcMotStop).empty(); }));
    ui::tap(&dialog, "Ok");
  });
  sim::setKey(KeyCode::Step, true);  // Through the pendant's own timer.
  ASSERT_TRUE(ui::waitFor([] { return !ui::takeMessages().isEmpty(); }));
  QTest::qWait(50);
  EXPECT_THAT(tap.take(kRpcMotJogJoint), IsEmpty());
}

TEST_F(Keys, AKeyLetGoWhileKeysAreLockedIsNotStillHeldAfterwards) {
  RpcTap& tap = cell.tap();
  ASSERT_TRUE(system.setPeMaskBit(PeBit::DisableKeysInRemoteMode, true));
  cell.press(KeyCode::A1Plus);
  cell.setMode(OperationMode::Remote);
  cell.release(KeyCode::A1Plus);
  cell.tapKey(KeyCode::Coordinates);
  EXPECT_TRUE(cell.waitForLog("The system is in remote mode. Physical buttons are invalid."));
  EXPECT_EQ(system.jogProxy->frame(), JogFrame::Joint);

  cell.setMode(OperationMode::Manual);
  cell.setServo(true);
  QTest::qWait(50);
  EXPECT_THAT(tap.take(kRpcMotJogJoint), IsEmpty());
}

TEST_F(Keys, AutomaticModeCanNeedAConfirmationThatTheSwitchCancels) {
  ASSERT_TRUE(system.setPeMaskBit(PeBit::AutoModeAlert, true));
  const QSignalSpy leaving(&system, &VSystem::leavingManualMode);
  ui::answer([](UIDialog& dialog) {
    ui::screenshot(&dialog, "frame_auto_mode");
    sim::sendButton(Button::Automatic);
    sim::sendButton(Button::Manual);
  });
  sim::sendButton(Button::Automatic);
  ASSERT_TRUE(ui::waitFor([] { return !ui::takeMessages().isEmpty(); }));
  cell.refresh();
  EXPECT_FALSE(system.getSysDi(SysDi::AutoMode));
  EXPECT_EQ(leaving.count(), 0);

  ui::answer("Ok");
  cell.setMode(OperationMode::Automatic);
  cell.setMode(OperationMode::Remote);
  cell.setMode(OperationMode::Automatic);
  EXPECT_EQ(leaving.count(), 1);
  cell.setServo(true);
  EXPECT_TRUE(cell.waitFor([] { return sim::isLedLit(LedLine::Servo); }));
}

TEST_F(Keys, StartAndStopActWhenLetGo) {
  const ScriptEngineProxy& engine = *system.scriptEngineProxy;
  ASSERT_TRUE(system.scriptEngineProxy->openProgram("DEMO"));
  cell.setMode(OperationMode::Automatic);
  ui::answer("Ok");
  cell.tapKey(KeyCode::Start);
  EXPECT_EQ(ui::takeMessages(), QStringList{"Please enable the system, then try again"});

  cell.setServo(true);
  system.jogProxy->setRatio(0.05);
  cell.press(KeyCode::Start);
  cell.refresh();
  EXPECT_TRUE(engine.isStopped());
  cell.release(KeyCode::Start);
  ASSERT_TRUE(cell.waitFor([&] { return engine.isRunning() && sim::isLedLit(LedLine::Running); }));
  EXPECT_EQ(cell.statusText("program"), "DEMO");
  cell.tapKey(KeyCode::Stop);
  EXPECT_TRUE(cell.waitFor([&] { return engine.isStopped() && !sim::isLedLit(LedLine::Running); }));
}

TEST_F(Keys, TheSwitchOnlySetsAVirtualMode) {
  rpc_mot_cfg_motion motion = system.motionCfg.motion;
  motion.fake_di_mode = 0;
  ASSERT_TRUE(system.saveMotionCfg(motion));
  sim::sendButton(Button::Remote);
  EXPECT_TRUE(cell.waitForLog("Enable fake remote di first"));
  EXPECT_EQ(system.reportedMode(), OperationMode::Manual);

  motion.fake_di_mode = 1;
  ASSERT_TRUE(system.saveMotionCfg(motion));
  EXPECT_TRUE(cell.waitFor([&] { return system.reportedMode() == OperationMode::Remote; }));
}

TEST_F(Keys, FreeKeysAndLedsFollowTheirSignalsInManualModeOnly) {
  using enum PhyBtnSlot::Kind;
  system.phyBtnSlots = {{{DigitalOutput, 20}, {GlobalBoolean, 1000}, {DigitalOutput, 20}, {GlobalBoolean, 1000}}};
  cell.tapKey(KeyCode::A7Minus);
  cell.tapKey(KeyCode::A7Plus);
  EXPECT_TRUE(cell.waitFor([] { return sim::isLedLit(LedLine::User1) && sim::isLedLit(LedLine::User2); }));

  cell.setMode(OperationMode::Automatic);
  cell.tapKey(KeyCode::A7Plus);
  EXPECT_TRUE(system.getGb(999));
}

TEST_F(Keys, TouchCalibrationStopsTheJogAndItsAnswerDoesNotJog) {
  RpcTap& tap = cell.tap();
  cell.setServo(true);
  cell.press(KeyCode::A1Minus);
  ui::answer([&](UIDialog& dialog) {
    EXPECT_EQ(tap.take(kRpcMotStop).size(), 1U);
    tap.take(kRpcMotJogJoint);
    ui::screenshot(&dialog, "frame_touch_calibration");
    sim::setKey(KeyCode::A1Minus, false);
    sim::setKey(KeyCode::A6Plus, false);
    sim::setKey(KeyCode::A2Plus, true);
  });
  cell.press(KeyCode::A6Plus);
  EXPECT_EQ(sim::recordedCommands(), (QStringList{"ts_calibrate", "reboot"}));
  QTest::qWait(50);
  EXPECT_THAT(tap.take(kRpcMotJogJoint), IsEmpty());
  EXPECT_FALSE(system.inhibitErrInfoDialog());
}

// An operator still holds the two keys that asked when it opens: they answer nothing until they are let go.
TEST_F(Keys, TouchCalibrationWaitsForAKeyPressedAfterItOpened) {
  cell.press(KeyCode::A1Minus);
  ui::answer([&](UIDialog& dialog) {
    QTest::qWait(200);
    EXPECT_TRUE(dialog.isVisible()) << "answered by a key that was held before";
    sim::setKey(KeyCode::A1Minus, false);
    sim::setKey(KeyCode::A6Plus, false);
    QTest::qWait(100);
    EXPECT_TRUE(dialog.isVisible());
    sim::setKey(KeyCode::A6Plus, true);
  });
  cell.press(KeyCode::A6Plus);
  EXPECT_EQ(sim::recordedCommands(), (QStringList{"ts_calibrate", "reboot"}));
}

// The PC key 6 is J6+. A keyboard repeats a held key as a release and a press, and the press may come after a sample
// of the pendant has seen the release: that must not be a new press, least of all after a pick has ended the jog.
TEST_F(Keys, AKeyHeldThroughAPickStaysStillWhateverItsRepeatsDo) {
  cell.setServo(true);
  system.jogProxy->setRatio(1);
  QWindow* keypad = cell.keypad();
  UIViewController& jogging = cell.open(Tab::Jogging);
  const auto stands = [&] {
    cell.refresh();
    const double there = joint(5);
    QTest::qWait(300);
    cell.refresh();
    return std::abs(joint(5) - there) < kShownResolution;
  };
  const double start = joint(5);
  QTest::keyPress(keypad, Qt::Key_6);
  ASSERT_TRUE(cell.waitFor([&] { return joint(5) > start + 1; }));

  ui::fill(&jogging, "User", "U2");
  cell.awaitRest();
  for (int repeat = 0; repeat < 3; ++repeat) {
    QTest::keyRelease(keypad, Qt::Key_6);
    ui::settle();
    cell.form().keys().poll();
    QTest::keyPress(keypad, Qt::Key_6);
    ui::settle();
    cell.form().keys().poll();
  }
  EXPECT_TRUE(stands());

  QTest::keyRelease(keypad, Qt::Key_6);
  EXPECT_TRUE(cell.waitFor([&] { return !cell.form().keys().driver().GetKeyStatus(GLOBAL_KEY_TYPE::a6Plus); }));
  const double released = joint(5);
  QTest::keyPress(keypad, Qt::Key_6);
  EXPECT_TRUE(cell.waitFor([&] { return joint(5) > released + 1; })) << "a new press moves";
  QTest::keyRelease(keypad, Qt::Key_6);
  cell.awaitRest();
}

// Each list of the Jogging page is picked from while the robot still runs the wheel's notches, the item already chosen
// too: the wheel's keys then turn the read-out that was underlined before, in the coordinates picked.
TEST_F(Keys, AfterEachPickOfTheJoggingPageTheWheelTurnsTheUnderlinedReadOut) {
  struct Case {
    const char* list;
    const char* pick;  ///< The row tapped, or "Cancel".
    int notches;       ///< Turned with the keypad's K after the pick, or with J where negative.
  };
  const Case cases[] = {
      {"Mechanical Unit", "Robot", 10},
      {"Coordinate System", "Joint Coordinate", 10},
      {"Coordinate System", "Cart Coordinate", -10},
      {"Coordinate System", "Cart Coordinate", 10},
      {"Coordinate System", "Joint Coordinate", -10},
      {"Coordinate System", "Cancel", 10},
      {"Axis Coordination", "No Coord", -10},
      {"Tool", "T1", 10},
      {"Tool", "T2", -10},
      {"User", "U1", 10},
      {"User", "U2", -10},
      {"Load", "LOAD1", 10},
      {"Load", "LOAD2", -10},
  };
  cell.setServo(true);
  chooseSpeed("0.1inc");
  ASSERT_TRUE(cell.waitFor([&] { return system.jogProxy->ratio() == 0.01; }));
  QWindow* keypad = cell.keypad();
  const QList<UIPosItem*> readOuts = cell.form().findChildren<UIPosItem*>();
  const auto underlined = [&] {
    QStringList names;
    for (const UIPosItem* item : readOuts) {
      if (item->hasWheel()) names << item->name();
    }
    return names.join(' ');
  };
  const auto thirdName = [&] { return QString(system.jogProxy->isCartesian() ? "Z" : "J3"); };
  // Millimetres or degrees, as the third read-out shows them.
  const auto third = [&] {
    EXPECT_TRUE(system.syncFrameInfo());
    return system.jogProxy->isCartesian() ? system.curSeFrame.z : joint(2);
  };
  const auto turn = [&](int notches) {
    for (int notch = 0; notch < std::abs(notches); ++notch)
      QTest::keyClick(keypad, notches > 0 ? Qt::Key_K : Qt::Key_J);
  };
  UIViewController& jogging = cell.open(Tab::Jogging);
  ui::tapOnScreen(readOuts.at(2));

  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.list) + ": " + c.pick);
    ASSERT_EQ(underlined(), thirdName());
    turn(5);
    ui::answer(c.pick);
    ui::tapOnScreen(ui::findField(&jogging, c.list));
    cell.awaitRest();
    EXPECT_EQ(underlined(), thirdName());
    const double before = third();
    turn(c.notches);
    QTest::qWait(JogProxy::kWheelRestMs + 100);
    cell.awaitRest();
    EXPECT_NEAR(third() - before, c.notches * 0.1, 1e-3);
  }
  cell.screenshot("frame_wheel_after_picks");
}

// On a workstation the screen need not be the active window, and a read-out then gets no focus events. What is looked
// at is what the screen shows, not a drawing made afresh.
TEST_F(Keys, OnlyTheReadOutThatHasTheWheelIsUnderlinedOnTheScreen) {
  QApplication::setActiveWindow(nullptr);
  const QList<UIPosItem*> readOuts = cell.form().findChildren<UIPosItem*>();
  const auto underlinedOnScreen = [&] {
    QStringList names;
    for (const UIPosItem* item : readOuts) {
      const QPoint corner = item->mapTo(cell.screen(), QPoint());
      const QImage shown =
          cell.screen()
              ->screen()
              ->grabWindow(cell.screen()->winId(), corner.x(), corner.y(), item->width(), item->height())
              .toImage();
      for (int y = 0; y < shown.height() && !names.contains(item->name()); ++y) {
        for (int x = 0; x < shown.width(); ++x) {
          if (shown.pixelColor(x, y) == QColor(Look::kAccent)) {
            names << item->name();
            break;
          }
        }
      }
    }
    return names.join(' ');
  };
  ui::settle();
  EXPECT_EQ(underlinedOnScreen(), "J1");
  ui::tapOnScreen(readOuts.at(2));
  EXPECT_EQ(underlinedOnScreen(), "J3");
  cell.tapKey(KeyCode::A5Plus);
  EXPECT_EQ(underlinedOnScreen(), "J5");
}

TEST_F(Keys, ThePositionColumnShowsTheJoggedUnit) {
  rpc_mot_motion_info robot = system.motionInfo;
  robot.rob_axis_num = 4;
  robot.ext_axis_num = 1;
  robot.base_enable = {0, 1, 0};
  cell.tap().answer(kRpcMotGetInfo, robot);
  const auto names = [&] {
    cell.refresh();
    QStringList result;
    for (const UIPosItem* item : cell.form().findChildren<UIPosItem*>()) {
      if (item->isEnabled()) result << item->name();
    }
    return result.join(' ');
  };
  EXPECT_EQ(names(), "J1 J2 J3 J4");
  const std::pair<KeyCode, const char*> steps[] = {{KeyCode::Coordinates, "X Y Z Rz"},
                                                   {KeyCode::ExternalAxes, "E1"},
                                                   {KeyCode::ExternalAxes, "BY"},
                                                   {KeyCode::ExternalAxes, "E1"},
                                                   {KeyCode::Robot, "X Y Z Rz"}};
  for (const auto& [key, expected] : steps) {
    cell.tapKey(key);
    EXPECT_EQ(names(), expected);
  }
}

}  // namespace
