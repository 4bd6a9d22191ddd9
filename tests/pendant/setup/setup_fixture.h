// The set-up pages in the real main form, on the real controller, with the manufacturer logged in.
#pragma once

#include <gmock/gmock.h>

#include <QTableWidget>

#include "pendant/rpc/motion_config.h"
#include "pendant/setup/setup_pages.h"
#include "tests/support/pendant_cell/pendant_cell.h"

using testing::Contains;
using testing::DoubleNear;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pointwise;

inline constexpr double kDegree = kRadiansPerDegree;

class SetupTest : public testing::Test {
 protected:
  SetupTest() { cell.logIn(Level::Manufacturer); }

  QWidget* page() { return &cell.page(); }
  QString pageName() { return page()->metaObject()->className(); }
  QTableWidget* table() { return page()->findChild<QTableWidget*>(); }
  QString cellText(int row, int column) { return table()->model()->index(row, column).data().toString(); }
  QString field(const QString& label, int nth = 0) { return ui::fieldText(page(), label, nth); }

  void tap(const QString& text) { ui::tap(page(), text); }

  /// Chooses a row of the Robot menu and taps on from there.
  void go(const QString& menuPage, const QStringList& taps = {}) {
    cell.open(menuPage);
    for (const QString& text : taps) tap(text);
  }

  void fill(std::initializer_list<std::pair<QString, QString>> fields) {
    for (const auto& [label, value] : fields) ui::fill(page(), label, value);
  }

  QStringList tapAndAnswer(const QString& text, const QStringList& answers) {
    return ui::tapAndAnswer(page(), text, answers);
  }
  void look(const QString& name) { cell.look("setup-" + name); }

  /// What the controller has, whatever the pendant's cache says.
  rpc_mot_cfg config() {
    rpc_mot_cfg stored;
    EXPECT_TRUE(rpc_mot_get_cfg(system.rpc, stored));
    return stored;
  }

  rpc_mot_motor_zero motorZeros() {
    rpc_mot_motor_zero zero;
    EXPECT_TRUE(rpc_mot_get_motor_zero(system.rpc, zero));
    return zero;
  }

  void configure(const std::function<void(rpc_mot_cfg&)>& change) {
    ASSERT_TRUE(system.changeMotionConfig(change, {.boxWhenRefused = false})) << cell.controller().log();
    const auto inForce = [this] {
      return system.motionInfo.robot_type == system.motionCfg.robot.type &&
             system.motionInfo.ext_axis_num == system.motionCfg.ext.dof;
    };
    ASSERT_TRUE(cell.waitFor(inForce));
  }

  /// Turns the example arm into a SCARA. Of the two drives that this frees, one gets a turntable and one a track.
  void useScaraWithTurntableAndTrack() {
    configure([](rpc_mot_cfg& config) {
      rpc_mot_cfg_robot& robot = config.robot;
      config.ext.dof = 1;
      config.ext.joint[0] = robot.joint[4];
      config.base[1] = {628.319, -1, 1, 0.5, 0.2, 500, {}, 1, 17, 0, 6};
      robot.dof = 4;
      robot.type = 401;
      robot.length = {0.4, 0.3, 0.2};
      robot.joint[2] = {628.319, -0.2, 0.2, 0.5, 0.2, {}, 500, 17, 0, 3, 1};
    });
  }

  /// Switches the drives on, with the speed limits of the manual mode out of the way: the moves take real time.
  void enableAtFullSpeed() {
    configure([](rpc_mot_cfg& config) {
      config.motion.joint_vel_rot = config.motion.cart_vel_rot = 10;
      config.motion.joint_vel_linear = config.motion.cart_vel_linear = 2;
    });
    system.jogProxy->setRatio(1);
    cell.setServo(true);
  }

  PendantCell cell{registerSetupPages};
  VSystem& system = cell.system();
};

inline std::array<double, 6> valuesOf(const rpc_se_frame& pose) { return std::bit_cast<std::array<double, 6>>(pose); }
