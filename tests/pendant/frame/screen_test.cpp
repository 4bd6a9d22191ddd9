// Status bar, error dialog, keyboard and the frame's own pages, against the real controller.
#include <gmock/gmock.h>

#include <QDateTimeEdit>
#include <QHeaderView>
#include <QLineEdit>
#include <QScrollBar>

#include "pendant/frame/output_view.h"
#include "pendant/frame/read_out.h"
#include "pendant/frame/tab_bar.h"
#include "pendant/kit/dialogs/dialog.h"
#include "pendant/kit/keyboard/keyboard.h"
#include "pendant/kit/pages/table_view_cell.h"
#include "pendant/kit/widgets/table_widget.h"
#include "pendant/platform/sim/sim.h"
#include "pendant/rpc/system.h"
#include "rpc/motion_kinematics.h"
#include "rpc/motion_moves.h"
#include "tests/support/pendant_cell/pendant_cell.h"

namespace {

using testing::Contains;
using testing::IsEmpty;

class Screen : public testing::Test {
 protected:
  void tap(const QString& text) { ui::tap(cell.screen(), text); }
  ReadOut& status(const char* name) { return *cell.screen()->findChild<ReadOut*>(name); }

  void look(const QString& name) {
    cell.screenshot("frame_" + name);
    EXPECT_THAT(ui::clippedTexts(&cell.page()), IsEmpty());
  }

  void answerPassword(const QString& digits) {
    ui::answer([=, this](UIDialog& dialog) {
      for (const QChar digit : digits) ui::tap(&dialog, digit);
      EXPECT_FALSE(cell.form().isInputPanelVisible());
      ui::screenshot(cell.screen(), "frame_password");
      ui::tap(&dialog, "Ok");
    });
  }

