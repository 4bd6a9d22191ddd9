#include <limits>

#include "controller/core/system_info.h"
#include "controller/motion/cycle/set_points.h"
#include "tests/controller/motion/core/helpers.h"

namespace tesmar::test {
namespace {

using enum mot_error_code;

struct FaultCase {
  const char* name;
  mot_error_code code;
  std::function<void(bool present)> cause;
  std::function<void(mot_cfg&)> configure{};
  mot_op_mode mode = mot_op_mode::Auto;
  bool stands = true;   ///< The cause outlasts the stop, so recovery has to wait for its end.
  bool on_path = true;  ///< Every motor follows to the end of the stop.
};

std::function<void(bool)> opens(int input) {
  return [input](bool present) { io_write_sys_di(input, !present); };
}

void obstacle(bool present) { bus::set_external_torque(2, present ? 1200 : 0); }

const FaultCase kFaults[] = {
    {"PendantStop", EmergencyStop, opens(kSysDiPendantEstop)},
    {"CabinetStop", EmergencyStop, opens(kSysDiCabinetEstop)},
    {"ExternalStop", EmergencyStop, opens(kSysDiExternalEstop), {}, mot_op_mode::Manual},
    {"AutoStop", AutoStop, opens(kSysDiAutoStop)},
    {"SecondAutoStop", AutoStop, opens(kSysDiAutoStop2), {}, mot_op_mode::Remote},
    {"EnablingSwitch",
     GuardStop,
     [](bool) { io_write_sys_di(kSysDiEnablingSwitch, false); },
     {},
     mot_op_mode::Manual,
     false},
    {"Jam", Collision, [](bool present) { bus::jam_drive(1, present); }, {}, mot_op_mode::Auto, false, false},
    {"SpeedError", Collision, [](bool present) { bus::jam_drive(1, present); },
     [](mot_cfg& cfg) { cfg.motion.err_pos = 0, cfg.motion.err_vel = 10; }, mot_op_mode::Auto, false, false},
    {"TorqueError", Collision, obstacle, [](mot_cfg& cfg) { cfg.motion.err_trq = 100; }, mot_op_mode::Auto, false},
    {"Obstacle", Collision, obstacle, [](mot_cfg& cfg) { cfg.motion.col_sup_path = true; }, mot_op_mode::Auto, false},
    {"TorqueLimit", TorqueLimit, obstacle, [](mot_cfg& cfg) { cfg.robot.col_sup[1].trq_limit = 0.8F; },
     mot_op_mode::Auto, false},
    {"ProgramTorqueLimit",
     TorqueLimit,
     [](bool present) {
       mot_set_motor_trq_limit({0, present ? 0.01F : 0});
     },
     {},
     mot_op_mode::Auto,
     false},
    {"Link", Ethercat, [](bool present) { bus::set_link(!present); }, {}, mot_op_mode::Auto, true, false},
    {"Slave", Ethercat, [](bool present) { bus::set_operational(3, !present); }, {}, mot_op_mode::Auto, true, false},
    {"DriveAlarm",
     Servo,
     [](bool present) { present ? bus::inject_drive_fault(3, 0x7310) : void(mot_servo_recover()); },
     {},
     mot_op_mode::Auto,
     true,
     false},
};

class Faults : public testing::TestWithParam<FaultCase> {};

TEST_P(Faults, StopTheRobotAndLatchUntilTheCauseIsGoneAndRecoveryIsAskedFor) {
  const FaultCase& fault = GetParam();
  MotionRig rig({.configure = fault.configure, .mode = fault.mode});
  const MATH64_Frame3 start = start_long_line(rig);
  ASSERT_EQ(status().state, MOT_STATE_MOVE) << rig.log().dump();

  fault.cause(true);
  ASSERT_TRUE(rig.await_state(MOT_STATE_ERROR, 2)) << rig.log().dump();
  rig.run_for(0.1);
  EXPECT_EQ(status().error_code, fault.code) << rig.log().dump();
  EXPECT_EQ(status().error_seq, 1);
  EXPECT_NE(rig.log().errors(), "");
  EXPECT_FALSE(bus::last_set_point(1).enabled);
  EXPECT_TRUE(io_read_sys_do(kSysDoAlarm) && !io_read_sys_do(kSysDoBrakeReleased) && !io_read_sys_do(kSysDoReady));
  EXPECT_EQ(io_read_sys_do(kSysDoServoSto), fault.code != EmergencyStop);
  if (fault.on_path) {
    EXPECT_LT(distance_from_line(rig.trace(), start), 5e-5);
    EXPECT_LE(rig.trace().peak_acceleration_ratio(), 1.1);
    EXPECT_LT(rig.pose().pos.y, 0.3);
  }

  if (fault.stands) {
    mot_motion_recover();
    rig.run_for(0.2);
    EXPECT_EQ(status().state, MOT_STATE_ERROR);
  }
  fault.cause(false);
  rig.run_for(1);
  EXPECT_EQ(status().state, MOT_STATE_ERROR);
  mot_motion_recover();
  ASSERT_TRUE(rig.await_state(MOT_STATE_DISABLE, 1));
  EXPECT_EQ(status().error_code, None);
  ASSERT_TRUE(rig.enable()) << rig.log().dump();
  EXPECT_TRUE(rig.move_to(with_joint(rig, 5, 0.1))) << rig.log().dump();
}

INSTANTIATE_TEST_SUITE_P(Supervision, Faults, testing::ValuesIn(kFaults),
                         [](const auto& each) { return each.param.name; });

TEST(Supervision, AnEmergencyStopIsShorterThanAnAutoStopWhichManualModeIgnores) {
  const auto overrun = [](int input, mot_op_mode mode) {
    MotionRig rig({.mode = mode});
    start_long_line(rig);
    const double from = rig.pose().pos.y;
    io_write_sys_di(input, false);
    static_cast<void>(rig.finish());
    return rig.pose().pos.y - from;
  };
  EXPECT_LT(overrun(kSysDiCabinetEstop, mot_op_mode::Auto), 0.8 * overrun(kSysDiAutoStop, mot_op_mode::Auto));
  EXPECT_GT(overrun(kSysDiAutoStop, mot_op_mode::Manual), 0.3);
}

TEST(Supervision, WatchesTheLoadRateOfDrivesThatReportIt) {
  constexpr ethercat::Object kLoadRate{0x2115, 0x34};
  const auto change_drive = [](const TempCell& files) {
    files.replace("local/sim.yml", "vendor: 0x99998888, product: 0x00020001", "vendor: 0x116C7, product: 0x003E0402");
  };
  MotionRig rig({.configure = [](mot_cfg& cfg) { cfg.robot.col_sup[0].load_ratio_limit = 90; },
                 .cell = {.prepare = change_drive}});
  bus::set_parameter(0, kLoadRate, 90);
  rig.run_for(3);
  EXPECT_EQ(status().axes[0].load_rate_max, 90);
  EXPECT_EQ(status().state, MOT_STATE_READY);
  bus::set_parameter(0, kLoadRate, 91);
  ASSERT_TRUE(rig.await_state(MOT_STATE_ERROR));
  EXPECT_EQ(status().error_code, LoadLimit);
}

TEST(Supervision, OnePressClearsADriveAlarmAndTheError) {
  MotionRig rig;
  bus::inject_drive_fault(2, 0x2310);
  ASSERT_TRUE(rig.await_state(MOT_STATE_ERROR));
  rig.run_for(0.2);
  EXPECT_EQ(status().axes[1].err_code, 0x2310);
  EXPECT_EQ(rig.log().count(107089), 1);
  EXPECT_TRUE(rig.log().text_of(107089).starts_with("Axis 2's servo error, code 0x2310"));

  EXPECT_TRUE(mot_servo_recover());
  mot_motion_recover();
  EXPECT_TRUE(rig.await_state(MOT_STATE_DISABLE, 3));
}

TEST(Supervision, TheCollisionLevelScalesTheThresholdsOfProgrammedMotion) {
  MotionRig rig({.configure = [](mot_cfg& cfg) { cfg.motion.col_sup_path = true; }});
  obstacle(true);
  mot_set_col_sup_data(true, 200);
  EXPECT_TRUE(rig.move_to(with_joint(rig, 0, 0.2)));
  mot_set_col_sup_data(false, 1);
  EXPECT_TRUE(rig.move_to(with_joint(rig, 0, 0)));
  mot_set_col_sup_data(true, 100);
  EXPECT_FALSE(rig.move_to(with_joint(rig, 0, 0.2)));
  EXPECT_EQ(status().error_code, Collision);
}

TEST(Supervision, TheCollisionInputRecoversByItselfAndCanBeIgnoredToGetFree) {
  MotionRig rig;
  io_write_ext_di(kForcedDi, true);
  mot_set_collision_di(true, kForcedDi);
  start_long_line(rig);
  io_write_ext_di(kForcedDi, false);
  ASSERT_TRUE(rig.await_state(MOT_STATE_ERROR));
  EXPECT_EQ(status().error_code, CollisionInput);

  mot_set_ignore_collision_di(3);
  ASSERT_TRUE(rig.await_state(MOT_STATE_DISABLE, 0.1));
  ASSERT_TRUE(rig.enable());
  EXPECT_TRUE(rig.move_to(with_joint(rig, 0, 0)));
  ASSERT_TRUE(rig.await_state(MOT_STATE_ERROR, 3));
  EXPECT_EQ(status().error_seq, 2);

  io_write_ext_di(kForcedDi, true);
  EXPECT_TRUE(rig.await_state(MOT_STATE_DISABLE, 0.1));
}

TEST(Supervision, AMoveErrorLeavesReadyAndRaisesItsCodeWhenThatIsEnabled) {
  struct Case {
    std::function<mot_move_id(const MotionRig&)> move;
    int message;
    mot_error_code code;
  };
  const auto line = [](MATH64_Vector3 by, mot_move_addin addin = {}) {
    return [=](const MotionRig& rig) {
      return mot_move_l({.frame = moved(rig.pose(), by)}, {}, {.speed = 1, .addin = addin});
    };
  };
  const Case cases[] = {
      {[](const MotionRig& rig) { return mot_move_j(with_joint(rig, 0, 3.1), {.speed = 1}); }, 107127, RobotJointLimit},
      {[](const MotionRig&) { return mot_move_j({.ext = make_col({-7})}, {.speed = 1}); }, 107130, ExtAxisLimit},
      {[](const MotionRig&) {
         return mot_move_j({.base = make_col({0, -1.2, 0})}, {.speed = 1});
       },
       107134, BaseYLimit},
      {[](const MotionRig& rig) { return mot_move_j(with_joint(rig, 0, 1), {.speed = 1, .load = {.mass = 500}}); },
       107141, LackOfTorque},
      {line({2, 0, 0}), 107139, OutOfReach},
      {line({0, 0.1, 0}, {.conveyor = {.mode = mot_cnv_mode::Track}}), 107102, Tracking},
      {line({0, 0.1, 0}, {.weave = {.weave_type = mot_weave_type::Sine, .frequency = 9}}), 107150, Weave},
  };
  for (const bool raising : {false, true}) {
    for (const Case& each : cases) {
      SCOPED_TRACE(each.message);
      MotionRig rig({.ext_axes = 1, .base_axes = true, .configure = [&](mot_cfg& cfg) {
                       cfg.motion.enable_motion_error = raising;
                       cfg.robot.col_sup = {};
                     }});
      ASSERT_GT(each.move(rig), 0);
      ASSERT_TRUE(rig.await_state(raising ? MOT_STATE_ERROR : MOT_STATE_ENABLE)) << rig.log().dump();
      EXPECT_EQ(rig.log().count(each.message), 1) << rig.log().dump();
      EXPECT_EQ(status().error_code, raising ? each.code : None);
      EXPECT_LE(rig.trace().peak_limit_excess(), 1e-5);
      EXPECT_LE(rig.trace().peak_acceleration_ratio(), 1.1);
      if (!raising) {
        EXPECT_TRUE(rig.enable() && rig.move_to(with_joint(rig, 5, 0.1))) << rig.log().dump();
      }
    }
  }
}

TEST(Supervision, SoftLimitsCanBeSwitchedOffOnlyInManualModeWithoutPower) {
  MotionRig rig({.configure = [](mot_cfg& cfg) { cfg.robot.joints[5].pos_max = 0.1; }, .mode = mot_op_mode::Manual});
  EXPECT_FALSE(mot_set_joint_limit(false));
  mot_disable();
  ASSERT_TRUE(mot_set_joint_limit(false));
  EXPECT_FALSE(status().joint_limit_on);
  ASSERT_TRUE(rig.enable());
  EXPECT_TRUE(rig.move_to(with_joint(rig, 5, 0.2)));
}

TEST(LastCheck, KeepsAJumpOrANonFiniteSetPointFromTheDrives) {
  const MotionRig rig({.enabled = false});
  const mot_common& common = rig.common();
  const rob_load_data load;
  const TorqueModel model{load, common.compensation};

  for (const double bad : {0.1, std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity()}) {
    SetPoints set_points;
    AxisValues positions{};
    set_points.reset(common, positions);
    MotorSamples last{};
    for (int step = 0; step < 20; ++step) {
      positions[2] += common.axis(2).vel_max * ECAT_COM_TIME;
      last = set_points.next(common, positions, model);
    }
    ASSERT_FALSE(set_points.refused_axis());

    positions[2] += bad;
    for (int step = 0; step < 20; ++step) {
      const MotorSamples sent = set_points.next(common, positions, model);
      EXPECT_EQ(sent[2].pos, last[2].pos);
      EXPECT_EQ(sent[2].vel, 0);
      EXPECT_TRUE(std::isfinite(sent[2].trq));
    }
    EXPECT_EQ(set_points.refused_axis(), 2);
  }
}

}  // namespace
}  // namespace tesmar::test
