// The wizards, with the robot really driven to every point. The tool or frame to be found is known only to the test,
// which works out where the joints must stand for it to touch.
#include <QLineEdit>

#include "pendant/rpc/motion_kinematics.h"
#include "pendant/setup/calibration/tool_calibrate_form.h"
#include "pendant/setup/calibration/user_calibrate_form.h"
#include "rpc/script_variables.h"
#include "tests/pendant/setup/setup_fixture.h"

namespace {

/// Millimetres and degrees.
constexpr double kTolerance = 0.01;
constexpr rpc_se_frame kTorch{35, -20, 180, 0, 25, 10};
constexpr rpc_se_frame kGripper{80, 30};

class Calibration : public SetupTest {
 protected:
  /// The joints, in degrees and millimetres, that put `tool` at `pose` in `user`.
  SeRobJoint jointsFor(const rpc_se_frame& tool, const rpc_se_frame& pose, const rpc_se_frame& user = {},
                       std::optional<rpc_mot_rob_joint> near = {}) {
    using VUtils::convertToRpcFrame;
    rpc_mot_rob_joint joints{};
    EXPECT_TRUE(rpc_mot_get_joint_by_target(system.rpc, near.value_or(system.curRobJoint), convertToRpcFrame(pose),
                                            convertToRpcFrame(user), convertToRpcFrame(tool), joints));
    return VUtils::convertToSeRobJoint(joints, system.motionInfo);
  }

  void teach(int point) {
    tap(QString("P%1").arg(point));
    tap("Teach");
  }

  void teachAt(int point, const SeRobJoint& joints) {
    cell.moveTo(joints);
    teach(point);
  }

  std::array<double, 6> tool(int index) {
    rpc_se_tool stored;
    EXPECT_TRUE(system.getTool(index, stored));
    return valuesOf(stored.pose);
  }

  /// Makes the joints read `errors` too much, as zeros do that were set by eye.
  void plantZeroErrors(const SeRobJoint& errors) {
    go("OriginsForm", {"Zero"});
    const auto marks = page()->findChildren<QLineEdit*>();
    const SeRobJoint before = system.curSeRobJoint;
    for (const int joint : system.axesOf(MechUnit::Robot)) {
      if (errors[joint] == 0) continue;
      tap(QString("J%1").arg(joint + 1));
      ui::type(marks[joint], QString::number(before[joint] + errors[joint], 'f', 6));
      marks[joint]->clearFocus();
    }
    look("zero");
    EXPECT_THAT(tapAndAnswer("Set Zero", {"Yes"}), ElementsAre("Confirm to set zero?"));
    ASSERT_TRUE(cell.waitFor([&] { return std::abs(system.curSeRobJoint[1] - before[1] - errors[1]) < 1e-3; }));
  }