  PendantCell cell;
  VSystem& system = cell.system();
};

TEST_F(Screen, TheStatusBarsChoosersReachTheController) {
  ASSERT_TRUE(system.setMemo(VarType::USER, 3, "table"));
  const std::pair<const char*, const char*> choices[] = {
      {"user", "U4 table"}, {"tool", "T2"}, {"load", "LOAD3"}, {"frame", "User Coordinate"}, {"stepDirection", "BWD"}};
  QStringList titles;
  for (const auto& [name, item] : choices) {
    ui::answer([&titles, item](UIDialog& dialog) {
      titles << dialog.title();
      ui::tap(&dialog, item);
    });
    ui::tap(&status(name));
  }
  EXPECT_EQ(titles, (QStringList{"Select User Coordinate", "Tool", "Load", "Coordinate System", "Direction of step"}));
  ui::answer([&](UIDialog& dialog) {
    ui::tap(&dialog, "25%");
    ui::tap(&dialog, "-1%");
    ui::screenshot(cell.screen(), "frame_speed");
    ui::tap(&dialog, "Cancel");
  });
  ui::tap(&status("speed"));
  ui::tap(&status("programMode"));

  cell.system().connectToRc();
  ASSERT_TRUE(cell.waitFor([&] { return cell.statusText("speed") == "24%"; }));
  QStringList shown;
  for (const auto& choice : choices) shown << cell.statusText(choice.first);
  EXPECT_EQ(shown, (QStringList{"U4", "T2", "L3", "User Coordinate", "BWD"}));
  EXPECT_EQ(status("programMode").iconPath(), ":/assets/icons/repeat.svg");
  cell.open(Tab::Jogging);
  EXPECT_EQ(ui::fieldText(cell.screen(), "User"), "U4 table");
}

// Open or folded, the log pane shows only whole rows, the newest at the bottom, and keeps its buttons in reach.
TEST_F(Screen, TheLogPaneShowsWholeRows) {
  for (int i = 0; i < 12; ++i) system.info(QString("Message %1").arg(i));
  ASSERT_TRUE(cell.waitForLog("Message 11"));
  auto* pane = cell.form().findChild<OutputView*>();
  const auto rowsShown = [pane] {
    QStringList shown;
    for (int row = 0; row < pane->count(); ++row) {
      const QRect area = pane->visualItemRect(pane->item(row));
      if (!area.intersects(pane->viewport()->rect())) continue;
      EXPECT_TRUE(pane->viewport()->rect().contains(area)) << qPrintable(pane->item(row)->text());
      shown << pane->item(row)->text();
    }
    return shown;
  };

  EXPECT_EQ(rowsShown().size(), 5);
  cell.screenshot("frame_log_pane");
  tap("foldLog");
  const QStringList folded = rowsShown();
  EXPECT_EQ(folded.size(), 1);
  EXPECT_TRUE(folded.value(0).endsWith(" Message 11"));
  const QScrollBar* bar = pane->verticalScrollBar();
  EXPECT_TRUE(!bar->isVisible() || bar->height() >= bar->minimumSizeHint().height()) << "A stub of a scroll bar";
  cell.screenshot("frame_log_pane_folded");
  tap("foldLog");
  EXPECT_EQ(rowsShown().size(), 5);

  // A row that wraps stays whole when open, and folded takes the strip alone.
  const QString wraps = QString("Message that runs on ").repeated(8).trimmed();
  system.info(wraps);
  ASSERT_TRUE(cell.waitForLog(wraps));
  EXPECT_GT(pane->visualItemRect(pane->item(pane->count() - 1)).height(), 30);
  EXPECT_TRUE(rowsShown().last().endsWith(wraps));
  tap("foldLog");
  EXPECT_EQ(rowsShown().size(), 1);
  cell.screenshot("frame_log_pane_folded_long");
  tap("foldLog");
  EXPECT_TRUE(rowsShown().last().endsWith(wraps));

  // A row that fits on one line takes a second one when the pane narrows, and gives it up when the pane widens.
  const QString fits = "Message that fits on one line";
  system.info(fits);
  ASSERT_TRUE(cell.waitForLog(fits));
  const auto newestHeight = [pane] { return pane->visualItemRect(pane->item(pane->count() - 1)).height(); };
  EXPECT_EQ(newestHeight(), 20);
  const QSize wide = pane->size();
  pane->resize(wide.width() / 4, wide.height());
  cell.refresh();
  EXPECT_GT(newestHeight(), 30);
  pane->resize(wide);
  cell.refresh();
  EXPECT_EQ(newestHeight(), 20);
  cell.screenshot("frame_log_pane_widened");
}

TEST_F(Screen, TheStatusBarShowsProgramAndZone) {
  rpc_mot_motion_info robot = system.motionInfo;
  robot.in_zone[kFirstExtAxis] = 1;  // Of an axis that does not exist.
  cell.tap().answer(kRpcMotGetInfo, robot);
  cell.tap().answer(kRpcSeGetInfo,
                    {.state = RunState::Running, .name = {"MAIN"}, .run_ms = 3'723'456, .active_load = 6});
  cell.refresh();
  EXPECT_EQ(cell.statusText("program") + cell.statusText("runTime") + cell.statusText("load"), "MAIN01:02:03.456L7");
  EXPECT_EQ(status("zone").iconPath(), ":/assets/icons/zone.svg");

  robot.in_zone.back() = 1;
  cell.tap().answer(kRpcMotGetInfo, robot);
  ui::tap(&status("load"));
  EXPECT_TRUE(cell.waitForLog("The program is running and cannot switch the load"));
  EXPECT_EQ(status("zone").iconPath(), ":/assets/icons/zone_red.svg");
}

TEST_F(Screen, EachNewErrorOpensItsDialogOnce) {
  rpc_mot_motion_info robot = system.motionInfo;
  robot.state = MotionState::Error;
  robot.error_code = 2003;
  robot.base_enable[2] = 1;
  robot.axis_info[1].err_code = 0x7310;
  robot.axis_info[kFirstExtAxis].err_code = 1;
  robot.axis_info[kFirstBaseAxis + 2].err_code = 0x2250;
  cell.tap().answer(kRpcMotGetServoErrorInfo, {"\r\nOverspeed\r\nCheck the gain"});
  int dialogs = 0;
  ui::answer([&](UIDialog& dialog) {
    const auto* table = dialog.findChild<UITableWidget*>();
    QStringList headers;
    for (int column = 0; column < table->columnCount(); ++column) {
      headers << table->horizontalHeaderItem(column)->text();
    }
    EXPECT_EQ(headers, (QStringList{"Axit", "Error code", "Info"}));
    EXPECT_TRUE(table->horizontalHeader()->isVisible());
    EXPECT_EQ(table->rowCount(), 2);
    EXPECT_EQ(table->value(0, 0) + table->value(0, 1) + table->value(0, 2), "Robot Joint 20x7310Overspeed");
    EXPECT_EQ(table->value(1, 0), "Base Z");
    ui::screenshot(cell.screen(), "frame_servo_error");
    ++dialogs;
    ui::tap(&dialog, "Ignore");
  });
  cell.tap().answer(kRpcMotGetInfo, robot);
  ASSERT_TRUE(cell.waitFor([&] { return dialogs == 1; }));
  cell.refresh();
  EXPECT_EQ(cell.statusText(), "Servo Error");

  robot.error_code = 4242;
  ++robot.error_sequence;
  cell.tap().answer(kRpcMotGetInfo, robot);
  system.setInhibitErrInfoDialog(true);
  cell.refresh();
  EXPECT_EQ(cell.statusText(), "Error 4242");

  system.setInhibitErrInfoDialog(false);
  ui::answer([&](UIDialog& dialog) {
    EXPECT_THAT(ui::texts(&dialog), Contains("Info:\r\nunknown error"));
    ++dialogs;
    cell.tap().relayAll();  // With the error gone it closes by itself.
  });
  ui::tap(&status("status"));
  EXPECT_TRUE(cell.waitFor([&] { return dialogs == 2 && cell.statusText() == "Disabled"; }));
}

TEST_F(Screen, ALevelNeedsItsPasswordUnlessItsRightsAreHeld) {
  cell.tapKey(platform::KeyCode::Authority);
  look("authority");
  tap("Current Mode");
  for (const char* wrong : {"", "111", "22222"}) {
    answerPassword(wrong);
    tap("Administrator");
    EXPECT_EQ(system.authority->role(), Level::Operator);
  }
  EXPECT_TRUE(cell.waitForLog("Administrator password error(3)"));

  answerPassword("2222");
  tap("Administrator");
  EXPECT_TRUE(system.authority->configurable());
  EXPECT_FALSE(system.authority->isFactoryConfigurable());
  look("levels");

  cell.setMode(OperationMode::Automatic);
  EXPECT_FALSE(system.authority->editable());
  ui::answer("Cancel");
  tap("Programmer");
  cell.setMode(OperationMode::Manual);
  tap("Programmer");
  EXPECT_TRUE(cell.waitForLog("Programmer is logged in"));
  EXPECT_THAT(cell.controller().log(), testing::Not(testing::HasSubstr("2222")));
}

TEST_F(Screen, APasswordIsSetOnTheScreenKeyboard) {
  cell.logIn(Level::Administrator);
  cell.open("AuthorityForm");
  tap("Set Password");
  ui::answer("Ok");
  tap("Set");
  ui::fill(cell.screen(), "Password", "12a34567");
  ui::answer("Ok");
  tap("Set");
  EXPECT_EQ(ui::takeMessages(), (QStringList{"Password is empty.", "The two passwords you entered did not match."}));

  ui::tap(ui::findField(cell.screen(), "Password Confirmation"));
  ASSERT_TRUE(cell.form().isInputPanelVisible());
  for (const char* key : {"1", "2", "3", "4", "5", "6"}) ui::tap(UIKeyboard::instance(), key);
  look("set_password");
  cell.tapKey(platform::KeyCode::Robot);
  EXPECT_FALSE(cell.form().isInputPanelVisible());
  tap("Set");
  EXPECT_TRUE(system.authority->validate(Level::Programmer, "123456"));
  EXPECT_FALSE(system.authority->validate(Level::Programmer, "1111"));
}

TEST_F(Screen, AFieldUnderTheKeyboardIsLiftedAboveIt) {
  auto* edit = new QLineEdit(&cell.open(Tab::Jogging));
  edit->setGeometry(10, 380, 100, 36);
  edit->show();
  const auto bottom = [&] { return edit->mapTo(&cell.form(), {0, edit->height()}).y(); };
  const int resting = bottom();
  ui::tap(edit);
  EXPECT_EQ(bottom(), UIKeyboard::instance()->y());
  edit->clearFocus();
  EXPECT_EQ(bottom(), resting);
}

TEST_F(Screen, GeneralSettingsFollowTheLevel) {
  cell.open("GeneralSettingsForm");
  tap("Language");
  EXPECT_TRUE(cell.waitForLog("This operation cannot be performed because the system is not in manual mode"));
  tap("About");
  look("about");
  EXPECT_LE(cell.page().findChild<UITableViewCell*>()->width(), cell.page().width());
  EXPECT_THAT(ui::texts(&cell.page()), testing::IsSupersetOf({"6STD", "General", "1.5.0(23010617)"}));

  cell.open("GeneralSettingsForm");
  tap("DateTime");
  EXPECT_FALSE(ui::isEnabled(cell.screen(), "Set"));
  cell.logIn(Level::Administrator);
  cell.page().findChild<QDateEdit*>()->setDate({2031, 5, 17});
  look("date_time");
  tap("Set");
  EXPECT_TRUE(cell.waitFor([&] { return system.dateTime.year == 2031 && system.dateTime.day == 17; }));

  look("general");
  tap("Language");
  look("language");
  tap("Simplified Chinese");
  EXPECT_EQ(VSystem::storedLocale(), "zh_CN");
  EXPECT_THAT(ui::texts(&cell.page()), Contains("Simplified Chinese"));
}

// The step direction picked again as it stands closes its list, and the tab tapped next opens.
TEST_F(Screen, ATabTappedAfterPickingTheStepDirectionAgainOpens) {
  cell.open(Tab::Jogging);
  QWidget* settings = nullptr;
  for (QLabel* label : cell.screen()->findChild<TabBar*>()->findChildren<QLabel*>()) {
    if (label->text() == "Settings") settings = label;
  }
  ASSERT_NE(settings, nullptr);
  ui::answer([&](UIDialog& dialog) {
    for (auto* row : dialog.findChildren<UITableViewCell*>()) {
      if (row->textLabel->text() == "FWD") ui::tapOnScreen(row);
    }
    cell.screenshot("frame_step_picked_again");
    ui::tapOnScreen(settings);
  });
  ui::tapOnScreen(&status("stepDirection"));
  cell.screenshot("frame_step_then_tab");
  EXPECT_EQ(status("stepDirection").text(), "FWD");
  EXPECT_EQ(cell.form().currentPage()->text(), "Settings");
}

TEST_F(Screen, TheDatePageOpensAtTheControllersClock) {
  ASSERT_TRUE(rpc_sys_set_time(system.rpc, {2031, 5, 17, 8, 9, 10}));
  ASSERT_TRUE(cell.waitFor([&] { return system.dateTime.year == 2031; }));
  cell.open("GeneralSettingsForm");
  tap("DateTime");
  look("date_time_opened");
  EXPECT_EQ(cell.page().findChild<QDateEdit*>()->date(), QDate(2031, 5, 17));
  const QTime shown = cell.page().findChild<QTimeEdit*>()->time();
  EXPECT_GE(shown, QTime(8, 9, 10));
  EXPECT_LT(shown, QTime(8, 19, 10));
}

TEST_F(Screen, JointLimitsAreOnlyLiftedWithTheServoOff) {
  cell.open(Tab::Jogging);
  look("jogging");
  tap("More");
  look("jogging_more");
  ui::answer("Yes");
  tap("Remove Joint Limits");
  ASSERT_TRUE(cell.waitFor([&] { return !system.areJointLimitsOn(); }));

  tap("Guard");
  ASSERT_TRUE(cell.waitFor([&] { return system.isPowered(); }));
  ui::answer("Ok");
  tap("Set Joint Limits");
  EXPECT_EQ(ui::takeMessages().last(), "Please make the servo power down first.");

  tap("Unmount Udisk");
  EXPECT_EQ(platform::sim::recordedCommands(), (QStringList{"umount /mnt/udisk", "rm -rf /mnt/udisk"}));
}

TEST_F(Screen, WithMoreAxesTheOperatorChoosesWhichGoToZero) {
  rpc_mot_motion_info robot = system.motionInfo;
  robot.state = MotionState::Enable;
  robot.ext_axis_num = 1;
  cell.tap().answer(kRpcMotGetInfo, robot);
  cell.tap().answer(kRpcMotGetReady, 1);
  cell.tap().answer(kRpcMotGetCurJoint2, {.rob = {1}, .ext = {2}});
  cell.open(Tab::Jogging);
  ui::answer([](UIDialog& dialog) {
    EXPECT_FALSE(ui::texts(&dialog).contains("Base axes goto zero"));
    ui::tap(&dialog, "External axes goto zero");
  });
  tap("Goto Zero");
  const rpc_mot_joint_target target = cell.tap().take(kRpcMotMoveJoint).at(0).target;
  EXPECT_EQ(target.rob[0], 1);
  EXPECT_EQ(target.ext[0], 0);
}

TEST_F(Screen, TheRangeFinderMeasuresFromItsReferenceAndGoesBack) {
  cell.setServo(true);
  system.jogProxy->setRatio(1);
  cell.moveTo({0, 0, 0, 0, 20, 0});
  cell.open(Tab::Jogging);
  tap("More");
  tap("Range Finder");
  ui::answer("Ok");
  tap("Goto");
  tap("Teach");

  rpc_se_point target{};
  system.getCurrentSePoint(target);
  target.robot_values[0] += 3;
  target.robot_values[1] += 4;
  ASSERT_TRUE(system.jogProxy->movePoint(target));
  const auto* table = cell.page().findChild<UITableWidget*>();
  const auto distance = [&] { return table->value(3, 1).toDouble(); };
  ASSERT_TRUE(cell.waitFor([&] { return std::abs(distance() - 5) < 0.005; })) << distance();
  cell.awaitRest();
  EXPECT_NEAR(table->value(0, 1).toDouble(), 3, 0.01);
  look("range_finder");

  tap("Goto");
  EXPECT_TRUE(cell.waitFor([&] { return distance() < 0.005; }));
}

}  // namespace
