// A newcomer's first minutes with the whole pendant, by touches and key records alone.
#include <gmock/gmock.h>

#include "pendant/app/pages.h"
#include "pendant/frame/position_column.h"
#include "pendant/kit/dialogs/dialog.h"
#include "pendant/platform/sim/sim.h"
#include "pendant/program/panels/instruction_menu.h"
#include "tests/support/pendant_cell/pendant_cell.h"

namespace {

using platform::KeyCode;
using testing::DoubleNear;
using testing::Pointwise;

class Journey : public testing::Test {
 protected:
  void tap(const QString& text) { ui::tap(cell.screen(), text); }

  /// The six numbers beside the keys.
  std::vector<double> readOuts() {
    std::vector<double> values;
    for (const UIPosItem* item : cell.screen()->findChildren<UIPosItem*>()) values.push_back(item->value().toDouble());
    return values;
  }

  /// Holds the key until the read-outs have changed by `distance`, and says how each has changed once the robot stands.
  std::vector<double> jog(KeyCode key, double distance) {
    cell.refresh();
    const std::vector<double> start = readOuts();
    std::vector<double> change(start.size());
    const auto measure = [&] {
      std::ranges::transform(readOuts(), start, change.begin(), std::minus());
      return std::ranges::any_of(change, [distance](double value) { return std::abs(value) > distance; });
    };
    cell.press(key);
    EXPECT_TRUE(cell.waitFor(measure));
    cell.release(key);
    cell.awaitRest();
    measure();
    return change;
  }

  /// The categories that the program page's Add menu offers.
  QStringList categories() {
    const QAbstractButton* add = ui::findButton(cell.screen(), "Add");
    if (!add) return {"(no Add)"};
    if (!add->isChecked()) tap("Add");
    QStringList names;
    const QWidget* menu = cell.screen()->findChild<UIInstructionMenu*>()->findChild<QWidget*>("categories");
    for (const QAbstractButton* button : menu->findChildren<QAbstractButton*>()) names << button->text();
    return names;
  }

  bool shows(const QString& status) {
    return cell.waitFor([&] { return cell.statusText() == status; });
  }

