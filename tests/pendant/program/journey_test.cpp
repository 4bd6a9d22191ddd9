// A first program, from nothing to a moving robot, by touches and key records alone.
#include <set>

#include "tests/pendant/program/program_fixture.h"

namespace {

using platform::KeyCode;

class FirstProgram : public ProgramFixture {
 protected:
  /// Holds the key until its joint has turned by ten degrees, and returns where the robot comes to stand.
  SeRobJoint jog(KeyCode key, int joint) {
    const double start = system.curSeRobJoint[joint];
    cell.press(key);
    EXPECT_TRUE(cell.waitFor([&] { return std::abs(system.curSeRobJoint[joint] - start) > 10; }));
    cell.release(key);
    cell.awaitRest();
    return system.curSeRobJoint;
  }

  bool isAt(const SeRobJoint& joints) {
    return testing::Value(system.curSeRobJoint, testing::Pointwise(testing::DoubleNear(0.01), joints));
  }

  /// Holds the button until the robot is there and the step has ended.
  void step(const QString& direction, const SeRobJoint& goal) {
    QAbstractButton* button = ui::findButton(cell.screen(), direction);
    QTest::mousePress(button, Qt::LeftButton);
    EXPECT_TRUE(cell.waitFor([&] { return isAt(goal) && engine.isStopped(); })) << cell.controller().log();
    QTest::mouseRelease(button, Qt::LeftButton);
    EXPECT_TRUE(cell.waitFor([&] { return editor().currentLineNumber() == engine.programPointer(); }));
  }
};

TEST_F(FirstProgram, IsWrittenTaughtSteppedAndRun) {
  tap({"Program", "New"});
  ui::fill(cell.screen(), "Program Name", "FIRST");
  ui::fill(cell.screen(), "Description", "Three points");
  tap({"OK", "Open"});
  ASSERT_TRUE(hasLines({}));

  // A new move is taught where the robot stands.
  cell.setServo(true);
  const SeRobJoint first = jog(KeyCode::A1Plus, 0);
  add("Motion", "MOVJ");
  const SeRobJoint second = jog(KeyCode::A2Minus, 1);
  add("Procedure", "REPEAT");
  tapField("0");
  tapKeys({"2", "enter"});
  add("Motion", "MOVL");
  tapField("V=20");
  tapKeys({"4", "0", "0"});
  cell.screenshot("program_speed");
  tapKeys({"enter"});
  add("I/O", "DOUT");
  tapField("OFF");
  tapKeys({"ON", "enter"});
  add("Motion", "MOVL");
  const SeRobJoint third = jog(KeyCode::A1Minus, 0);
  tapAndConfirm("Teach");
  ASSERT_TRUE(cell.waitForLog("Local point LP[3] is updated"));
  cell.screenshot("program_add");

  tapLine(0);
  tap({"Edit", "Copy", "Go to Bottom", "Paste"});
  ASSERT_TRUE(hasLines({"MOVJ LP[1] VJ=20 ZJ=0", "REPEAT 2", "MOVL LP[2] V=400 Z=0", "DOUT DO[1] ON",
                        "MOVL LP[3] V=400 Z=0", "END", "MOVJ LP[1] VJ=20 ZJ=0"}));
  cell.screenshot("program_edit");

  tap("Debug");
  tapLine(0);
  tap("PP to Cursor");
  step("Step Forwards", first);
  step("Step Forwards", first);  // Into the loop.
  step("Step Forwards", second);
  EXPECT_EQ(editor().currentLineNumber(), 3);
  step("Step Backwards", second);  // Back onto the move.
  step("Step Backwards", first);
  EXPECT_FALSE(system.getDo(0));

  tapAndConfirm("PP to Main");
  cell.setServo(false);
  cell.setMode(OperationMode::Automatic);
  cell.setServo(true);
  EXPECT_FALSE(shows("Add"));
  cell.tapKey(KeyCode::Start);
  std::set<int> cursorLines;
  double nearestToThird = INFINITY;
  ASSERT_TRUE(cell.waitFor([&] {
    if (!engine.isRunning()) return !cursorLines.empty();
    EXPECT_EQ(editor().currentLineNumber(), engine.programPointer());
    if (cursorLines.insert(editor().currentLineNumber()).second && cursorLines.size() == 3)
      cell.screenshot("program_running");
    nearestToThird = std::min(nearestToThird, std::abs(system.curSeRobJoint[0] - third[0]));
    return false;
  })) << cell.controller().log();
  cell.awaitRest();
  EXPECT_GE(cursorLines.size(), 2u);
  EXPECT_LT(nearestToThird, 9);
  EXPECT_TRUE(isAt(first)) << cell.controller().log();
  EXPECT_TRUE(system.getDo(0));

  tapAndConfirm("backButton");
  EXPECT_TRUE(shows("Three points"));
  const auto saved = testing::HasSubstr("END\r\nMOVJ LP[1] VJ=20 ZJ=0\r\n$LP[1]=");
  EXPECT_TRUE(cell.waitFor([&] { return testing::Value(cell.files().read("prog/FIRST.prog"), saved); }));
}

}  // namespace
