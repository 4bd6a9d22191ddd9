// The model's caches, writers and stores, against the real controller.
#include <gmock/gmock.h>

#include <filesystem>

#include "pendant/kit/vutils.h"
#include "pendant/rpc/system.h"
#include "tests/support/pendant_cell/pendant_cell.h"

namespace {

using testing::DoubleNear;
using testing::ElementsAre;
using testing::Pointwise;

class Model : public testing::Test {
 protected:
  PendantCell cell;
  VSystem& system = cell.system();
};

TEST_F(Model, WhatIsWrittenComesBackAfterTheControllerRestarts) {
  const rpc_se_point point{.robot_values = {1, 2, 3, 4, 5, 6}, .tool_index = 2, .user_index = 3, .is_joint = 1};
  ASSERT_TRUE(system.setGp(999, point));
  ASSERT_TRUE(system.setMemo(VarType::P, 999, "last"));
  ASSERT_TRUE(system.setMemo(VarType::TOOL, 2, "torch"));
  ASSERT_TRUE(system.setTool(2, {.pose = {.z = 150}}));
  ASSERT_TRUE(system.changeIoMemo(IoType::DO, 255, "clamp"));
  ASSERT_TRUE(system.setInterfereMemo(InterfereKind::Cube, 2, "press"));
  ASSERT_TRUE(system.setInterfereMemo(InterfereKind::Axis, 14, "lift"));
  ASSERT_TRUE(system.setRole(RobotRole::Stamping));
  ASSERT_TRUE(system.setPeMaskBit(PeBit::AutoModeAlert, true));
  ASSERT_TRUE(system.setNumberOfRobots(2));
  EXPECT_EQ(system.numberOfRobots(), 1);
  system.homeNames[1].clear();
  system.homeNames[7] = "待机";
  ASSERT_TRUE(system.saveHomeNames());
  system.phyBtnSlots[9] = {PhyBtnSlot::Kind::GlobalBoolean, 1000};
  ASSERT_TRUE(system.savePhyBtnSettings());

  const QStringList homeNames = std::exchange(system.homeNames, {});
  system.gpValues = {};
  system.gpMemos = {};
  system.toolMemos = {};
  system.tools = {};
  system.doMemos = {};
  system.interfereCubeMemos = {};
  system.interfereAxisMemos = {};
  system.phyBtnSlots = {};
  system.setPeMask(0, true);
  cell.restartController();

  EXPECT_EQ(system.gpValues[999].user_index, 3);
  ASSERT_TRUE(system.getMultiGp(995, 16));
  EXPECT_EQ(system.gpValues[999].robot_values, point.robot_values);
  EXPECT_EQ(system.memo(VarType::P, 999), "last");
  EXPECT_EQ(system.toolChoices().texts.mid(0, 4), (QStringList{"T0", "T1", "T2", "T3 torch"}));
  EXPECT_EQ(system.tools[2].pose.z, 150);
  EXPECT_EQ(system.ioMemo(IoType::DO, 255), "clamp");
  EXPECT_EQ(system.interfereCubeMemos[2].view(), "press");
  EXPECT_EQ(system.interfereAxisMemos[14].view(), "lift");
  EXPECT_EQ(system.role(), RobotRole::Stamping);
  EXPECT_TRUE(system.checkPeMaskBit(PeBit::AutoModeAlert));
  EXPECT_EQ(cell.statusText("program"), "<R#1>None");
  EXPECT_EQ(system.homeNames, homeNames);
  EXPECT_EQ(system.phyBtnSlots[9].number, 1000);
}

TEST_F(Model, ARefusedWriteIsReportedAndLeavesTheCache) {
  cell.tap().refuse(kRpcSeDataSetGi);
  cell.tap().refuse(kRpcSysSetInt);
  EXPECT_FALSE(system.setGi(9, 42));
  EXPECT_EQ(system.giValues[9], 0);
  EXPECT_TRUE(cell.waitForLog("Failed to set I[10] with 42"));
  EXPECT_FALSE(system.setSpeedSchema(SpeedSchema::TenPercent));
  EXPECT_EQ(system.speedSchema(), SpeedSchema::Standard);

  // The store says no when it is full.
  cell.tap().answer(kRpcSysSetString, 0);
  cell.tap().answer(kRpcSysSetText, 0);
  EXPECT_FALSE(system.saveCaliData(VSystem::buildToolCalibKey(1, 1), rpc_mot_rob_joint{}));
  EXPECT_FALSE(system.saveHomeNames());
  EXPECT_FALSE(system.savePhyBtnSettings());
}

TEST_F(Model, WhatCannotBeStoredIsRefusedWithoutACall) {
  RpcTap& tap = cell.tap();
  tap.take(kRpcMotGetCfg);
  system.homeNames[0] = "a,b";
  ui::answer("Ok");
  ui::answer("Ok");
  EXPECT_FALSE(system.saveHomeNames() || system.setNumberOfRobots(5) || system.setGb(1000, 1) ||
               system.writeDo(-1, true) || system.getMultiGp(-1, 4) || system.setMemo(VarType{13}, 0, "x") ||
               system.getDi(256) || system.setInterfereMemo(InterfereKind::Axis, 15, "x") ||
               system.saveInterfereAxis(15, {}) || system.saveInterfereCube(-1, {}));
  EXPECT_EQ(ui::takeMessages(),
            (QStringList{"Failed to save axis interfere zone", "Failed to save cubic interfere zone"}));
  EXPECT_EQ(tap.take(kRpcSysSetText).size() + tap.take(kRpcSeDataSetGb).size() + tap.take(kRpcIoWriteDo).size() +
                tap.take(kRpcSeDataGetMultiGp).size() + tap.take(kRpcMemoInterference.set).size() +
                tap.take(kRpcMotGetCfg).size(),
            0U);
}

TEST_F(Model, LongTextsAreCutAtAWholeCharacter) {
  ASSERT_TRUE(system.setMemo(VarType::B, 3, QString(20, u'焊')));
  EXPECT_EQ(system.memo(VarType::B, 3), QString(15, u'焊'));
  EXPECT_TRUE(cell.waitForLog("The string length is up to 47, and the excess is truncated"));
  ASSERT_TRUE(system.setGs(0, "x" + QString(400, u'焊')));
  EXPECT_EQ(system.gsValues[0], "x" + QString(340, u'焊'));
}

// A record holds 255 bytes: a list of names takes as many records as it needs, each holding whole names.
TEST_F(Model, ALongListIsLoggedInRecordsOfWholeNames) {
  QStringList logged;
  const QObject listening;
  QObject::connect(&system, &VSystem::logPrinted, &listening, [&](const rpc_sys_log_info& record) {
    if (const QString text = toQString(record.text); text.startsWith(u"替换")) logged << text;
  });
  const QString first(100, 'a');
  const QString second(255 - 8 - 100 - 2, 'b');  // With the eight bytes of the text, the two fill a record.
  const QString tooLong(300, 'd');
  system.error("替换: %1", {first, second, "c", tooLong, "e"});
  EXPECT_TRUE(cell.waitFor([&] { return logged.size() >= 4; }));
  EXPECT_THAT(logged,
              ElementsAre("替换: " + first + ", " + second, "替换: c", "替换: " + tooLong.left(247), "替换: e"));
}

TEST_F(Model, CalibrationPointsKeepTheirStoredForm) {
  ASSERT_TRUE(system.saveCaliData(VSystem::buildToolCalibKey(64, 6), rpc_mot_rob_joint{10.5, -20, 0, 0, 90, 0}));
  QString stored;
  ASSERT_TRUE(system.getTpuConfig("ToolCalib64_6", stored));
  EXPECT_EQ(stored, "10.50000000,-20.00000000,0.00000000,0.00000000,90.00000000,0.00000000");

  ASSERT_TRUE(system.saveCaliData(VSystem::buildUserCalibKey(3, 1), {.x = 1, .rz = 6}, {7, 8, 9, 10, 11, 12}));
  ASSERT_TRUE(system.setTpuConfig("UserCalib3_2", "1,2,3,4,5,6,7,8,9,10,11"));
  ASSERT_TRUE(system.saveCaliData(VSystem::buildUserCalibTypeKey(3), 2));
  ASSERT_TRUE(
      system.saveCaliData(VSystem::buildExtCalibKey(6, 3), rpc_mot_joint_target{.ext = {4}, .base = {0, 0, 5}}));
  system.userCalibs[2].frames[1].x = 99;
  ASSERT_TRUE(system.connectToRc());

  const UserCalibData& user = system.userCalibs[2];
  EXPECT_EQ(system.toolCalibs[63].joints[5][1], -20);
  EXPECT_THAT((std::array<double, 4>{double(user.method), user.frames[0].rz, user.joints[0][5], user.frames[1].x}),
              ElementsAre(2, 6, 12, 0));
  EXPECT_EQ(system.extCalibs[5].targets[2].base[2], 5);
}

TEST_F(Model, ASaverReplacesOnlyItsOwnPart) {
  system.motionCfg.robot.name = {"stale"};
  ASSERT_TRUE(system.saveInterfereCube(15, {.max_x = 0.5}));
  ASSERT_TRUE(system.loadMotionConfig());
  EXPECT_EQ(system.motionCfg.zone.cart_zone[15].max_x, 0.5);
  EXPECT_NE(system.robotName(), "stale");

  cell.setServo(true);
  ui::answer("Ok");
  EXPECT_FALSE(system.saveMotionCfg({}));
  EXPECT_EQ(ui::takeMessages(), QStringList{"Failed to save motion config"});
  EXPECT_TRUE(system.isModeVirtual());
}

TEST_F(Model, FilesCrossWholeOrNotAtAll) {
  std::string content;
  for (int i = 0; content.size() < 25'000; ++i) content += std::to_string(i) + '\0';
  cell.files().write("root/mnt/udisk/a.bin", content);
  ASSERT_TRUE(system.copyToRc(rpc_sys_folder_enum::Temp, "/b.bin", "/mnt/udisk", "a.bin"));
  EXPECT_EQ(cell.files().read("temp/b.bin"), content);
  ASSERT_TRUE(system.copyFromRc("/mnt/udisk/new/folder", rpc_sys_folder_enum::Temp, "b.bin"));
  EXPECT_EQ(cell.files().read("root/mnt/udisk/new/folder/b.bin"), content);

  cell.files().write("root/mnt/udisk/b.bin", "precious");
  cell.tap().refuse(kRpcSysGetFileSize);
  EXPECT_FALSE(system.copyFromRc("/mnt/udisk", rpc_sys_folder_enum::Temp, "b.bin"));
  cell.tap().relayAll();
  cell.tap().refuse(kRpcSysUploadFile);
  EXPECT_FALSE(system.copyFromRc("/mnt/udisk", rpc_sys_folder_enum::Temp, "b.bin"));
  EXPECT_EQ(cell.files().read("root/mnt/udisk/b.bin"), "precious");
  EXPECT_TRUE(cell.waitForLog("Failed to obtain file from controller(2)"));
  EXPECT_FALSE(system.copyToRc(rpc_sys_folder_enum::Temp, "/mnt/udisk", "missing"));
  EXPECT_FALSE(cell.files().exists("temp/missing"));

  // Sparse, so it takes no room on the disk.
  std::filesystem::resize_file(cell.files().path("root/mnt/udisk/a.bin"), std::uintmax_t{3} << 30);
  EXPECT_FALSE(system.copyToRc(rpc_sys_folder_enum::Temp, "/b.bin", "/mnt/udisk", "a.bin"));
  EXPECT_TRUE(cell.waitForLog("Failed to allocate memory"));
  EXPECT_EQ(cell.files().read("temp/b.bin"), content);
}

TEST_F(Model, ThePlcProgramIsFetchedWithEachConnection) {
  EXPECT_EQ(cell.files().read("bin/plc_prg.lst"), cell.files().read("plc/plc_prg.lst"));
  cell.files().write("plc/plc_prg.lst", "");
  ASSERT_TRUE(system.connectToRc());
  EXPECT_EQ(cell.files().read("bin/plc_prg.lst"), "END\n");
}

TEST_F(Model, AProxyJoinsTheReloadAndTheRefresh) {
  struct Counter : ModelProxy {
    using ModelProxy::ModelProxy;
    void reload() override { ++reloads; }
    bool refresh() override { return ++refreshes; }
    int reloads = 0, refreshes = 0;
  };
  const Counter& counter = system.proxy<Counter>();
  system.connectToRc();
  system.syncData();
  EXPECT_EQ(&system.proxy<Counter>(), &counter);
  EXPECT_EQ(counter.reloads, 2);
  EXPECT_EQ(counter.refreshes, 1);
}

TEST(Conversions, FollowTheKindAndCountOfTheAxes) {
  rpc_mot_motion_info info{.rob_axis_num = 4, .ext_axis_num = 99};
  info.axis_info[2].is_linear = info.axis_info[kFirstExtAxis + 5].is_linear = 1;
  const std::array<double, 6> motion{std::numbers::pi, 0, 0.25, -std::numbers::pi / 2, 1, 1};
  const SeRobJoint shown = VUtils::convertToSeRobJoint(motion, info);
  EXPECT_THAT(shown, Pointwise(DoubleNear(1e-9), {180.0, 0.0, 250.0, -90.0, 0.0, 0.0}));
  EXPECT_THAT(VUtils::convertToRpcRobJoint(shown, info),
              Pointwise(DoubleNear(1e-9), {motion[0], 0.0, 0.25, motion[3], 0.0, 0.0}));
  EXPECT_EQ(VUtils::convertToSeExtJoint(motion, info)[5], 1000);

  const rpc_mot_load load = VUtils::convertToRpcLoad({.mass = 5, .z = 100, .izz = 20'000});
  EXPECT_THAT((std::array{load.mass, load.z, load.izz}), Pointwise(DoubleNear(1e-12), {5.0, 0.1, 0.02}));
  EXPECT_EQ(VUtils::populate(rpc_se_frame{1, 2, 3, 0, 0, 90.5}), "[1, 2, 3, 0, 0, 90.500]");
}

}  // namespace