  static SeRobJoint misread(SeRobJoint joints, const SeRobJoint& errors) {
    std::ranges::transform(joints, errors, joints.begin(), std::plus());
    return joints;
  }
};

auto isNear(const rpc_se_frame& pose) { return Pointwise(DoubleNear(kTolerance), valuesOf(pose)); }

TEST_F(Calibration, SixTouchesFindAToolAndFiveItsPosition) {
  enableAtFullSpeed();
  go("ToolsForm", {"5", "Calibrate"});
  EXPECT_THAT(tapAndAnswer("Ok", {"Ok"}), ElementsAre("All the points should be teached first"));
  // Straight down, with the tool's x towards the robot, is Ry = 180.
  const rpc_se_frame poses[] = {{850, 0, 850, 0, 160, 0},  {850, 0, 850, 20, 175, 15}, {850, 0, 850, -20, 175, -15},
                                {850, 0, 850, 0, 195, 20}, {850, 0, 850, 0, 180, 0},   {790, 0, 850, 0, 180, 0}};
  for (int point = 1; const rpc_se_frame& pose : poses) teachAt(point++, jointsFor(kTorch, pose));
  look("tool-calibration");

  EXPECT_THAT(tapAndAnswer("Ok", {"No"}).value(0).toStdString(), testing::StartsWith("Calibration error is 0.00"));
  EXPECT_THAT(tool(4), isNear({}));
  tapAndAnswer("Ok", {"Yes"});
  EXPECT_THAT(tool(4), isNear(kTorch));

  tap("P5");
  tap("Goto");
  const SeRobJoint fifth = jointsFor(kTorch, poses[4]);
  EXPECT_TRUE(cell.waitFor([&] { return std::abs(system.curSeRobJoint[1] - fifth[1]) < 1e-3; }));
  cell.awaitRest();

  // The points come back from the controller's store.
  cell.setServo(false);
  tap("Cancel");
  system.toolCalibs = {};
  cell.restartController();
  cell.logIn(Level::Programmer);
  ASSERT_TRUE(system.setTool(4, {{0, 0, 0, 1, 2, 3}}));
  tap("Calibrate");
  tap("Calibrate Position Only");
  EXPECT_EQ(table()->rowCount(), 5);
  look("tool-position-calibration");
  tapAndAnswer("Ok", {"Yes"});
  EXPECT_THAT(tool(4), isNear({kTorch.x, kTorch.y, kTorch.z, 1, 2, 3}));

  tapAndAnswer("Clear All", {"Yes"});
  ToolCalibData stored;
  system.readSavedCaliData(5, stored);
  EXPECT_EQ(stored.joints, ToolCalibData{}.joints);
}

TEST_F(Calibration, ThreeTouchesFindAUserFrameAndKeepItsMounting) {
  constexpr rpc_se_frame kFixture{800, -60, 820, 4, -6, 20};
  ASSERT_TRUE(system.setTool(0, {kTorch}));
  ASSERT_TRUE(system.setUser(6, {{}, 1}));
  system.jogProxy->setToolId(0, true);
  const auto user = [this] {
    rpc_se_user stored;
    EXPECT_TRUE(system.getUser(6, stored));
    EXPECT_EQ(stored.mounting, 1);
    return valuesOf(stored.pose);
  };

  enableAtFullSpeed();
  go("UserCoordinatesForm", {"7", "Calibrate"});
  teachAt(1, jointsFor(kTorch, {0, 0, 0, 0, 180, 0}, kFixture));
  tap("Ok");
  EXPECT_TRUE(cell.waitForLog("All the points should be teached first"));
  teach(2);
  teach(3);
  EXPECT_THAT(tapAndAnswer("Ok", {"Ok"}),
              ElementsAre("Failed to calibrate the user coordinate. Please confirm and retry."));
  teachAt(2, jointsFor(kTorch, {120, 0, 0, 0, 180, 0}, kFixture));
  teachAt(3, jointsFor(kTorch, {40, 100, 0, 0, 180, 0}, kFixture));
  look("user-calibration");

  cell.setServo(false);
  cell.tap().refuse(kRpcSeDataGetGuser);
  EXPECT_THAT(tapAndAnswer("Ok", {"Ok"}), ElementsAre("Failed to save the user coordinate. Please confirm and retry."));
  cell.tap().relayAll();
  EXPECT_THAT(user(), isNear({}));
  tap("Ok");
  EXPECT_THAT(user(), isNear(kFixture));

  // By the other method the same points put the origin at the foot of the third, 40 mm along x.
  tap("Calibrate");
  tap("X1 X2 Y1");
  look("user-calibration-x1");
  tap("Ok");
  const double level = 40 * std::cos(6 * kDegree);
  EXPECT_THAT(user(), isNear({800 + level * std::cos(20 * kDegree), -60 + level * std::sin(20 * kDegree),
                              820 + 40 * std::sin(6 * kDegree), 4, -6, 20}));
  tap("Calibrate");
  EXPECT_EQ(cellText(2, 1), "Y1");
}

TEST_F(Calibration, AFourJointArmGetsALevelUserFrameFromPointsAtDifferentHeights) {
  useScaraWithTurntableAndTrack();
  go("UserCoordinatesForm", {"1", "Calibrate"});
  for (int point = 1; const rpc_mot_frame& touch : {rpc_mot_frame{0.5, 0, 0.1}, {0.5, 0.1, 0.11}, {0.4, 0, 0.09}}) {
    cell.tap().answer(kRpcMotGetCurJoint2, {.frame = touch});
    teach(point++);
  }
  look("user-calibration-level");
  tap("Ok");
  EXPECT_THAT(valuesOf(system.users[0].pose), isNear({500, 0, 100, 0, 0, 90}));
}

TEST_F(Calibration, TwelveTouchesRemoveWrongZerosAndASecondOkDoesNotShiftThemAgain) {
  constexpr SeRobJoint kErrors{0, 0.4, -0.3, 0.5, -0.6, 0};
  const rpc_mot_motor_zero sound = motorZeros();
  plantZeroErrors(kErrors);

  enableAtFullSpeed();
  go("ToolsForm", {"2", "12-Point Calib"});
  const double leans[][3] = {{0, 180, 0},     {25, 190, 20},  {40, 170, 40},   {35, 145, 20},
                             {10, 130, 0},    {-15, 135, -5}, {-35, 150, -25}, {-40, 175, -45},
                             {-25, 195, -25}, {0, 200, 10},   {10, 165, 50},   {-10, 155, 25}};
  for (int point = 1; const auto& [rx, ry, rz] : leans) {
    teachAt(point++, misread(jointsFor(kTorch, {850, 0, 850, rx, ry, rz}), kErrors));
  }
  look("zero-calibration");
  EXPECT_EQ(tapAndAnswer("Ok", {"Yes", "Ok"}).last(), "Failed to save the joint zero. Please confirm and retry.");
  EXPECT_THAT(tool(1), isNear({}));

  cell.setServo(false);
  cell.tap().refuse(kRpcSeDataSetGtool);
  const QStringList said = tapAndAnswer("Ok", {"Yes", "Ok"});
  EXPECT_THAT(said.first().toStdString(), testing::ContainsRegex("J3:   -0.(300|299|301) deg"));
  EXPECT_EQ(said.last(), "Failed to save the tool coordinate. Please confirm and retry.");

  // Again, with the points read back from the store.
  cell.tap().relayAll();
  tap("Cancel");
  system.readSavedCaliData(2, system.jointZeroToolCalibs[1]);
  tap("12-Point Calib");
  tapAndAnswer("Ok", {"Yes"});
  EXPECT_EQ(pageName(), "ToolsForm");
  EXPECT_THAT(tool(1), isNear({kTorch.x, kTorch.y, kTorch.z}));
  for (int joint = 0; joint < 6; ++joint) {
    const double left = (motorZeros()[joint] - sound[joint]) / system.motionCfg.robot.joint[joint].gear_ratio;
    EXPECT_NEAR(left / kDegree, 0, 0.002) << "J" << joint + 1;
  }
}

TEST_F(Calibration, AScaraFindsItsElbowZeroWithFourTouchesAndItsToolWithThree) {
  constexpr SeRobJoint kErrors{0, 0.5};
  useScaraWithTurntableAndTrack();
  const double sound = motorZeros()[1];
  plantZeroErrors(kErrors);
  ASSERT_TRUE(system.setTool(0, {{0, 0, -50, 180, 0, 0}}));
  const auto touch = [this](double turn, double elbow) {
    return jointsFor(kGripper, {700, 0, 200, 0, 0, turn}, {}, rpc_mot_rob_joint{-elbow / 2, elbow});
  };

  enableAtFullSpeed();
  go("ToolsForm", {"1", "4-Point Calib"});
  int point = 0;
  for (const SeRobJoint& joints : {touch(-60, 1), touch(20, 1), touch(30, -1), touch(-50, -1)}) {
    teachAt(++point, misread(joints, kErrors));
  }
  cell.setServo(false);
  ui::answer([this](UIDialog& question) {
    ui::screenshot(cell.screen(), "setup-zero-question");
    ui::tap(&question, "Yes");
  });
  tap("Ok");
  EXPECT_THAT(tool(0), isNear({kGripper.x, kGripper.y, -50, 180, 0, 0}));
  EXPECT_NEAR((motorZeros()[1] - sound) / 121 / kDegree, 0, 0.002);

  cell.setServo(true);
  tap("Calibrate");
  point = 0;
  for (const double turn : {-70, -20, 30}) teachAt(++point, touch(turn, -1));
  look("tool-xy-calibration");
  tapAndAnswer("Ok", {"Yes"});
  EXPECT_THAT(tool(0), isNear(kGripper));
}

TEST_F(Calibration, ThreeTouchesFindATurntable) {
  constexpr double kRadius = 60;
  useScaraWithTurntableAndTrack();
  enableAtFullSpeed();
  go("ExternalAxisForm", {"Calib Ext Axes", "E1", "Calibrate"});
  for (int point = 1; const double angle : {0.0, 40 * kDegree, 80 * kDegree}) {
    const rpc_se_frame mark{600 + kRadius * std::cos(angle), 50 + kRadius * std::sin(angle), 200};
    const SeRobJoint joints = jointsFor({}, mark, {}, rpc_mot_rob_joint{-0.3, 0.6});
    ASSERT_TRUE(system.jogProxy->moveJoint({VUtils::convertToRpcRobJoint(joints, system.motionInfo), {angle}}));
    ASSERT_TRUE(cell.waitFor([&] { return std::abs(system.curSeRobJoint[1] - joints[1]) < 1e-3; }));
    cell.awaitRest();
    teach(point++);
  }
  look("ext-calibration");
  EXPECT_THAT(tapAndAnswer("Ok", {"Ok"}), ElementsAre("Please make the servo power down first."));
  cell.setServo(false);
  tap("Ok");
  EXPECT_THAT(valuesOf(VUtils::convertToSeFrame(config().ext.coord[0])), isNear({600, 50, 200}));

  tap("Edit");
  fill({{"Z(mm)", "150"}, {"Rz(deg)", "90"}});
  look("ext-frame");
  tap("Ok");
  look("ext-frames");
  EXPECT_THAT(cellText(0, 1).toStdString(), testing::ContainsRegex(",150.000\\],.*,90.000\\]"));

  cell.setServo(true);
  tap("Back to Zero");
  EXPECT_TRUE(cell.waitFor([this] { return std::abs(system.curSeExtJoint[0]) < 1e-3; }));
  cell.awaitRest();

  // Saving the axes must not bring back the frame that their page was opened with.
  cell.setServo(false);
  tap("Cancel");
  tap("Save");
  EXPECT_DOUBLE_EQ(config().ext.coord[0].z, 0.15);
}

TEST_F(Calibration, AWizardForANumberWithoutARecordStoresNothing) {
  RpcTap& wire = cell.tap();
  go("ToolsForm");
  wire.take(kRpcSysSetString);
  for (UIViewController* wizard : std::initializer_list<UIViewController*>{
           new ToolCalibrateForm(64), new ToolCalibrateForm(-1), new UserCalibrateForm(64)}) {
    cell.page().push(wizard);
    teach(1);
    EXPECT_NE(cellText(0, 2), "");
    tapAndAnswer("Clear All", {"Yes"});
    tap("Cancel");
  }
  EXPECT_THAT(wire.take(kRpcSysSetString), IsEmpty());
}

}  // namespace
