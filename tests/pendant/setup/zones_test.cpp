// Interference zones, taught and then entered and left by the robot.
#include "rpc/motion_kinematics.h"
#include "tests/pendant/setup/setup_fixture.h"

namespace {

class Zones : public SetupTest {
 protected:
  static constexpr int kOutputColumn = 3;

  bool shows(int row, const QString& state) {
    return cell.waitFor([&] { return cellText(row, kOutputColumn) == state; });
  }

  void turnTo(double degrees) { cell.moveTo({degrees, 0, 0, 0, 90, 0}); }
};

TEST_F(Zones, TheOutputOfAnAxisZoneFollowsTheRobotInEitherSignalMode) {
  enableAtFullSpeed();
  go("InterfereForm");
  look("zones");
  tap("Axis Zone");
  EXPECT_THAT(tapAndAnswer("Detail", {"Ok"}), ElementsAre("Please select a row first"));
  tap("J1");
  tap("Detail");
  fill({{"Enabled", "on"}, {"Description", "Press"}, {"Interference state DO pin", "3"}, {"Maximum value(deg)", "5"}});
  turnTo(10);
  tap("Teach Min Value");
  turnTo(0);
  look("axis-zone");
  cell.setServo(false);
  tap("Ok");
  EXPECT_EQ(cellText(0, 4), "10.000, 5.000");
  EXPECT_EQ(cellText(1, kOutputColumn), "N/A");
  EXPECT_EQ(toQString(system.interfereAxisMemos[0]), "Press");

  cell.setServo(true);
  EXPECT_TRUE(shows(0, "OFF (OFF)"));
  turnTo(7);
  EXPECT_TRUE(shows(0, "ON (ON)"));
  EXPECT_TRUE(system.getDo(2));
  look("axis-zones");

  cell.setServo(false);
  go("InterfereForm", {"General Settings"});
  fill({{"Signal Mode", "Output OFF when in the zone"}});
  look("zone-settings");
  tap("Ok");
  go("InterfereForm", {"Axis Zone"});
  cell.setServo(true);
  EXPECT_TRUE(shows(0, "ON (OFF)"));
  turnTo(12);
  EXPECT_TRUE(shows(0, "OFF (ON)"));
}

TEST_F(Zones, ACubeIsTaughtAndVisitedWithTheFlangeWhateverIsChosenForJogging) {
  ASSERT_TRUE(system.setTool(0, {{0, 0, 100, 0, 30, 0}}));
  ASSERT_TRUE(system.setUser(0, {{100, 0, 0, 0, 0, 45}}));
  system.jogProxy->setToolId(0, true);
  system.jogProxy->setUserId(0, true);
  enableAtFullSpeed();
  go("InterfereForm", {"Cube Zone", "Cube4", "Detail"});
  fill({{"Enabled", "on"}, {"Interference state DO pin", "5"}});
  tapAndAnswer("Teach Point", {"Point 2"});
  EXPECT_EQ(field("X", 1), "790");
  EXPECT_EQ(field("Z", 1), "1080");

  fill({{"X", "830"}, {"Y", "0"}, {"Z", "1050"}});
  tapAndAnswer("Goto", {"Point 1"});
  ASSERT_TRUE(cell.waitFor([this] { return std::abs(system.motionInfo.flange.x - 0.83) < 1e-5; }));
  cell.awaitRest();
  const SeRobJoint joints = system.curSeRobJoint;
  EXPECT_NEAR(joints[1] + joints[2] + joints[4], 90, 1e-2);  // Still pointing straight down.
  EXPECT_NEAR(joints[5], 0, 1e-2);

  fill({{"X", "850"}, {"Y", "-50"}, {"Z", "1000"}});
  ui::fill(page(), "Y", "50", 1);
  look("cube");
  cell.setServo(false);
  cell.tap().refuse(kRpcMotGetCurJoint2);
  tapAndAnswer("Goto", {"Point 1"});
  cell.tap().relayAll();
  EXPECT_TRUE(cell.waitForLog("Failed to get current frame."));
  tap("Ok");
  EXPECT_EQ(cellText(3, 4), "[850.000, -50.000, 1000.000],\n[790.000, 50.000, 1080.000]");

  cell.setServo(true);
  EXPECT_TRUE(shows(3, "ON (ON)"));
  look("cubes");
  turnTo(10);
  EXPECT_TRUE(shows(3, "OFF (OFF)"));
}

}  // namespace
