// The pages of seam tracking, of the search and of stamping.
#include <QLabel>
#include <QLineEdit>
#include <QTableWidget>

#include "pendant/kit/hooks.h"
#include "pendant/kit/widgets/side_menu.h"
#include "pendant/rpc/motion_kinematics.h"
#include "pendant/rpc/motion_moves.h"
#include "pendant/rpc/seam_tracking.h"
#include "pendant/rpc/search.h"
#include "pendant/rpc/stamping.h"
#include "pendant/welding/seam_tracking_forms.h"
#include "tests/pendant/welding/welding_fixture.h"

namespace {

using SeamPages = WeldingTest;

TEST_F(SeamPages, TrackDataKeepItsDecimalsAndSearchDataAreSavedUnderTheirNumber) {
  go({"Track Data"}, "SensorTrackForm");
  fill({{"Number", "2"}, {"Sensitivity", "2.5"}, {"End Detect Enabled", "on"}, {"Description", "Fillet"}});
  look("track-data");
  tap("Ok");
  ASSERT_TRUE(cell.waitForLog("Trackdata[2] saved successfully"));
  rpc_st_trackdata_t track{};
  ASSERT_TRUE(rpc_st_get_trackdata(system.rpc, 1, track));
  EXPECT_EQ(track.sensitivity, 2.5f);
  EXPECT_EQ(track.end_detect_enabled, 1);
  EXPECT_EQ(track.desc.view(), "Fillet");

  go({"Search Data"}, "SensorTrackForm");
  cell.tap().refuse(kRpcStGetSearchdata);
  fill({{"Number", "4"}, {"Retry Direction", "-Z"}});
  EXPECT_THAT(tapAndAnswer("Ok", {"Ok"}),
              ElementsAre("Data set 4 could not be read from the controller, so it is not saved"));
  cell.tap().relayAll();
  fill({{"Number", "5"}, {"Retry Direction", "-Z"}, {"Error Handle", "Continue"}});
  look("sensor-search-data");
  tap("Ok");
  ASSERT_TRUE(cell.waitForLog("Searchdata[5] saved successfully"));
  rpc_st_searchdata_t search{};
  ASSERT_TRUE(rpc_st_get_searchdata(system.rpc, 4, search));
  EXPECT_EQ(search.retry_dir, 5);
  EXPECT_EQ(search.eh, 1);
}

TEST_F(SeamPages, TheSensorIsCalibratedFromSevenTaughtPointsInThePagesFrames) {
  go({}, "SensorTrackForm");
  look("sensor-track");
  EXPECT_EQ(ui::fieldText(page(), "State"), "Not Connected");
  // "Debug" stays down while its commands are shown.
  auto* menu = page()->findChild<UISideMenu*>();
  for (const bool open : {true, false}) {
    tap("Debug");
    EXPECT_EQ(ui::findButton(page(), "Debug")->isChecked(), open);
    EXPECT_EQ(menu->isVisible(), open);
    if (open) look("sensor-track-debug");
  }
  tap("Sensor");
  fill({{"Host", "10.0.0.9"}, {"Protocol", "CRNT"}});
  tap("Ok");
  ASSERT_TRUE(cell.waitForLog("The sensor data saved successfully"));
  tap("Calibrate");
  look("sensor-calibration");
  auto* table = page()->findChild<QTableWidget*>();
  EXPECT_THAT(tapAndAnswer("Ok", {"Ok"}), ElementsAre("All the points should be teached first"));
  ui::tapRow(table, 1);
  EXPECT_THAT(tapAndAnswer("Teach", {"Ok"}), ElementsAre("No weld joint found"));

  fill({{"Tool", "T2"}, {"User", "U0"}});
  cell.tap().refuse(kRpcMotGetCurJoint2);
  ui::tapRow(table, 0);
  EXPECT_THAT(tapAndAnswer("Teach", {"Ok"}), ElementsAre("Failed to get the current position"));
  EXPECT_EQ(table->item(0, 1)->text(), "") << "Nothing is taught from a position that was not read";
  cell.tap().relayAll();
  cell.tap().take(kRpcMotGetCurJoint2);
  cell.tap().answer(kRpcStGetInfo, {.valid = 1, .state = st_sensor_state::Connected, .x = 1, .y = 2.5, .z = 30});
  for (int row = 0; row < kStCalibPairs; ++row) {
    ui::tapRow(table, row);
    tap("Teach");
  }
  EXPECT_EQ(table->item(1, 2)->text(), "[1,2.5,30]");
  const auto reads = cell.tap().take(kRpcMotGetCurJoint2);
  EXPECT_EQ(std::ranges::count_if(reads, [](const auto& read) { return read.tool == 1 && read.user == -1; }),
            kStCalibPairs)
      << "Taught in the page's tool and user frame";
  EXPECT_EQ(table->item(0, 2)->text(), "") << "The reference point has no sensor values";
  rpc_st_calib_result planted{.result = 1, .error = 0.125};
  planted.matrix[3] = 0.05;
  cell.tap().answer(kRpcStCalibSensorInHand, planted);
  EXPECT_THAT(tapAndAnswer("Ok", {"Yes"}), ElementsAre("Calibration error is 0.125mm, confirm to save?"));
  cell.tap().relayAll();
  rpc_st_sensordata_t sensor{};
  ASSERT_TRUE(rpc_st_get_sensordata(system.rpc, 0, sensor));
  EXPECT_EQ(sensor.mat[3], 0.05);
  EXPECT_EQ(sensor.cps[6].sz, 30);
  EXPECT_EQ(sensor.tool, 1);
  EXPECT_EQ(sensor.user, -1);
  EXPECT_EQ(sensor.host.view(), "10.0.0.9");
  EXPECT_EQ(sensor.protocol, st_protocol::Crnt);

  // "Goto" reaches the point in the frames it was taught in, whatever the jog frames are.
  system.jogProxy->setToolId(5);
  system.jogProxy->setUserId(3);
  rpc_mot_motion_info robot = system.motionInfo;
  robot.state = MotionState::Enable;
  cell.tap().answer(kRpcMotGetInfo, robot);
  system.syncMotionInfo();
  cell.tap().answer(kRpcMotGetReady, 1);
  cell.tap().answer(kRpcMotMovePoint.by_index, 1);
  ui::tapRow(table, 0);
  tap("Goto");
  const auto moves = cell.tap().take(kRpcMotMovePoint.by_index);
  ASSERT_EQ(moves.size(), 1u) << ui::takeMessages().join('\n').toStdString();
  EXPECT_EQ(moves[0].move.frames.tool, 1);
  EXPECT_EQ(moves[0].move.frames.user, -1);
  EXPECT_NEAR(moves[0].move.target.x * 1000, sensor.cps[0].pose.x, 1e-9);
  EXPECT_NEAR(moves[0].move.target.rz * 180 / std::numbers::pi, sensor.cps[0].pose.rz, 1e-9);
  const auto read = cell.tap().take(kRpcMotGetCurJoint2);
  ASSERT_FALSE(read.empty());
  EXPECT_EQ(read.back().tool, 1);
  EXPECT_EQ(read.back().user, -1);
}

// The joint number is typed on the dialog's keypad or a keyboard. What is no whole number is refused there: the dialog
// says so, stays open with nothing typed, and the sensor is sent nothing.
TEST_F(SeamPages, AJointNumberThatIsNoNumberIsRefusedAndOneWithDecimalsLosesThem) {
  go({}, "SensorTrackForm");
  tap("Debug");
  RpcTap& wire = cell.tap();
  QStringList said;
  const auto earlier = std::exchange(Kit::hooks().warn, [&](const QString& text) { said << text; });
  const auto jointNumbers = [&] {
    std::vector<int> sent;
    for (const auto& request : wire.take(kRpcSysSetInt)) {
      if (request.name.key.view() == kStSetJointNum) sent.push_back(request.value);
    }
    return sent;
  };
  for (const char* typed : {"-", "", "x", "1.5."}) {
    said.clear();
    ui::answer([&](UIDialog& dialog) {
      auto* edit = dialog.findChild<QLineEdit*>();
      ui::type(edit, typed);
      ui::tap(&dialog, "Ok");
      EXPECT_TRUE(dialog.isVisible()) << typed;
      EXPECT_EQ(edit->text(), "") << typed;
      ui::tap(&dialog, "Cancel");
    });
    tap("Set Joint Num");
    EXPECT_EQ(said, QStringList{"illegal data format"}) << typed;
    EXPECT_THAT(jointNumbers(), IsEmpty()) << typed;
  }
  ui::answer([&](UIDialog& dialog) {
    ui::tap(&dialog, "1");
    ui::tap(&dialog, "2");
    ui::tap(&dialog, "Ok");
  });
  tap("Set Joint Num");
  EXPECT_THAT(jointNumbers(), ElementsAre(12));
  ui::answer([&](UIDialog& dialog) {
    ui::type(dialog.findChild<QLineEdit*>(), "-1.5");
    ui::tap(&dialog, "Ok");
  });
  tap("Set Joint Num");
  EXPECT_THAT(jointNumbers(), ElementsAre(-1));
  Kit::hooks().warn = earlier;
}

using SearchPages = WeldingTest;

TEST_F(SearchPages, ADefinitionIsShownInMillimetresAndItsDataCanBeReset) {
  // Nothing in the menus leads to the search menu page; it is there for whoever opens it by name.
  go({}, "SearchConfigForm");
  cell.page().push(cell.form().pages().open("SearchForm"));
  cell.refresh();
  EXPECT_EQ(cell.page().text(), "Search & Offset");
  look("search");
  tap("Search Config");
  EXPECT_EQ(pageName(), "SearchConfigForm");
  fill(
      {{"Number", "64"}, {"Max Error(mm)", "1.5"}, {"Search Direction Coordination", "U64"}, {"Return Enabled", "on"}});
  fill({{"Return Distance(mm)", "5"},
        {"Return Speed(mm/s)", "20"},
        {"Search Distance(mm)", "50"},
        {"Search Speed(mm/s)", "10"}});
  look("search-config");
  tap("Ok");
  rpc_sensor_search_cfg cfg{};
  ASSERT_TRUE(cell.waitFor([&] { return rpc_sensor_search_get_cfg(system.rpc, 63, cfg) && cfg.user_id == 64; }))
      << cell.controller().log();
  EXPECT_DOUBLE_EQ(cfg.max_error, 0.0015);
  EXPECT_EQ(cfg.return_enable, 1);

  tap("Search Datas");
  EXPECT_EQ(cell.page().text(), "Search[64] - Search Datas");
  cell.refresh();
  EXPECT_EQ(page()->findChild<QTableWidget*>()->item(0, 1)->text(), "FALSE");
  EXPECT_EQ(page()->findChild<QTableWidget*>()->item(0, 2)->text(), "[0, 0, 0, 0, 0, 0]");
  look("search-datas");
  EXPECT_THAT(tapAndAnswer("Reset All", {"Yes"}), ElementsAre("Confirm to reset all the search data?"));
  EXPECT_TRUE(cell.waitForLog("All search data has been reset"));
}

class StampingPages : public WeldingTest {
 protected:
  StampingPages() { EXPECT_TRUE(system.setRole(RobotRole::Stamping)); }

