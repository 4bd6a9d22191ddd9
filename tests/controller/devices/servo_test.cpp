#include <gmock/gmock.h>

#include <cmath>
#include <numbers>

#include "tests/controller/devices/device_rig.h"

namespace tesmar::test {
namespace {

constexpr double kCount = 2 * std::numbers::pi / 131072;

class Servo : public testing::Test {
 protected:
  Servo() {
    rig_.open().await_ready();
    srv_setup(0, 1, 17, false, 2.5, 100);
  }

  /// One motion cycle of axis 0.
  srv_feedback_t hold(const ServoSetPoint& point, int motion_cycles = 4) {
    srv_cmd_t cmd;
    cmd.fill(point);
    for (int i = 0; i < motion_cycles; ++i) {
      srv_write(0, cmd, false);
      rig_.cycles(ECAT_SRV_INT_NUM);
    }
    return srv_read(0).value();
  }

  /// Returns how many motion cycles it took.
  int enable(double position = 0) {
    int cycles = 0;
    for (; cycles < 10 && !srv_read(0)->enabled; ++cycles) {
      srv_enable(0);
      hold({position}, 1);
    }
    return cycles;
  }

  DeviceRig rig_;
};

TEST_F(Servo, EnablesFollowsFaultsRecoversAndDisables) {
  EXPECT_EQ(hold({1.0}).position, 0) << "not before it is enabled";
  EXPECT_EQ(enable(1.0), 3);
  EXPECT_EQ(srv_get_status_word(0), 0x27);
  const srv_feedback_t moving = hold({1.0, -2.0, 1.0});
  EXPECT_THAT(bus::last_set_point(1), testing::FieldsAre(1, true, 0x1F, 8, 20860, -41721, 400));
  EXPECT_NEAR(moving.position, 1.0, kCount);
  EXPECT_NEAR(moving.velocity, -2.0, kCount);
  EXPECT_DOUBLE_EQ(moving.torque, 1.0);
  EXPECT_DOUBLE_EQ(moving.torque_ratio, 0.4);

  srv_clear_alarm(0);  // Without an error: must not lie in wait for the next one.
  bus::inject_drive_fault(1, 0x2220);
  const srv_feedback_t faulted = hold({2.0});
  EXPECT_EQ(faulted.error_code, 0x2220U);
  EXPECT_FALSE(faulted.enabled);
  EXPECT_EQ(faulted.raw_position, 20860);

  srv_clear_alarm(0);
  EXPECT_EQ(hold({1.0}).error_code, 0U);
  EXPECT_FALSE(srv_read(0)->enabled) << "a reset does not start the motor";
  srv_disable(0);
  EXPECT_EQ(enable(1.0), 3);
  srv_disable(0);
  EXPECT_FALSE(hold({1.0}, 1).enabled);
  EXPECT_EQ(rig_.log.dump(), "");
}

TEST_F(Servo, TheQueueDelaysByTwoCyclesAndTellsOfEitherSideBeingLate) {
  std::vector<int> arrived;
  bus::observe_set_points([&](const bus::SetPoint& point) {
    if (point.node == 1) arrived.push_back(point.position);
  });
  ecat_servo_cmd_t points;
  for (int i = 0; i < 16; ++i) points[i].position = i + 1;

  EXPECT_TRUE(ecat_dev_write_servo(0, points, false));
  EXPECT_TRUE(ecat_dev_write_servo(0, points, false));
  EXPECT_EQ(ecat_dev_read_servo(0)->queue_level, 64);
  EXPECT_TRUE(ecat_dev_write_servo(0, points, false)) << "exactly 16 places are free, which is too few";
  EXPECT_EQ(rig_.log.count(102017), 1);

  rig_.cycles(67);
  std::vector<int> expected(32, 1);
  for (int i = 0; i < 32; ++i) expected.push_back(i % 16 + 1);
  expected.resize(67, 16);
  EXPECT_EQ(arrived, expected);
  EXPECT_EQ(rig_.log.count(102018), 3);
  EXPECT_EQ(srv_read(0)->underflow_count, 3);
  EXPECT_EQ(srv_read(0)->overflow_count, 1);

  srv_write(0, {}, true);
  EXPECT_EQ(ecat_dev_read_servo(0)->queue_level, 48);
}

TEST_F(Servo, AReversedAxisTurnsEverySignAndNoValueWrapsAround) {
  srv_setup(0, 1, 17, true, 2.5, 100);
  enable();
  const srv_feedback_t feedback = hold({-1.0, -2.0, -1.0});
  EXPECT_THAT(bus::last_set_point(1), testing::FieldsAre(1, true, 0x1F, 8, 20860, 41721, 400));
  EXPECT_NEAR(feedback.position, -1.0, kCount);
  EXPECT_DOUBLE_EQ(feedback.torque, -1.0);
  EXPECT_EQ(feedback.raw_position, 20860);

  hold({0, -1e9, -100});
  EXPECT_EQ(bus::last_set_point(1).velocity, INT32_MAX);
  EXPECT_EQ(bus::last_set_point(1).torque, INT16_MAX);
}

TEST_F(Servo, TheSimulatedMotorAddsItsMechanicsToTheCommandedTorque) {
  enable();
  bus::set_mechanics(1, {.friction = 30, .damping = 2, .inertia = 0.01});
  bus::set_external_torque(1, 5);
  EXPECT_DOUBLE_EQ(hold({.velocity = -10, .torque = 0.25}).torque_ratio, (100 - 30 - 20 + 5) / 1000.0);

  srv_cmd_t speeding_up;
  for (int i = 0; i < 16; ++i) speeding_up[i].velocity = 10 + i;  // 1000 rad/s².
  srv_write(0, speeding_up, true);
  rig_.cycles(32 + 6 + 1);
  EXPECT_DOUBLE_EQ(srv_read(0)->torque_ratio, (30 + 2 * 15 + 10 + 5) / 1000.0);
}

TEST_F(Servo, ClearingTheTurnsKeepsThePositionWithinOneAndIsReported) {
  bus::set_drive_position(1, 300'000);
  srv_clear_multi_cycle_value(0);
  rig_.cycles(1000);
  ecat_loop_log_msg();
  EXPECT_EQ(srv_read(0)->raw_position, 37856);
  EXPECT_EQ(rig_.log.text_of(102022), "ECAT servo slot 1 sub device 1 clear encoder multi cycle value succeed");

  srv_clear_multi_cycle_value(0);
  rig_.cycles(999);
  bus::set_drive_position(1, -1);
  rig_.cycles(1);
  ecat_loop_log_msg();
  ecat_loop_log_msg();
  EXPECT_EQ(rig_.log.count(102029), 1);
}

TEST_F(Servo, TheLatchHoldsThePositionAtTheEdge) {
  enable();
  ASSERT_TRUE(srv_set_touch_probe(0, LatchSource::DigitalInput, 2, LatchEdge::Rising));
  hold({0.5});
  EXPECT_EQ(srv_get_touch_probe(0), std::nullopt);
  bus::set_input_bit(6, 10, true);
  hold({0.9});
  EXPECT_NEAR(srv_get_touch_probe(0).value(), 0.5, kCount);

  plc_set_m(300, true);
  ASSERT_TRUE(srv_set_touch_probe(0, LatchSource::Relay, 300, LatchEdge::Falling));
  hold({0.7});
  EXPECT_EQ(srv_get_touch_probe(0), std::nullopt);
  plc_set_m(300, false);
  hold({0.1});
  EXPECT_NEAR(srv_get_touch_probe(0).value(), 0.7, kCount);
  srv_reset_touch_probe(0);
  EXPECT_EQ(srv_get_touch_probe(0), std::nullopt);

  EXPECT_FALSE(srv_set_touch_probe(0, LatchSource::SpecialRelay, 512, LatchEdge::Rising));
  rig_.configure_io("boards: [{comm_type: 2, dic: 32}]");
  EXPECT_FALSE(srv_set_touch_probe(0, LatchSource::DigitalInput, 2, LatchEdge::Rising));
  EXPECT_TRUE(rig_.log.has(104001));
}

TEST_F(Servo, AVirtualAxisEchoesAndKeepsItsPositionAcrossASetUp) {
  srv_setup(0, 0, 17, false, 2.5, 1);
  EXPECT_EQ(srv_get_type(0), ServoType::Virtual);
  EXPECT_EQ(enable(), 1);
  EXPECT_DOUBLE_EQ(hold({0.5}).position, 10430 * kCount);
  hold({300'000.5 * kCount});

  srv_reset_all();
  EXPECT_FALSE(srv_read(0));
  srv_setup(0, 0, 17, false, 2.5, 1);
  srv_clear_multi_cycle_value(0);
  EXPECT_EQ(srv_read(0)->raw_position, 37856);
  EXPECT_FALSE(srv_read(0)->enabled);
  EXPECT_FALSE(srv_set_touch_probe(0, LatchSource::Relay, 0, LatchEdge::Rising));
}

TEST_F(Servo, BadSettingsAreRefusedAndAMissingDriveIsOffline) {
  EXPECT_FALSE(srv_setup(32, 1, 17, false, 1, 1));
  EXPECT_FALSE(srv_setup(1, 32, 17, false, 1, 1));
  EXPECT_FALSE(srv_setup(1, 1, 0, false, 1, 1));
  EXPECT_FALSE(srv_setup(1, 1, 32, false, 1, 1));
  EXPECT_FALSE(srv_setup(1, 1, 17, false, 0, 1));
  EXPECT_FALSE(srv_setup(1, 1, 17, false, NAN, 1));
  EXPECT_FALSE(srv_setup(1, 1, 17, false, 1, -1));
  EXPECT_FALSE(srv_read(1) || srv_write(1, {}, false) || srv_enable(1));

  ASSERT_TRUE(srv_setup(1, 7, 17, false, 1, 1));
  EXPECT_EQ(srv_get_type(1), ServoType::Absent);
  EXPECT_TRUE(srv_write(1, {}, false));
  EXPECT_FALSE(srv_read(1).value().online);
}

TEST(Drives, AFaultFromBeforeTheStartIsResetUnasked) {
  DeviceRig rig;
  bus::inject_drive_fault(2, 0x7581);
  rig.open().await_ready();
  EXPECT_EQ(ecat_dev_read_servo(1)->error_code, 0U);
}

TEST(Drives, OneBrandReportsItsLoadAndOneCountsBehindTheGear) {
  DeviceRig rig({{{.vendor_id = 0x116C7, .product_code = 0x3E0402, .axes = 1},
                  {.vendor_id = 0xAB, .product_code = 0x1030, .axes = 1}}});
  bus::set_parameter(0, {0x2115, 0x34}, 640);
  rig.open().await_ready();
  srv_setup(0, 1, 17, false, 1, 100);
  EXPECT_EQ(srv_read(0)->load_ratio, 640);

  srv_setup(1, 2, 17, false, 1, 100);
  rig.enable_drives(2);
  srv_cmd_t cmd;
  cmd.fill({.position = 100, .velocity = 100});
  srv_write(1, cmd, false);
  rig.cycles(2);
  EXPECT_EQ(bus::drive_position(2), 20860);
  EXPECT_NEAR(srv_read(1)->position, 100, 100 * kCount);
  EXPECT_NEAR(srv_read(1)->velocity, 131072.0 / 80000, 1e-4);
}

TEST(AlarmTexts, AreFoundByBrandAndCode) {
  const std::string_view overcurrent = srv_get_error_msg(ServoType::Zelk, 0x2220).value();
  EXPECT_EQ(srv_get_simple_msg(overcurrent), "连续过流。");
  EXPECT_TRUE(overcurrent.ends_with("\n伺服内部器件损坏，请专业技术人员进行维护。"));
  EXPECT_EQ(srv_get_error_msg(ServoType::Tsino, 0x2250), srv_get_error_msg(ServoType::TsinoRd, 0x2250));
  EXPECT_EQ(srv_get_error_msg(ServoType::Panasonic, 0x11), "\n\n");
  EXPECT_EQ(srv_get_error_msg(ServoType::Hc, 0x0B), "");
  EXPECT_EQ(srv_get_error_msg(ServoType::Zelk, 0x0001), std::nullopt);
  EXPECT_EQ(srv_get_error_msg(ServoType::Zelk, 0x12220), std::nullopt);
  EXPECT_EQ(srv_get_error_msg(ServoType::Tronix, 0x2220), std::nullopt);
  EXPECT_EQ(srv_get_simple_msg(std::string(300, 'x')).size(), 255U);
}

}  // namespace
}  // namespace tesmar::test
