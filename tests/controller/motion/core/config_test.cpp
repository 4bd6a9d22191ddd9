#include <gmock/gmock.h>

#include <filesystem>
#include <limits>
#include <regex>
#include <sstream>

#include "controller/motion/interface/mot_kinematics.h"
#include "tests/controller/motion/core/helpers.h"

namespace tesmar::test {
namespace {

TEST(MotionConfig, SurvivesARestartWithItsZerosCompensationAndOverride) {
  MotionRig rig({.arm = Arm::Scara,
                 .ext_axes = 3,
                 .base_axes = true,
                 .configure =
                     [](mot_cfg& cfg) {
                       cfg.robot.name = "机器人 \"A\": 1";
                       cfg.robot.length[9] = 1.0 / 3;
                       cfg.robot.joints[3].home[7] = 0.7;
                       cfg.robot.col_sup[1].load_ratio_limit = 0.1F;
                       cfg.robot.spring_J3 = {.active = true, .spr_k = 5e4};
                       cfg.ext.sync[1] = 4;
                       cfg.base[2].joint.home[0] = -0.25;
                       cfg.motion.auto_adjust_rot_angle = true;
                       cfg.zones.joint[kFirstExtSlot + 5] = {{true, 3, 4}, 0.5, -0.5};
                       cfg.zones.joint[kFirstBaseSlot + 2].max = 9;
                       cfg.zones.cart[15].min_z = -2;
                     },
                 .enabled = false});
  mot_compensation table{};
  table[5] = {.friction = {0.01, 0.05, 0.1}, .inertia = 2e-5};
  ASSERT_TRUE(mot_save_compensation(table));
  const mot_motor_zero zero = mot_get_motor_zero();
  const std::string saved = rig.files().read("config/motion.yml");
  for (const char* text : {"bz_home: {home1: -0.25,", "base_j_zone_z: {max: 9,",
                           "- {id: 6, max: 0.5, min: -0.5, forbid_di: 3, sync_do: 4, enable: 1}", "sync2: 4"}) {
    EXPECT_NE(saved.find(text), std::string::npos) << text;
  }
  mot_set_vel_scale(0.3);
  rig.run_for(1.1);

  rig.restart();
  const mot_common common = mot_get_common();
  EXPECT_EQ(common.axis_count, 10);
  EXPECT_EQ(common.cfg.robot.name, "机器人 \"A\": 1");
  EXPECT_EQ(common.cfg.robot.length[9], 1.0 / 3);
  EXPECT_TRUE(common.joints[kFirstBaseSlot].is_linear());
  EXPECT_EQ(common.motor_zero, zero);
  EXPECT_EQ(common.compensation[5].friction, table[5].friction);
  EXPECT_EQ(status().vel_scale, 0.3);
  ASSERT_TRUE(mot_save_cfg(common.cfg));
  EXPECT_EQ(rig.files().read("config/motion.yml"), saved);
}

// An empty file, as a restore from a backup without one leaves it, is no calibration, as a missing one is.
TEST(MotionConfig, CalibratedLengthsCountOnlyForTheirOwnRobotType) {
  const std::pair<const char*, double> cases[] = {{nullptr, 0.15},
                                                  {"", 0.15},
                                                  {"\xEF\xBB\xBF", 0.15},
                                                  {"type: 601\nlength: {L1: 0.151}", 0.151},
                                                  {"type: 401\nlength: {L1: 0.4}", 0.15}};
  for (const auto& each : cases) {
    const char* name = each.first ? each.first : "no file";
    SimCell cell({.prepare = [&](const TempCell& files) {
      if (each.first) files.write("config/robot_calib.conf", each.first);
    }});
    EXPECT_EQ(mot_get_cfg().robot.length[0], each.second) << name;
    EXPECT_EQ(mot_get_cfg().robot.length[1], 0.64);
    EXPECT_EQ(cell.log().errors(), "") << name;
    EXPECT_FALSE(cell.files().exists("config/robot_calib.conf.bad")) << name;
    EXPECT_TRUE(switch_drives_on(cell)) << name << "\n" << cell.log().dump();
  }
}

TEST(MotionConfig, RefusesSenselessValuesByName) {
  MotionRig rig({.ext_axes = 1, .base_axes = true});
  const mot_cfg sound = mot_get_cfg();
  EXPECT_FALSE(mot_set_cfg(sound) || mot_set_motor_zero({}) || mot_set_compensation({})) << "the drives have power";
  mot_disable();

  const std::pair<const char*, std::function<void(mot_cfg&)>> cases[] = {
      {"invalid: type", [](mot_cfg& cfg) { cfg.robot.type = 500; }},
      {"invalid: dof", [](mot_cfg& cfg) { cfg.robot.dof = 4; }},
      {"ext_joint dof", [](mot_cfg& cfg) { cfg.ext.dof = 7; }},
      {"robot joint 2 is invalid: acc_time", [](mot_cfg& cfg) { cfg.robot.joints[1].acc_time = 1.1; }},
      {"robot joint 6 is invalid: pos_min", [](mot_cfg& cfg) { cfg.robot.joints[5].pos_min = 7; }},
      {"robot joint 1 is invalid: rate_trq", [](mot_cfg& cfg) { cfg.robot.dynamics[0].rate_trq = 0; }},
      {"external joint 1 is invalid: node_id", [](mot_cfg& cfg) { cfg.ext.joints[0].node_id = 3; }},
      {"base joint 3's vel_max", [](mot_cfg& cfg) { cfg.base[2].joint.vel_max = 0; }},
      {"joint_vel_rot", [](mot_cfg& cfg) { cfg.motion.joint_vel_rot = 0; }},
      {"robot dynamics 3 dyn_joint mc_y", [](mot_cfg& cfg) { cfg.robot.dynamics[2].mc_y = std::nan(""); }},
      {"cart_zone 16 max_x", [](mot_cfg& cfg) { cfg.zones.cart[15].max_x = -std::numeric_limits<double>::infinity(); }},
  };
  for (const auto& [named, spoil] : cases) {
    mot_cfg cfg = sound;
    spoil(cfg);
    rig.log().clear();
    EXPECT_FALSE(mot_set_cfg(cfg)) << named;
    EXPECT_NE(rig.log().errors().find(named), std::string::npos) << named << "\n" << rig.log().dump();
  }
  EXPECT_TRUE(rig.enable() && rig.move_to(with_joint(rig, 0, 0.1)));
}

TEST(MotionConfig, WithoutSoundFilesThereIsNoRobotUntilOneIsSet) {
  mot_cfg_robot arm;
  {
    const SimCell cell;
    arm = mot_get_cfg().robot;
  }
  const auto replaced = [](const char* file, const char* text, const char* by) {
    return [=](const TempCell& files) { files.replace(file, text, by); };
  };
  const auto written = [](const char* file, const char* text) {
    return [=](const TempCell& files) { files.write(file, text); };
  };
  // The file, with a second document after it.
  const auto doubled = [](const char* file) {
    return [=](const TempCell& files) { files.write(file, files.read(file) + "---\n" + files.read(file)); };
  };
  // Something else than a file in its place.
  const auto made = [](const char* file, TempCell::Impostor impostor) {
    return [=](const TempCell& files) { files.put(file, impostor); };
  };
  using enum TempCell::Impostor;
  constexpr auto kMotion = "config/motion.yml";
  constexpr auto kZero = "config/motor_zero.conf";
  constexpr auto kCalib = "config/robot_calib.conf";
  constexpr auto kPosMax = "pos_max: 2.181661565";
  // How each file is damaged, what the message says, and whether the file is kept with the ending .bad.
  const struct {
    std::function<void(const TempCell&)> damage;
    std::string message;
    const char* file;
    bool kept;
  } damages[] = {
      {[](const TempCell& files) { files.remove("config/motion.yml"); }, "", kMotion, false},
      {replaced(kMotion, "dof: 6", "dof: 60"), "invalid: dof", kMotion, true},
      {replaced(kMotion, kPosMax, "pos_max: .nan"), "motion.yml: robot.joints[5].pos_max holds \".nan\"", kMotion,
       true},
      {replaced(kMotion, kPosMax, "pos_max: abc"), "motion.yml: robot.joints[5].pos_max holds \"abc\"", kMotion, true},
      {replaced(kMotion, kPosMax, "pos_max: .inf"), "motion.yml: robot.joints[5].pos_max holds \".inf\"", kMotion,
       true},
      {replaced(kMotion, "pos_min: -2.181661565", "pos_min: abc"), "robot.joints[5].pos_min holds \"abc\"", kMotion,
       true},
      {replaced(kMotion, "acc_time: 0.25", "acc_time: 5"), "robot.joints[4].acc_time holds \"5\", outside 0 to 1",
       kMotion, true},
      {replaced(kMotion, "pos_max: 2.967059728", "pos_max: 2.967059728\n    pos_max: 99"),
       "motion.yml: robot.joints[1].pos_max is written twice (lines 18 and 19); neither is used", kMotion, true},
      {replaced(kMotion, "dof: 6", "dof: [6]"), "motion.yml: robot.dof holds a list where a value belongs", kMotion,
       true},
      {replaced(kMotion, "  joints:\n", "  joints: 7\n  old_joints:\n"),
       "motion.yml: robot.joints holds a value where a list belongs", kMotion, true},
      {written(kMotion, "- robot\n"), "motion.yml is damaged (it holds a list where keys belong)", kMotion, true},
      {doubled(kMotion), "motion.yml is damaged (line 130: a second document begins)", kMotion, true},
      {replaced(kMotion, "node_id: 5", "node_id: 5.0"), "robot.joints[5].node_id holds \"5.0\"", kMotion, true},
      {replaced(kMotion, kPosMax, "pos_max: !!str 2.181661565"),
       "motion.yml: robot.joints[5].pos_max holds a text where a number belongs (!!str \"2.181661565\")", kMotion,
       true},
      {replaced(kMotion, "type: 601", "type: |\n    601"),
       "motion.yml: robot.type holds a text where a number belongs (| \"601\")", kMotion, true},
      {replaced(kMotion, "joint_vel_rot: ", "joint_vel_rot: -"),
       "File ../config/motion.yml is not used: its values do not pass the checks named before", kMotion, true},
      {written(kZero, "J1: [1, "), "motor_zero.conf is damaged", kZero, true},
      {written(kZero, "J5: 0\n---\nJ5: -127.2345\n"), "motor_zero.conf is damaged (line 2: a second document begins)",
       kZero, true},
      {written(kZero, "J5: -127.2345\n---\nJ5: 0\n"), "motor_zero.conf is damaged (line 2: a second document begins)",
       kZero, true},
      {written(kZero, "J5: !!str -127.2345\n"),
       "motor_zero.conf: J5 holds a text where a number belongs (!!str \"-127.2345\")", kZero, true},
      {written(kZero, "J5: -127.2345 deg\n"), "motor_zero.conf: J5 holds \"-127.2345 deg\"", kZero, true},
      {written(kZero, "J5: .nan"), "motor_zero.conf: J5 holds \".nan\"", kZero, true},
      {written(kZero, "J5: abc"), "motor_zero.conf: J5 holds \"abc\"", kZero, true},
      {written(kZero, "---\n# The simulated motors start at 0. With this z"),
       "motor_zero.conf is damaged (it holds no keys)", kZero, true},
      {written(kZero, ""), "motor_zero.conf is damaged (it holds no keys)", kZero, true},
      {written(kCalib, "\n"), "robot_calib.conf is damaged (it holds no keys)", kCalib, true},
      {written(kCalib, "---\n# calibrated on"), "robot_calib.conf is damaged (it holds no keys)", kCalib, true},
      {written(kCalib, "J5: -127.2345\n"), "robot_calib.conf: none of its keys is one that this file holds", kCalib,
       true},
      {written(kZero, "- 1\n- 2\n"), "motor_zero.conf is damaged (it holds a list where keys belong)", kZero, true},
      {written(kZero, "J5: -127.2345\nJ5: 0\n"), "motor_zero.conf: J5 is written twice (lines 1 and 2)", kZero, true},
      {written(kZero, "j5: -127.2345\n"), "motor_zero.conf: j5 is not one of its keys; it is not used", kZero, true},
      {made(kZero, Fifo), "motor_zero.conf cannot be read (it is a FIFO)", kZero, false},
      {written(kCalib, "type: 601\nlength: {L1: 0.15, L2: abc}"), "robot_calib.conf: length.L2 holds \"abc\"", kCalib,
       true},
      {written(kCalib, "\x93\xff[{\x01 type"), "robot_calib.conf is damaged", kCalib, true},
      {written(kCalib, "type: 601\nlength: {L1: 0.15,\n  L2: 0.64 m}"), "robot_calib.conf: length.L2 holds \"0.64 m\"",
       kCalib, true},
      {written(kCalib, "type: 601\nlength: {L1: 0.15}\n\xc3\x28\n"), "robot_calib.conf is damaged (line 3: ", kCalib,
       true},
      {made(kCalib, Directory), "robot_calib.conf cannot be read (it is a directory)", kCalib, false},
      {made(kCalib, LinkToZeros),
       "robot_calib.conf cannot be read (it is a link to /dev/zero, which leads out of the cell)", kCalib, true},
      // Its bytes could not be read, so it is renamed; at the next start it is missing, and what it held is still
      // unknown.
      {made(kZero, Oversized), "motor_zero.conf cannot be read (it holds 4194305 bytes", kZero, true},
      {[](const TempCell& files) { std::filesystem::rename(files.path(kZero), files.path(kZero) + ".bad"); },
       "motor_zero.conf is missing, and its .bad stands beside it", kZero, true},
      {made(kCalib, Oversized), "robot_calib.conf cannot be read (it holds 4194305 bytes", kCalib, true},
      {written("config/robot_calib.conf.bad", "type: 601\n"),
       "robot_calib.conf is missing, and its .bad stands beside it", kCalib, true},
  };
  for (const auto& [damage, message, file, kept] : damages) {
    SimCell cell({.prepare = damage});
    io_write_sys_di(kSysDiAutoMode, true);
    cell.run_for(0.1);
    EXPECT_NE(cell.log().errors().find(message), std::string::npos) << message << "\n" << cell.log().dump();
    EXPECT_FALSE(mot_auto_enable()) << message;
    EXPECT_TRUE(cell.log().has(number_of(MotMsg::NoRobot)));
    EXPECT_EQ(status().state, MOT_STATE_DISABLE);
    EXPECT_EQ(cell.files().exists(std::string(file) + ".bad"), kept) << message;

    mot_cfg cfg = mot_get_cfg();
    cfg.robot = arm;
    ASSERT_TRUE(mot_set_cfg(cfg)) << cell.log().dump();
    EXPECT_TRUE(mot_auto_enable());
    EXPECT_TRUE(cell.run_until([] { return status().state == MOT_STATE_ENABLE; }, 2)) << cell.log().dump();
  }
}

// What a check of the start refuses is the file's fault as much as what its reader refuses: either way the file is
// named as kept once, and a number from it is shown as a number.
TEST(MotionConfig, AValueThatTheStartRefusesNamesItsFileAsKeptOnce) {
  const struct {
    const char* file;
    const char* text;
    const char* by;
    const char* said;
  } kRows[] = {
      // Taken as read, and refused once the drives tell where the motors stand.
      {"config/motor_zero.conf", "J5: -127.23450247038662", "J5: 1e308",
       "Motor zero J5: 1e+308 of motor_zero.conf makes no sense: it puts the joint at "},
      // Refused by its reader, and then by the checks of the settings for the default that stands in.
      {"config/motion.yml", "joint_vel_rot: 0.523598776", "joint_vel_rot: .inf",
       "motion.yml: motion.limit.joint_vel_rot holds \".inf\""},
  };
  for (const auto& [file, text, by, said] : kRows) {
    SCOPED_TRACE(by);
    std::string content;
    SimCell cell({.prepare = [&](const TempCell& files) {
      files.replace(file, text, by);
      content = files.read(file);
    }});
    io_write_sys_di(kSysDiAutoMode, true);
    cell.run_for(0.5);
    const std::string errors = cell.log().errors();
    EXPECT_THAT(errors, testing::HasSubstr(said));
    EXPECT_FALSE(std::regex_search(errors, std::regex("[0-9]{20}"))) << errors;
    int kept = 0;
    std::istringstream lines(errors);
    for (std::string line; std::getline(lines, line);) {
      kept += line.find(std::filesystem::path(file).filename().string()) != std::string::npos &&
              line.find(".bad") != std::string::npos;
    }
    EXPECT_EQ(kept, 1) << errors;
    EXPECT_EQ(cell.files().read(std::string(file) + ".bad"), content);
  }
}

TEST(MotionConfig, AHugeLimitIsTheUsersChoice) {
  SimCell cell({.prepare = [](const TempCell& files) {
    files.replace("config/motion.yml", "pos_max: 2.181661565", "pos_max: 1e308");
  }});
  EXPECT_EQ(mot_get_cfg().robot.joints[4].pos_max, 1e308);
  EXPECT_EQ(cell.log().errors(), "");
  io_write_sys_di(kSysDiAutoMode, true);
  cell.run_for(0.1);
  EXPECT_TRUE(switch_drives_on(cell)) << cell.log().dump();
}

TEST(MotionConfig, APartThatDoesNotDescribeTheRobotIsRefusedAloneAndTheFileIsKept) {
  SimCell cell({.prepare = [](const TempCell& files) {
    files.replace("config/motion.yml", "name: \"Example 6-1400\"", "name: [Example]");
    files.replace("config/motion.yml", "dyn_joint: {mass: 32,", "dyn_joint: {mass: 32, mass: 33,");
  }});
  EXPECT_THAT(cell.log().errors(), testing::HasSubstr("motion.yml: robot.name holds a list where a value belongs"));
  EXPECT_THAT(cell.log().errors(),
              testing::HasSubstr("motion.yml: robot.dynamics[1].dyn_joint.mass is written twice (lines 85 and 85)"));
  EXPECT_THAT(cell.log().errors(), testing::HasSubstr("File ../config/motion.yml is not used whole; it is kept"));
  EXPECT_TRUE(cell.files().exists("config/motion.yml.bad"));
  EXPECT_EQ(mot_get_cfg().robot.dynamics[0].mass, 0);
  io_write_sys_di(kSysDiAutoMode, true);
  cell.run_for(0.1);
  EXPECT_TRUE(switch_drives_on(cell)) << cell.log().dump();
}

TEST(MotorZero, TakesEffectAtOnceAndIsFoundAgainAfterTheTurnsAreLost) {
  constexpr double kTurn = 2 * MATH_Pi;
  constexpr int kCounts = 1 << 23;
  MotionRig rig({.configure = [](mot_cfg& cfg) { cfg.robot.joints[1].inverse = true; }, .enabled = false});
  mot_motor_zero zero = mot_get_motor_zero();
  zero[0] = 40.25 * kTurn;
  ASSERT_TRUE(mot_set_motor_zero(zero));
  bus::set_drive_position(1, 3 * kCounts + kCounts / 8);
  bus::set_drive_position(2, -2 * kCounts + kCounts / 8);
  rig.run_for(0.05);

  EXPECT_NEAR(status().joints.robot[0], (3.125 - 40.25) * kTurn / 121, 1e-9);
  EXPECT_NEAR(mot_get_motor_by_joint({status().joints.robot[0]})[0], 3.125 * kTurn, 1e-9);
  EXPECT_EQ(status().axes[1].enc_turns, -2);
  EXPECT_EQ(status().axes[1].enc_lap, kCounts / 8);
  EXPECT_NEAR(mot_find_motor_zero()[0], 3.25 * kTurn, 1e-9);
  EXPECT_NEAR(mot_find_robot_motor_zero(0, kCounts / 4 * 3).value(), 2.75 * kTurn, 1e-9);
  EXPECT_NEAR(mot_find_robot_motor_zero(1, kCounts / 4).value(), 1.75 * kTurn, 1e-9);
  EXPECT_FALSE(mot_find_base_motor_zero(3, 0));
}

/// The example cell with its motors where they start and J5's zero put so that J5 stands at `j5`, rad.
SimCellOptions with_j5_at(double j5) {
  constexpr double kGear = 81;
  return {.prepare = [=](const TempCell& files) {
    files.write("config/motor_zero.conf", "J5: " + std::to_string(-j5 * kGear) + "\n");
  }};
}

TEST(MotorZero, OneThatPutsAJointWhereNoneCanStandMeansNoRobotUntilItIsMended) {
  SimCell cell({.prepare = [](const TempCell& files) { files.write("config/motor_zero.conf", "J5: 1000\n"); }});
  io_write_sys_di(kSysDiAutoMode, true);
  cell.run_for(0.1);
  EXPECT_EQ(cell.log().text_of(number_of(MotMsg::SenselessMotorZero)),
            "Motor zero J5: 1000 of motor_zero.conf makes no sense: it puts the joint at -12.3457, far outside its "
            "limits -2.1817 to 2.1817");
  EXPECT_FALSE(cell.log().has(number_of(MotMsg::OutsideLimits)));
  EXPECT_FALSE(mot_auto_enable());
  io_write_sys_di(kSysDiAutoMode, false);
  cell.run_for(0.1);
  io_write_sys_di(kSysDiEnablingSwitch, true);
  cell.run_for(0.1);
  EXPECT_EQ(cell.log().count(number_of(MotMsg::NoRobot)), 2) << cell.log().dump();
  EXPECT_EQ(status().state, MOT_STATE_DISABLE);

  // While the drives tell where the motors stand, such a zero is refused when it is set.
  mot_motor_zero zero = mot_get_motor_zero();
  zero[4] = -1000;
  cell.log().clear();
  EXPECT_FALSE(mot_set_motor_zero(zero));
  EXPECT_NE(cell.log().text_of(number_of(MotMsg::SenselessMotorZero)).find("J5: -1000 "), std::string::npos);

  zero[4] = -127.23450247038662;
  ASSERT_TRUE(mot_set_motor_zero(zero)) << cell.log().dump();
  io_write_sys_di(kSysDiEnablingSwitch, false);
  cell.run_for(0.1);
  io_write_sys_di(kSysDiEnablingSwitch, true);
  EXPECT_TRUE(cell.run_until([] { return status().state == MOT_STATE_ENABLE; }, 2)) << cell.log().dump();
}

TEST(MotorZero, AJointOutsideItsLimitsAtStartIsReportedOnceAndMayBeMovedBackInside) {
  SimCell cell(with_j5_at(2.3));
  io_write_sys_di(kSysDiAutoMode, true);
  cell.run_for(0.1);
  const int outside = number_of(MotMsg::OutsideLimits);
  EXPECT_EQ(cell.log().text_of(outside), "Joint J5 stands at 2.3000, outside its limits -2.1817 to 2.1817");
  ASSERT_TRUE(switch_drives_on(cell) && mot_get_ready(mot_wait::Yes)) << cell.log().dump();

  MATH64_Col joints = status().joints.robot;
  joints[4] = 2;
  ASSERT_GT(mot_move_j({.robot = joints}, {.speed = 1}), 0) << cell.log().dump();
  EXPECT_TRUE(cell.run_until([] { return !status().busy; }, 10));
  EXPECT_NEAR(status().joints.robot[4], 2, 1e-4);
  EXPECT_EQ(cell.log().count(outside), 1);
  EXPECT_EQ(cell.log().errors(), "");
}

TEST(MotorZero, OneThatWasNeverSetLeavesTheRobotToBeCommissioned) {
  // J1's zero is 0, and its motor stands some 190 turns away: J1 at 10 rad.
  SimCell cell({.prepare = [](const TempCell& files) {
    files.replace("local/sim.yml", "axes: 1, encoder_bits: 17}", "axes: 1, encoder_bits: 17, positions: [25241516]}");
  }});
  io_write_sys_di(kSysDiAutoMode, true);
  cell.run_for(0.1);
  EXPECT_THAT(cell.log().text_of(number_of(MotMsg::OutsideLimits)), testing::StartsWith("Joint J1 stands at 10.0000,"));
  EXPECT_FALSE(cell.log().has(number_of(MotMsg::SenselessMotorZero)));
  EXPECT_TRUE(switch_drives_on(cell)) << cell.log().dump();
}

}  // namespace
}  // namespace tesmar::test
