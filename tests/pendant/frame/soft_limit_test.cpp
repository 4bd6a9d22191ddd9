// What the controller says about a jog reaches the operator: its warnings come to the log pane.
#include <gmock/gmock.h>

#include "pendant/frame/output_view.h"
#include "tests/support/pendant_cell/pendant_cell.h"

namespace {

using platform::KeyCode;

TEST(SoftLimit, EachIncrementThatTheLimitStopsIsExplainedInTheLogPane) {
  PendantCell cell;
  VSystem& system = cell.system();
  cell.setServo(true);
  system.jogProxy->setRatio(1);
  SeRobJoint near = system.curSeRobJoint;
  near[0] = 169.5;
  cell.moveTo(near);

  const QString warning = "Jog of J1 stops at its upper soft limit 170.000°";
  system.jogProxy->setJogMode(JogMode::Whole);
  cell.tapKey(KeyCode::A1Plus);
  cell.awaitRest();
  ASSERT_TRUE(cell.waitForLog(warning));
  cell.tapKey(KeyCode::A1Plus);
  cell.awaitRest();
  EXPECT_TRUE(cell.waitForLog(warning + "(2)")) << "the second press is told too";
  EXPECT_NEAR(system.curSeRobJoint[0], 170, 1e-3);
  cell.screenshot("frame_soft_limit");
}

}  // namespace
