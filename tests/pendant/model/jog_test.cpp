// What the jog controller sends. The tap plays the robot, so that it can have any axes and be in any state.
#include <gmock/gmock.h>

#include <QTest>
#include <chrono>
#include <thread>

#include "pendant/frame/pendant_keys.h"
#include "pendant/frame/position_column.h"
#include "rpc/motion_jog.h"
#include "rpc/motion_kinematics.h"
#include "rpc/motion_moves.h"
#include "tests/support/pendant_cell/pendant_cell.h"

namespace {

using platform::KeyCode;
using testing::DoubleNear;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;
using testing::SizeIs;

constexpr double kDegree = std::numbers::pi / 180;

auto Near(double expected) { return DoubleNear(expected, 1e-9); }

class Jog : public testing::Test {
 protected:
  Jog() {
    robot.state = MotionState::Enable;
    setRobot();
    tap.answer(kRpcMotGetReady, 1);
    tap.answer(kRpcMotMoveJoint, 1);
    tap.answer(kRpcMotMovePoint.by_index, 1);
  }

  void setRobot() {
    tap.answer(kRpcMotGetInfo, robot);
    system.syncMotionInfo();
  }

  /// The event loop does not run in these tests, so the ticks are exactly those given here.
  void hold(int key, bool down, int ticks = 1) {
    system.axisKeyStates[2 * (std::abs(key) - 1) + (key > 0)] = down;
    while (ticks-- > 0) jog.updateJog();
  }

  void tapKey(int key) {
    hold(key, true);
    hold(key, false);
  }

  /// J1 to J6.
  UIPosItem& readOut(int axis) { return *cell.form().findChildren<UIPosItem*>().at(axis - 1); }
  /// Without the event loop, as the keys above.
  void tapReadOut(int axis) { QTest::mouseClick(&readOut(axis), Qt::LeftButton); }
  int underlined() {
    for (int axis = 1; axis <= 6; ++axis) {
      if (readOut(axis).hasWheel()) return axis;
    }
    return 0;
  }

  template <typename Function>
  auto only(const Function& function) {
    const auto requests = tap.take(function);
    EXPECT_THAT(requests, SizeIs(1));
    return requests.at(0);
  }

  /// Each pick of another axis or manner, from the plain joint jog in tenths.
  struct Pick {
    const char* name;
    std::function<void()> pick;
  };
  std::vector<Pick> picks() {
    return {
        {"another read-out", [&] { tapReadOut(underlined() == 5 ? 4 : 5); }},
        {"another frame", [&] { jog.switchFrame(); }},
        {"another increment", [&] { jog.setJogMode(JogMode::Whole); }},
        {"another increment by the speed key", [&] { jog.speedDown(); }},
        {"another tool", [&] { jog.setToolId(3); }},
        {"another user frame", [&] { jog.setUserId(2); }},
        {"other coordinated axes", [&] { jog.setAxisCoord(AxisCoordItem::Ext1); }},
    };
  }
  void pickPlainTenths() {
    jog.setFrame(JogFrame::Joint);
    jog.setJogMode(JogMode::Tenth);
    jog.setToolId(JogProxy::kNone);
    jog.setUserId(JogProxy::kNone);
    jog.setAxisCoord(AxisCoordItem::None);
  }

