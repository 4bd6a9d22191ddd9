// The pendant without its controller.
#include <gmock/gmock.h>

#include <QSignalSpy>
#include <QTest>
#include <csignal>

#include "pendant/frame/output_view.h"
#include "pendant/platform/sim/sim.h"
#include "tests/support/pendant/translation.h"
#include "tests/support/pendant_cell/pendant_cell.h"

namespace {

using platform::KeyCode;
using platform::LedLine;
using platform::sim::isLedLit;

TEST(Connection, AKilledControllerIsReportedAndReloadedAndAHeldKeyIsForgotten) {
  PendantCell cell;
  VSystem& system = cell.system();
  ASSERT_TRUE(system.setMemo(VarType::TOOL, 0, "gripper"));
  cell.logIn(Level::Administrator);
  cell.setServo(true);
  const double start = system.curSeRobJoint[0];
  cell.press(KeyCode::A1Plus);
  ASSERT_TRUE(cell.waitFor([&] { return system.curSeRobJoint[0] > start + 0.1; }));

  // From here on only the pendant's own timers are at work.
  cell.controller().stop(SIGKILL);
  ASSERT_TRUE(ui::waitFor([&] { return cell.statusText() == "Offline"; }));
  EXPECT_TRUE(isLedLit(LedLine::Alarm));
  EXPECT_FALSE(isLedLit(LedLine::Servo));
  cell.screenshot("frame_offline");

  system.toolMemos = {};
  const QSignalSpy connections(&system, &VSystem::connected);
  cell.controller().start();
  ASSERT_TRUE(ui::waitFor([&] { return cell.statusText() == "Disabled"; }, 60'000));
  EXPECT_EQ(connections.count(), 1);
  EXPECT_EQ(system.memo(VarType::TOOL, 0), "gripper");
  EXPECT_EQ(system.authority->role(), Level::Operator);

  cell.setServo(true);
  const double before = system.curSeRobJoint[0];
  QTest::qWait(400);
  cell.refresh();
  EXPECT_NEAR(system.curSeRobJoint[0], before, 1e-3);

  cell.release(KeyCode::A1Plus);
  cell.press(KeyCode::A1Plus);
  EXPECT_TRUE(cell.waitFor([&] { return system.curSeRobJoint[0] > before + 0.1; }));
}

TEST(Connection, APendantThatHangsDoesNotLeaveTheRobotJogging) {
  PendantCell cell;
  VSystem& system = cell.system();
  cell.setServo(true);
  system.jogProxy->setRatio(0.05);
  cell.press(KeyCode::A1Plus);
  ASSERT_TRUE(cell.waitFor([&] { return system.motionState() == MotionState::Move; }));

  // No event loop, so no repeats and no stop.
  EXPECT_TRUE(
      tesmar::test::eventually([&] { return system.syncMotionInfo() && system.motionState() != MotionState::Move; }));
  system.syncFrameInfo();
  EXPECT_LT(system.curSeRobJoint[0], 30);
}

TEST(Connection, ARefusedReloadIsTriedAgain) {
  PendantCell cell;
  cell.tap().refuse(kRpcSysGetInfo);
  EXPECT_TRUE(cell.system().connectToRc());
  EXPECT_EQ(cell.system().rpc, nullptr);
  EXPECT_TRUE(cell.waitForLog("Failed to get system information"));
  cell.tap().relayAll();
  EXPECT_TRUE(cell.waitFor([&] { return cell.system().rpc != nullptr; }));
}

// The controller's history comes back whole on a new connection, and within one refresh.
TEST(Connection, ANewConnectionShowsTheHistoryUpToTheNewestRecordAtOnce) {
  PendantCell cell;
  VSystem& system = cell.system();
  constexpr int kRecords = 100;
  for (int i = 0; i < kRecords; ++i) system.info(QString("Record %1").arg(i));
  auto* pane = cell.form().findChild<OutputView*>();
  pane->clear();

  ASSERT_TRUE(system.connectToRc());
  cell.refresh();
  ASSERT_GE(pane->count(), kRecords);
  EXPECT_TRUE(pane->item(pane->count() - 1)->text().endsWith(" Record 99"));
  EXPECT_TRUE(pane->item(pane->count() - kRecords)->text().endsWith(" Record 0"));
}

TEST(Connection, WithoutAControllerMessagesAreShownAtOnceAndRepeatsAreFolded) {
  const auto system = std::make_unique<VSystem>();
  system->info("Before the form");
  MainWindow window({});
  window.show();
  ASSERT_TRUE(ui::waitFor(MainForm::instance));
  const auto* pane = window.findChild<OutputView*>();
  ASSERT_EQ(pane->count(), 2);
  EXPECT_TRUE(pane->item(0)->text().endsWith(" Before the form"));
  EXPECT_TRUE(pane->item(1)->text().endsWith(" Failed to connect to controller at 127.0.0.1"));

  for (int i = 0; i < 3; ++i) system->warn("Again");
  EXPECT_TRUE(pane->item(2)->text().endsWith(" Again(3)"));
  for (int i = 0; i < 198; ++i) system->info(QString::number(i));
  EXPECT_EQ(pane->count(), 200);
  EXPECT_TRUE(pane->item(0)->text().contains("Failed to connect"));

  ui::answer("Ok");
  system->toggleAutoEnable();
  EXPECT_EQ(ui::takeMessages(), QStringList{"Network invailable, please check connection"});
}

// Until a controller answers, the pendant knows no error code of its own to name.
TEST(Connection, WithoutAControllerTheErrorDialogSaysSoWithoutACode) {
  const struct {
    const char* locale;
    QString title;
    QString info;
  } kLanguages[] = {{"en", "System error", "System is in offline state"}, {"zh_CN", "系统错误", "系统处于离线状态"}};
  for (const auto& [locale, title, info] : kLanguages) {
    const ui::Language language(locale);
    const auto system = std::make_unique<VSystem>();
    MainWindow window({});
    window.show();
    bool shown = false;
    ui::answer([&](UIDialog& dialog) {
      shown = true;
      ui::screenshot(&window, QString("frame_offline_error_%1").arg(locale));
      EXPECT_EQ(dialog.title(), title);
      EXPECT_TRUE(ui::texts(&dialog).join('\n').contains(info)) << testing::PrintToString(ui::texts(&dialog));
      EXPECT_THAT(ui::flaws(&dialog), testing::IsEmpty());
      dialog.reject();
    });
    EXPECT_TRUE(ui::waitFor([&] { return shown; })) << locale;
  }
}

}  // namespace
