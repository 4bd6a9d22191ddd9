// Motor zeros and home points.
#include <QCheckBox>
#include <QLineEdit>

#include "pendant/kit/hooks.h"
#include "tests/pendant/setup/setup_fixture.h"

namespace {

constexpr double kTurn = 2 * std::numbers::pi;

class Origins : public SetupTest {
 protected:
  /// The editors of the page in the order of the fifteen axes.
  QList<QLineEdit*> editors() { return page()->findChildren<QLineEdit*>(); }
};

TEST_F(Origins, ZerosChangeOnlyForTickedAxesWithTheDrivesOffAndTheRightInHand) {
  useScaraWithTurntableAndTrack();
  ASSERT_TRUE(rpc_mot_set_motor_zero(system.rpc, {.rob = {1}, .ext = {2 * kTurn}}));
  go("OriginsForm");
  look("origins");
  tap("Zero");
  EXPECT_THAT(tapAndAnswer("Set Zero", {"Ok"}), ElementsAre("Please select one axis at least"));
  tap("E1");
  tap("BY");
  cell.setServo(true);
  EXPECT_THAT(tapAndAnswer("Find Zero", {"Ok"}), ElementsAre("Please disable the robot, then retry"));
  cell.setServo(false);

  const rpc_mot_motor_zero before = motorZeros();
  ui::answer([this](UIDialog& question) {
    system.authority->setRole(Level::Programmer);
    ui::tap(&question, "Yes");
  });
  tap("Set Zero");
  EXPECT_EQ(motorZeros().ext, before.ext);

  cell.logIn(Level::Administrator);
  ASSERT_GT(std::abs(system.curSeExtJoint[0]), 1);
  tapAndAnswer("Set Zero", {"Yes"});
  EXPECT_TRUE(cell.waitFor([this] { return std::abs(system.curSeExtJoint[0]) < 1e-3; }));
  EXPECT_EQ(motorZeros().rob, before.rob);

  // Encoders that have lost count of their turns.
  rpc_mot_motor_zero lost = motorZeros();
  const double sound = lost.ext[0];
  lost.ext[0] += 3 * kTurn;
  lost.rob[0] += 2 * kTurn;
  ASSERT_TRUE(rpc_mot_set_motor_zero(system.rpc, lost));
  tapAndAnswer("Find Zero", {"Yes"});
  EXPECT_NEAR(motorZeros().ext[0], sound, 1e-4);
  EXPECT_EQ(motorZeros().rob, lost.rob);

  RpcTap& wire = cell.tap();
  tapAndAnswer("Clr Multi-Lap", {"Yes"});
  const rpc_mot_axis_flags flags = wire.take(kRpcMotClearEncMultiCycle).at(0);
  EXPECT_THAT(flags.rob, testing::Each(0));
  EXPECT_THAT(flags.ext, ElementsAre(1, 0, 0, 0, 0, 0));
  EXPECT_THAT(flags.base, ElementsAre(0, 1, 0));
}

// A mark starts as 0 and takes the decimals typed over it: the zero is set so that the joint then reads the mark.
TEST_F(Origins, AZeroIsSetSoThatTheJointReadsTheMarkTypedWithItsDecimals) {
  go("OriginsForm");
  tap("Zero");
  tap("J1");
  ui::type(editors()[0], "12.5");
  editors()[0]->clearFocus();
  cell.logIn(Level::Administrator);
  tapAndAnswer("Set Zero", {"Yes"});
  EXPECT_TRUE(cell.waitFor([this] { return std::abs(system.curSeRobJoint[0] - 12.5) < 1e-3; }))
      << system.curSeRobJoint[0];
}

TEST_F(Origins, EncoderReadingsBeyond32BitsAreShownAndSetExactly) {
  useScaraWithTurntableAndTrack();
  configure([](rpc_mot_cfg& config) {
    config.robot.joint[1].enc_res = 23;
    config.robot.joint[1].inverse = 1;
    // Limits as wide as zeros hundreds of turns away need, for the motor stands near 0.
    config.robot.joint[1].pos_min = -200;
    config.robot.joint[1].pos_max = 200;
  });
  ASSERT_TRUE(rpc_mot_set_motor_zero(system.rpc, {.rob = {-0.5 * kTurn, -300.25 * kTurn}}));
  go("OriginsForm", {"Zero", "Set Enc Values"});
  const auto reading = [this](int axis) { return editors()[2 * axis]->text() + ' ' + editors()[2 * axis + 1]->text(); };
  EXPECT_EQ(reading(0), "-1 65536");
  EXPECT_EQ(reading(1), "300 2097152");
  look("encoders");

  EXPECT_THAT(tapAndAnswer("Set", {"Ok"}), ElementsAre("Please select one joint at least"));
  ui::type(editors()[0], "77");
  ui::type(editors()[2], "-1000");
  ui::type(editors()[3], "1234567");
  editors()[3]->clearFocus();
  tap("J2");
  tapAndAnswer("Set", {"Yes"});
  EXPECT_NEAR(motorZeros()[1], (1000 - 1234567.0 / (1 << 23)) * kTurn, 1e-9);
  tap("Cancel");
  tap("Set Enc Values");
  EXPECT_EQ(reading(0), "-1 65536");
  EXPECT_EQ(reading(1), "-1000 1234567");

  tap("Select All");
  EXPECT_TRUE(std::ranges::all_of(page()->findChildren<QCheckBox*>(), &QCheckBox::isChecked));
  cell.logIn(Level::Programmer);
  EXPECT_FALSE(ui::isEnabled(page(), "Set"));
}

// The turns are a whole count: one typed with decimals, or none at all, gives way to the count before, and a set then
// leaves the zero where it was.
TEST_F(Origins, TurnsTypedAsNoWholeNumberKeepTheCountBefore) {
  go("OriginsForm", {"Zero", "Set Enc Values"});
  cell.logIn(Level::Administrator);
  const rpc_mot_motor_zero before = motorZeros();
  const QString shown = editors()[0]->text();
  QStringList said;
  const auto earlier = std::exchange(Kit::hooks().warn, [&](const QString& text) { said << text; });
  for (const char* typed : {"1.5", "-", ""}) {
    said.clear();
    ui::type(editors()[0], typed);
    editors()[0]->clearFocus();
    EXPECT_EQ(said, QStringList{"illegal data format"}) << typed;
    EXPECT_EQ(editors()[0]->text(), shown) << typed;
  }
  Kit::hooks().warn = earlier;
  tap("J1");
  tapAndAnswer("Set", {"Yes"});
  EXPECT_NEAR(motorZeros()[0], before[0], 1e-9);
}

TEST_F(Origins, HomePointsAreEditedTogetherAndUsedAtOnce) {
  useScaraWithTurntableAndTrack();
  go("OriginsForm", {"Home"});
  fill({{"J1(deg)", "4"}, {"J3(mm)", "-15"}, {"BY(mm)", "20"}});
  tap("Home3");
  EXPECT_EQ(field("J1(deg)"), "0");
  tap("Fetch Cur Joints");
  tap("Home1");
  look("home");
  tap("Save");
  const rpc_mot_cfg saved = config();
  EXPECT_DOUBLE_EQ(saved.robot.joint[0].home[0], 4 * kDegree);
  EXPECT_DOUBLE_EQ(saved.robot.joint[2].home[0], -0.015);
  EXPECT_DOUBLE_EQ(saved.base[1].home[0], 0.02);
  EXPECT_NEAR(saved.ext.joint[0].home[2], system.curExtJoint[0], 1e-5);

  enableAtFullSpeed();
  go("OriginsForm", {"Zero", "Set Enc Values"});
  tapAndAnswer("Go Home", {"Robot Home"});
  EXPECT_TRUE(cell.waitFor([this] { return std::abs(system.curSeRobJoint[0] - 4) < 1e-3; }));
  EXPECT_NEAR(system.curSeBaseJoint[1], 0, 1e-3);
}

TEST_F(Origins, AHomeNameIsTrimmedAndMayNotBeEmptyOrHoldAComma) {
  go("OriginsForm", {"Home", "Home2"});
  for (const char* name : {"  Tool change ", "  ", "Left, up"}) {
    tap("Rename");
    ui::enter(name);
    EXPECT_THAT(ui::texts(page()), Contains("Tool change"));
  }
  EXPECT_TRUE(cell.waitForLog("Home point name cannot be empty"));
  EXPECT_TRUE(cell.waitForLog("Home point name cannot contain a comma"));
  system.homeNames[1].clear();
  ASSERT_TRUE(system.loadHomeNames());
  EXPECT_EQ(system.homeNames[1], "Tool change");
}

}  // namespace