  PendantCell cell;
  RpcTap& tap = cell.tap();
  VSystem& system = cell.system();
  JogProxy& jog = *system.jogProxy;
  rpc_mot_motion_info robot = system.motionInfo;
};

TEST_F(Jog, AHeldKeyIsRepeatedEveryFifthTickAndStoppedOnce) {
  hold(+2, true, 5);
  const auto first = only(kRpcMotJogJoint);
  EXPECT_EQ(first.joint, 1);
  EXPECT_EQ(first.amount.speed, 1);

  hold(+2, true, 11);
  EXPECT_THAT(tap.take(kRpcMotJogJoint), SizeIs(3));

  hold(-3, true, 20);
  EXPECT_THAT(tap.take(kRpcMotStop), SizeIs(1));
  EXPECT_THAT(tap.take(kRpcMotJogJoint), IsEmpty());
  EXPECT_THAT(tap.take(kRpcMotJogLine2), IsEmpty());
}

// Once the pendant has itself stood as long as the controller runs a jog on without a repeat, the controller has
// stopped the jog, and the key may have been let go meanwhile: the repeat that it was owed has the controller say why,
// and the stop ends the jog whatever the controller made of it. A shorter stand is no silence.
TEST_F(Jog, AfterItsOwnSilenceAHeldKeyIsRepeatedOnceThenStoppedAndTakesANewPress) {
  const auto stand = [](double seconds) { std::this_thread::sleep_for(std::chrono::duration<double>(seconds)); };
  hold(+6, true);
  ASSERT_THAT(tap.take(kRpcMotJogJoint), SizeIs(1));
  stand(kRpcJogLapse * 0.6);
  hold(+6, true, 10);
  EXPECT_THAT(tap.take(kRpcMotJogJoint), SizeIs(2));
  EXPECT_THAT(tap.take(kRpcMotStop), IsEmpty());

  stand(kRpcJogLapse);
  for (int tick = 0; tick < 20; ++tick) jog.updateJog();
  EXPECT_THAT(tap.take(kRpcMotJogJoint), SizeIs(1));
  EXPECT_THAT(tap.take(kRpcMotStop), SizeIs(1));

  tap.take(kRpcMotGetReady);
  hold(+6, false);
  hold(+6, true);
  EXPECT_THAT(tap.take(kRpcMotGetReady), SizeIs(1));
  EXPECT_THAT(tap.take(kRpcMotJogJoint), SizeIs(1)) << "a new press jogs";
}

TEST_F(Jog, AJogThatIsNoLongerAllowedStopsAndDoesNotResume) {
  hold(+1, true);
  robot.mode = OperationMode::Automatic;
  setRobot();
  jog.updateJog();
  EXPECT_THAT(tap.take(kRpcMotStop), SizeIs(1));

  robot.mode = OperationMode::Manual;
  setRobot();
  for (int tick = 0; tick < 20; ++tick) jog.updateJog();
  EXPECT_THAT(tap.take(kRpcMotJogJoint), SizeIs(1));

  // A program that has taken over is not stopped.
  hold(+1, true);
  tap.answer(kRpcSeGetInfo, {.state = RunState::Running});
  system.scriptEngineProxy->sync();
  jog.updateJog();
  EXPECT_THAT(tap.take(kRpcMotStop), IsEmpty());
}

TEST_F(Jog, CartesianKeysChooseDirectionAndIncrement) {
  struct Case {
    int joints;
    JogFrame frame;
    JogMode mode;
    int key;
    int direction;
    double increment;
  };
  const Case cases[] = {
      {6, JogFrame::Tool, JogMode::Tenth, -1, 6, -0.0001},
      {6, JogFrame::Cart, JogMode::Hundredth, +3, 5, 0.00001},
      {6, JogFrame::User, JogMode::Whole, +2, 10, 0.001},
      {6, JogFrame::Cart, JogMode::Whole, -4, 3, -kDegree},
      {4, JogFrame::User, JogMode::Tenth, +4, 11, kDegree / 10},
  };
  jog.setToolId(4);
  jog.setUserId(JogProxy::kNone);
  for (const Case& c : cases) {
    robot.rob_axis_num = c.joints;
    setRobot();
    jog.setFrame(c.frame);
    jog.setJogMode(c.mode);
    hold(c.key, true, 12);
    hold(c.key, false);
    const auto request = only(std::abs(c.key) <= 3 ? kRpcMotJogLineInc2 : kRpcMotJogRotationInc2);
    EXPECT_EQ(static_cast<int>(request.direction), c.direction);
    EXPECT_DOUBLE_EQ(request.amount.increment, c.increment);
    EXPECT_EQ(request.frames.tool, 4);
    EXPECT_EQ(request.frames.user, -1);
  }
  tapKey(+5);
  EXPECT_THAT(tap.take(kRpcMotJogRotationInc2), IsEmpty());
}

TEST_F(Jog, NotchesThatFindTheControllerBusyAreSummedAndAnIncrementIsNotCutShortByLettingGo) {
  const auto increments = [&] {
    std::vector<double> sent;
    for (const auto& request : tap.take(kRpcMotJogJointInc)) sent.push_back(request.amount.increment / kDegree);
    return sent;
  };
  tap.answer(kRpcMotJogJointInc, 0);
  for (const int notch : {+1, +1, +1, -1}) jog.wheelScroll(notch);
  jog.updateJog();
  // Each notch and the tick try what waits.
  EXPECT_THAT(increments(), ElementsAre(Near(0.1), Near(0.2), Near(0.3), Near(0.2), Near(0.2)));
  tap.answer(kRpcMotJogJointInc, 7);
  jog.updateJog();
  jog.updateJog();
  EXPECT_THAT(increments(), ElementsAre(Near(0.2)));
  EXPECT_THAT(tap.take(kRpcMotStop), IsEmpty());
  QTest::qWait(600);
  EXPECT_THAT(tap.take(kRpcMotStop), SizeIs(1));

  jog.setFrame(JogFrame::Joint);
  jog.setJogMode(JogMode::Whole);
  tapKey(+2);
  EXPECT_THAT(increments(), SizeIs(1));
  EXPECT_THAT(tap.take(kRpcMotStop), IsEmpty());
  hold(+2, true);
  hold(+3, true);
  EXPECT_THAT(tap.take(kRpcMotStop), SizeIs(1));
}

TEST_F(Jog, APickOfAnotherAxisOrMannerStopsWhatTheOldOneStillRunsAndDropsWhatWaits) {
  for (const Pick& c : picks()) {
    SCOPED_TRACE(c.name);
    pickPlainTenths();
    QTest::qWait(600);
    tap.take(kRpcMotStop);

    tap.answer(kRpcMotJogJointInc, 7);
    jog.wheelScroll(+1);
    tap.answer(kRpcMotJogJointInc, 0);
    jog.wheelScroll(+1);
    ASSERT_THAT(tap.take(kRpcMotJogJointInc), SizeIs(2));
    tapReadOut(underlined());  // No pick.
    EXPECT_THAT(tap.take(kRpcMotStop), IsEmpty());

    c.pick();
    EXPECT_THAT(tap.take(kRpcMotStop), SizeIs(1));
    tap.answer(kRpcMotJogJointInc, 7);
    jog.updateJog();
    EXPECT_THAT(tap.take(kRpcMotJogJointInc), IsEmpty()) << "the notch that waited is dropped";
    QTest::qWait(600);
    EXPECT_THAT(tap.take(kRpcMotStop), IsEmpty());
  }

  // Nothing moves: nothing to stop.
  jog.switchFrame();
  EXPECT_THAT(tap.take(kRpcMotStop), IsEmpty());

  // A held key is stopped, and moves in the new frame only after a new press.
  jog.setFrame(JogFrame::Joint);
  jog.setJogMode(JogMode::Continuous);
  hold(+1, true);
  EXPECT_THAT(tap.take(kRpcMotJogJoint), SizeIs(1));
  jog.setFrame(JogFrame::Tool);
  EXPECT_THAT(tap.take(kRpcMotStop), SizeIs(1));
  for (int tick = 0; tick < 10; ++tick) jog.updateJog();
  EXPECT_THAT(tap.take(kRpcMotJogJoint), IsEmpty());
  EXPECT_THAT(tap.take(kRpcMotJogLine2), IsEmpty());
  hold(+1, true);
  EXPECT_EQ(only(kRpcMotJogLine2).direction, rpc_mot_jog_enum::ToolX);
}

// Letting go of an axis key gives its read-out the underline; while a key is held, the underline stays where it was.
TEST_F(Jog, ATapOnAReadOutStopsAHeldKeyExactlyWhenTheReadOutDoesNotCarryTheUnderline) {
  struct Case {
    const char* name;
    int tappedBefore;  ///< The read-out tapped before the key went down, from 1.
    bool letGoBefore;  ///< Then the key was pressed and let go once.
    int tapped;
    bool stops;
  };
  const Case cases[] = {
      {"the read-out tapped last", 1, true, 1, true},   {"another read-out", 1, false, 3, true},
      {"the underlined one", 3, false, 3, false},       {"the key's own, another underlined", 3, false, 6, true},
      {"the key's own, underlined", 1, true, 6, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ui::tap(&readOut(c.tappedBefore));
    if (c.letGoBefore) cell.tapKey(KeyCode::A6Plus);
    cell.press(KeyCode::A6Plus);
    tap.take(kRpcMotStop);
    ASSERT_THAT(tap.take(kRpcMotJogJoint), Not(IsEmpty()));
    ASSERT_EQ(underlined(), c.letGoBefore ? 6 : c.tappedBefore);

    tapReadOut(c.tapped);
    EXPECT_THAT(tap.take(kRpcMotStop), SizeIs(c.stops ? 1 : 0));
    for (int tick = 0; tick < 10; ++tick) cell.form().keys().poll();
    EXPECT_EQ(tap.take(kRpcMotJogJoint).empty(), c.stops);
    cell.release(KeyCode::A6Plus);
    tap.take(kRpcMotStop);
  }

  // Nor does a tap on the underlined read-out stop the wheel.
  tap.answer(kRpcMotJogJointInc, 7);
  ui::tap(&readOut(2));
  cell.turnWheel(+1);
  ASSERT_THAT(tap.take(kRpcMotJogJointInc), SizeIs(1));
  tapReadOut(2);
  EXPECT_THAT(tap.take(kRpcMotStop), IsEmpty());
  tapReadOut(4);
  EXPECT_THAT(tap.take(kRpcMotStop), SizeIs(1));
}

// Also a key that no jog follows at the pick, because a second key is held beside it: letting go of the second leaves
// it alone, and it must not start in the new manner.
TEST_F(Jog, EveryKeyHeldAtAPickTakesANewPress) {
  const auto jogsSent = [&] {
    return tap.take(kRpcMotJogJointInc).size() + tap.take(kRpcMotJogLineInc2).size() +
           tap.take(kRpcMotJogRotationInc2).size() + tap.take(kRpcMotJogExtInc).size();
  };
  for (const Pick& c : picks()) {
    SCOPED_TRACE(c.name);
    pickPlainTenths();
    hold(+6, true);
    hold(+2, true);
    EXPECT_THAT(tap.take(kRpcMotStop), SizeIs(1));
    EXPECT_EQ(jogsSent(), 1U);

    c.pick();
    hold(+2, false, 10);
    EXPECT_EQ(jogsSent(), 0U);
    hold(+6, false);
    hold(+6, true);
    EXPECT_EQ(jogsSent(), 1U) << "a new press moves";
    hold(+6, false);
  }
}

// The example cell's manual limits are 30 degrees a second for a joint, 250 mm/s and 45 degrees a second for the
// tool; an increment runs at 0.45 of them, so within the wheel's 500 ms J1 runs 6.75 degrees, the tool 56.25 mm or
// 10.125 degrees.
TEST_F(Jog, HoweverFastTheWheelTurnsWhatWaitsIsNoMoreThanTheAxisRunsBeforeItIsStopped) {
  struct Case {
    JogFrame frame;
    int key;
    int notches;
    double sent;  ///< Metres or radians.
  };
  const Case cases[] = {
      {JogFrame::Joint, +1, 300, 6.7 * kDegree},
      {JogFrame::Cart, +1, 1000, 0.0562},
      {JogFrame::Tool, -6, 300, -10.1 * kDegree},
  };
  const auto answerIncrements = [&](rpc_mot_move_id id) {
    tap.answer(kRpcMotJogJointInc, id);
    tap.answer(kRpcMotJogLineInc2, id);
    tap.answer(kRpcMotJogRotationInc2, id);
  };
  const auto sent = [&] {
    double sum = 0;
    for (const auto& request : tap.take(kRpcMotJogJointInc)) sum += request.amount.increment;
    for (const auto& request : tap.take(kRpcMotJogLineInc2)) sum += request.amount.increment;
    for (const auto& request : tap.take(kRpcMotJogRotationInc2)) sum += request.amount.increment;
    return sum;
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.notches);
    jog.setFrame(c.frame);
    answerIncrements(0);
    for (int notch = 0; notch < c.notches; ++notch) jog.wheelScroll(c.key);
    sent();
    answerIncrements(7);
    jog.updateJog();
    EXPECT_NEAR(sent(), c.sent, 1e-9);
    // The robot has its fill: what comes before it has run much of it is dropped.
    for (int notch = 0; notch < 100; ++notch) jog.wheelScroll(c.key);
    EXPECT_LT(std::abs(sent()), std::abs(c.sent) / 10);
    QTest::qWait(600);
  }
}

TEST_F(Jog, KeysAddressOnlyTheAxesThatTheUnitHas) {
  jog.setMechUnit(MechUnit::ExternalAxes);
  EXPECT_EQ(jog.mechUnit(), MechUnit::Robot);

  robot.ext_axis_num = 2;
  robot.axis_info[kFirstExtAxis + 1].is_linear = 1;
  robot.base_enable = {0, 1, 1};
  setRobot();
  jog.setAxisCoord(AxisCoordItem::Ext12);
  jog.setMechUnit(MechUnit::ExternalAxes);
  jog.wheelScroll(-2);
  const auto notch = only(kRpcMotJogExtInc);
  EXPECT_EQ(notch.axis, 1);
  EXPECT_EQ(static_cast<int>(notch.path_type), 112);
  EXPECT_DOUBLE_EQ(notch.amount.increment, -0.0001);

  jog.setMechUnit(MechUnit::Base);
  tapKey(+3);
  jog.wheelScroll(+3);
  tapKey(-2);
  EXPECT_EQ(only(kRpcMotJogBase).axis, 2);
  EXPECT_THAT(tap.take(kRpcMotJogBaseInc), IsEmpty());
}

TEST_F(Jog, SpeedKeysFollowTheSchema) {
  struct Case {
    SpeedSchema schema;
    double from, up, down;
  };
  const Case cases[] = {
      {SpeedSchema::Standard, 0.3, 0.5, 0.25},   {SpeedSchema::Standard, 0.25, 0.5, 0.1},
      {SpeedSchema::Standard, 1, 1, 0.75},       {SpeedSchema::FivePercent, 0.05, 0.1, 0.01},
      {SpeedSchema::FivePercent, 0.98, 1, 0.93}, {SpeedSchema::TenPercent, 0.01, 0.1, 0.01},
  };
  for (const Case& c : cases) {
    system.setSpeedSchema(c.schema);
    jog.setRatio(c.from);
    jog.speedUp();
    EXPECT_NEAR(jog.ratio(), c.up, 1e-9);
    jog.setRatio(c.from);
    jog.speedDown();
    EXPECT_NEAR(jog.ratio(), c.down, 1e-9);
  }
  EXPECT_EQ(jog.jogMode(), JogMode::Whole);  // Below the lowest ratio come the increments.
  for (int press = 0; press < 5; ++press) jog.speedDown();
  EXPECT_EQ(jog.jogMode(), JogMode::Hundredth);
}

TEST_F(Jog, GroupsThatAreNotChosenStayWhereTheyAre) {
  tap.answer(kRpcMotGetCurJoint2, {.rob = {1, 1}, .ext = {2}, .base = {3}});
  system.motionCfg.robot.joint[1].home[2] = 0.7;
  ASSERT_TRUE(jog.goHome(2, {true, false, false}));
  rpc_mot_joint_target target = only(kRpcMotMoveJoint).target;
  EXPECT_THAT((std::array{target.rob[1], target.ext[0], target.base[0]}), testing::ElementsAre(0.7, 2, 3));

  ASSERT_TRUE(jog.gotoJointOrigin({false, false, true}));
  target = only(kRpcMotMoveJoint).target;
  EXPECT_THAT((std::array{target.rob[1], target.ext[0], target.base[0]}), testing::ElementsAre(1, 2, 0));

  // Without the present position they would be sent to zero.
  tap.refuse(kRpcMotGetCurJoint2);
  EXPECT_FALSE(jog.gotoJointOrigin({false, false, true}));
  EXPECT_THAT(tap.take(kRpcMotMoveJoint), IsEmpty());
}

TEST_F(Jog, APointMovesInItsOwnFramesAndUnits) {
  system.motionCfg.robot.joint[1].type = 1;
  ASSERT_TRUE(jog.movePoint(rpc_se_point{.robot_values = {90, 90}, .is_joint = 1}));
  const rpc_mot_rob_joint joints = only(kRpcMotMoveJoint).target.rob;
  EXPECT_DOUBLE_EQ(joints[0], 90 * kDegree);
  EXPECT_DOUBLE_EQ(joints[1], 0.09);

  jog.setToolId(7);
  const rpc_se_point point{.robot_values = {500, 0, 0, 0, 0, 180}, .user_index = 3};
  ASSERT_TRUE(jog.movePoint(point));
  const auto move = only(kRpcMotMovePoint.by_index).move;
  EXPECT_EQ(move.frames.user, 2);
  EXPECT_EQ(move.frames.tool, -1);

  robot.mode = OperationMode::Automatic;
  setRobot();
  EXPECT_FALSE(jog.movePoint(point) || jog.goHome(0));
  EXPECT_TRUE(cell.waitForLog("This operation cannot be performed because The system in Auto mode"));
}

TEST_F(Jog, AStepStartsOnlyFromTheLineUnderTheCursor) {
  ui::answer("Ok");
  EXPECT_FALSE(jog.step());
  EXPECT_EQ(ui::takeMessages(), QStringList{"Script engine is not in paused state. Confirm it and try again"});

  tap.answer(kRpcSeGetInfo, {.state = RunState::Stopped, .pp_ins = 3});
  system.scriptEngineProxy->sync();
  int cursor = 5;
  jog.setCursorLineSource([&cursor] { return cursor; });
  ui::answer("Yes");
  EXPECT_FALSE(jog.step());
  EXPECT_TRUE(ui::takeMessages().value(0).contains("jump to line 6"));
  EXPECT_EQ(only(kRpcSeSetPointer).value, 5);
  EXPECT_THAT(tap.take(kRpcSeStepFwd), IsEmpty());

  cursor = 3;
  jog.switchStepDirection();
  EXPECT_TRUE(jog.step());
  EXPECT_THAT(tap.take(kRpcSeStepBwd), SizeIs(1));
}

TEST_F(Jog, AStartAsksBeforeItGoesOnFromElsewhere) {
  ScriptEngineProxy& engine = *system.scriptEngineProxy;
  ui::answer("Ok");
  engine.start();
  EXPECT_EQ(ui::takeMessages(), QStringList{"Please open a program first"});

  tap.answer(kRpcSeGetInfo, {.state = RunState::Stopped, .name = {"MAIN"}});
  tap.answer(kRpcSeStartCheck, {.moved = 1, .backup_gone = 1});
  engine.sync();
  for (const char* second : {"No", "Yes"}) {
    EXPECT_THAT(tap.take(kRpcSeStart), IsEmpty());
    ui::answer("Yes");
    ui::answer(second);
    engine.start();
  }
  EXPECT_THAT(tap.take(kRpcSeStart), SizeIs(1));

  // Started from outside since the last refresh.
  tap.answer(kRpcSeGetInfo, {.state = RunState::Running, .name = {"MAIN"}});
  engine.stop();
  EXPECT_THAT(tap.take(kRpcSePause), SizeIs(1));
}

}  // namespace