  PendantCell cell{registerAllPages};
  VSystem& system = cell.system();
};

TEST_F(Journey, LogInJogGoHomeAndRecoverFromTheEmergencyStop) {
  EXPECT_EQ(cell.statusText(), "Disabled");
  tap("Settings");
  tap("Authority");
  tap("Current Mode");
  ui::answer([](UIDialog& dialog) {
    for (const char* key : {"1", "1", "1", "1", "Ok"}) ui::tap(&dialog, key);
  });
  tap("Programmer");
  ASSERT_TRUE(cell.waitForLog("Programmer is logged in"));

  tap("Jogging");
  tap("More");
  tap("Guard");
  ASSERT_TRUE(shows("Enabled"));
  tap("More");
  tap("50%");

  // One joint alone.
  std::vector<double> change = jog(KeyCode::A5Minus, 20);
  EXPECT_THAT(change, Pointwise(DoubleNear(0.01), {0.0, 0.0, 0.0, 0.0, -std::abs(change[4]), 0.0}));

  cell.tapKey(KeyCode::Coordinates);
  change = jog(KeyCode::A3Minus, 10);
  EXPECT_EQ(cell.statusText("frame"), "Cart Coordinate");
  EXPECT_THAT(std::span(change).first(3),
              testing::ElementsAre(DoubleNear(0, 0.05), DoubleNear(0, 0.05), testing::Lt(-10)));

  // Along the tool's own Z axis, wherever that points.
  ui::fill(cell.screen(), "Coordinate System", "Tool Coordinate");
  const auto [x, y, z, rx, ry, rz] = system.curFrame;
  change = jog(KeyCode::A3Plus, 10);
  const double length = std::hypot(change[0], change[1], change[2]);
  EXPECT_NEAR(change[0] / length, std::cos(rz) * std::sin(ry) * std::cos(rx) + std::sin(rz) * std::sin(rx), 0.01);
  EXPECT_NEAR(change[2] / length, std::cos(ry) * std::cos(rx), 0.01);
  cell.screenshot("journey_jogging");

  ui::fill(cell.screen(), "Coordinate System", "Joint Coordinate");
  tap("100%");
  tap("More");
  ui::answer("Home1");
  tap("Go Home");
  const SeRobJoint home = VUtils::convertToSeRobJoint(system.homePosition(0).rob, system.motionInfo);
  ASSERT_TRUE(cell.waitFor([&] { return testing::Value(readOuts(), Pointwise(DoubleNear(0.005), home)); }));
  cell.awaitRest();

  bool cleared = false;
  ui::answer([&](UIDialog& dialog) {
    EXPECT_EQ(dialog.title(), "System error:1002");
    EXPECT_EQ(cell.statusText(), "Emergency Stop");
    EXPECT_THAT(ui::texts(&dialog), testing::Contains("Info:\r\nsystem is in E_STOP state"));
    EXPECT_TRUE(cell.waitFor([] { return platform::sim::isLedLit(platform::LedLine::Alarm); }));
    ui::screenshot(cell.screen(), "journey_emergency_stop");

    system.toggleEstop();
    EXPECT_TRUE(cell.waitFor([&] { return !system.motionInfo.emergency_stop; }));
    ui::tap(&dialog, "Clear alarm");
    cleared = true;
  });
  system.toggleEstop();  // The mushroom button is wired past the key matrix.
  ASSERT_TRUE(cell.waitFor([&] { return cleared; }));
  EXPECT_TRUE(shows("Disabled"));
}

// A role change takes the old role's pages along: the App tab goes back to the new role's tiles, and the program
// page offers the new role's instructions, whether it is open or comes back.
TEST_F(Journey, ARoleChangeLeavesNoPageOfTheOldRole) {
  cell.logIn(Level::Manufacturer);
  ASSERT_TRUE(system.setRole(RobotRole::ArcWelding));
  cell.open(Tab::Program);
  tap("DEMO");
  tap("Open");
  EXPECT_THAT(categories(), testing::IsSupersetOf({"Arc Welding", "Sensor Tracking"}));
  cell.open(Tab::App);
  for (const char* step : {"Sensor Track", "Sensor", "Calibrate"}) tap(step);
  ASSERT_EQ(cell.page().text(), "Sensor Calibration");

  tap("Settings");
  for (const char* step : {"General", "About", "Robot Role"}) tap(step);
  ui::tap(&cell.page(), "General");
  ASSERT_EQ(system.role(), RobotRole::General);
  cell.open(Tab::App);
  cell.screenshot("role-change-app");
  EXPECT_EQ(cell.page().text(), "Applications");
  EXPECT_THAT(ui::texts(&cell.page()),
              testing::AllOf(testing::Contains("Palletizing"), testing::Not(testing::Contains("Sensor Track"))));
  cell.open(Tab::Program);
  EXPECT_EQ(cell.page().text(), "DEMO");
  EXPECT_THAT(categories(),
              testing::AllOf(testing::Contains("Motion"), testing::Not(testing::Contains("Arc Welding"))));

  // While the page is on show, as when the controller reports another role after a reconnection.
  ASSERT_TRUE(system.setRole(RobotRole::ArcWelding));
  cell.refresh();
  EXPECT_THAT(categories(), testing::Contains("Arc Welding"));
  tap("category");
  cell.screenshot("role-change-add");

  // An application that every role has stays where it was.
  cell.open(Tab::App);
  tap("Palletizing");
  ASSERT_TRUE(system.setRole(RobotRole::General));
  cell.refresh();
  EXPECT_STREQ(cell.page().metaObject()->className(), "PalletForm");
}

}  // namespace