  rpc_stamp_cfg_t config() {
    rpc_stamp_cfg_t stored{};
    EXPECT_TRUE(rpc_stamp_get_cfg(system.rpc, stored));
    return stored;
  }
};

TEST_F(StampingPages, ThePagesChangeOnlyTheirOwnFieldsAndThePinsNeedTheRight) {
  go({}, "StampingForm");
  cell.refresh();
  EXPECT_TRUE(shows("Cycle Time:0s"));
  look("stamping");
  tap("Settings");
  ui::tap(page(), "Speed");
  fill({{"Max Linear Speed(%)", "40"}});
  ui::tap(page(), "Timeout");
  fill({{"Pick Timeout(ms)", "2500"}});
  look("stamping-settings");
  tap("Ok");
  ASSERT_TRUE(cell.waitFor([&] { return config().pick == 2500; }));
  EXPECT_FLOAT_EQ(config().max_lin, 0.4f);
  cell.tap().refuse(kRpcStampSetCfg);
  EXPECT_THAT(tapAndAnswer("Ok"), IsEmpty()) << "The settings page only logs";
  EXPECT_TRUE(cell.waitForLog("Failed to set stamping config"));
  cell.tap().relayAll();

  go({"Stamping I/O"}, "StampingForm");
  tap("DO");
  EXPECT_TRUE(shows("#") && shows("Signal"));
  EXPECT_EQ(field("2"), "Press Stamp");
  ui::fill(page(), "Press Stamp", "3");
  tap("Ok");
  ASSERT_TRUE(cell.waitFor([&] { return config().press_stamp == 3; }));
  EXPECT_EQ(config().pick, 2500);
  system.writeDo(2, true);
  ASSERT_TRUE(cell.waitFor([&] { return ui::fieldText(page(), "Press Stamp", 1) == "1"; }));
  look("stamping-io");
  go({}, "StampingForm");
  const auto* lamp = page()->findChild<QLabel*>("stamp");
  EXPECT_TRUE(cell.waitFor([&] {
    return lamp->pixmap(Qt::ReturnByValue).toImage().pixelColor(10, 10) == QColor("#198754");
  })) << "Output 3 lights the stroke";
  go({"Stamping I/O"}, "StampingForm");

  cell.logIn(Level::Operator);
  cell.refresh();
  EXPECT_FALSE(ui::isEnabled(page(), "Ok")) << "Pins move the press";

  go({"Output"}, "StampingForm");
  look("stamping-output");
  EXPECT_EQ(ui::fieldText(page(), "Current Output"), "0");
}

}  // namespace
