// Vision: the camera list, a camera's settings and its trial.
#include "pendant/apps/vision/vision_form.h"
#include "pendant/rpc/motion_kinematics.h"
#include "tests/pendant/apps/apps_fixture.h"

namespace {

class VisionPages : public AppsTest {
 protected:
  VisionPages() {
    rpc_vision_system cameras;
    EXPECT_TRUE(rpc_vision_get_cfg(system.rpc, cameras));
    cameras[0].host = rpc_vision_text("192.168.1");
    cameras[1] = {.id = 2, .commport = 5100, .commtout = 500, .trigiodo = 3};
    cameras[1].host = rpc_vision_text("127.0.0.1");
    EXPECT_TRUE(rpc_vision_set_cfg(system.rpc, cameras));
    system.proxy<VisionProxy>().reload();
  }

  rpc_vision_para stored(int camera) {
    rpc_vision_system cameras;
    EXPECT_TRUE(rpc_vision_get_cfg(system.rpc, cameras));
    return cameras[camera];
  }

  QString reference() {
    for (const QString& text : ui::texts(page())) {
      if (text.startsWith("Z:")) return text;
    }
    return {};
  }

  void openCamera(int row) {
    cell.open("VisionForm");
    ui::tapRow(table(), row);
    tap("Settings");
    cell.refresh();
  }
};

TEST_F(VisionPages, ACameraIsListedOnlyWithAnAddress) {
  cell.open("VisionForm");
  EXPECT_EQ(table()->rowCount(), 8);
  EXPECT_EQ(cellText(0, 1), "");
  EXPECT_EQ(cellText(0, 2), "");
  EXPECT_EQ(cellText(1, 1), "127.0.0.1:5100");
  EXPECT_EQ(cellText(1, 2), Vision::stateName(int(system.proxy<VisionProxy>().visionInfo[1])));
  look("vision");
  EXPECT_EQ(Vision::stateName(-1), "Idle");
  EXPECT_EQ(Vision::stateName(3), "Connected");
  EXPECT_EQ(Vision::stateName(7), "Unknown");
}

TEST_F(VisionPages, ARecordIsCheckedInItsOrder) {
  rpc_vision_para valid{.id = 1, .commport = 0, .commtout = 1, .trigiodo = 1};
  valid.host = rpc_vision_text("10.0.0.9");
  const auto changed = [&](auto change) {
    rpc_vision_para para = valid;
    change(para);
    return VisionSettingsForm::validateConfig(para);
  };
  using Para = rpc_vision_para&;
  EXPECT_EQ(changed([](Para) {}), "");
  EXPECT_EQ(changed([](Para p) { p.id = 9; }), "ID should between 1 and 8");
  EXPECT_EQ(changed([](Para p) { p.host = rpc_vision_text("10.0.0"); }), "Host formatting error");
  EXPECT_EQ(changed([](Para p) { p.commport = -1; }), "Port should bigger than 0");
  EXPECT_EQ(changed([](Para p) { p.commtout = 0; }), "Time out should bigger than 0");
  EXPECT_EQ(changed([](Para p) { p.trigmode = rpc_vision_trigmode_enum{-1}; }), "Trig mode should between 0 and 1");
  EXPECT_EQ(changed([](Para p) { p.trigiodo = 257; }), "Trig DO should between 1 and 256");
  EXPECT_EQ(changed([](Para p) { p.trigmode = rpc_vision_trigmode_enum::Network; }), "Trig command can't be null");
  EXPECT_EQ(changed([](Para p) {
              p.trigmode = rpc_vision_trigmode_enum::Network;
              p.trignetcmd = rpc_vision_text("T1");
              p.trigiodo = 0;
            }),
            "");
  EXPECT_EQ(changed([](Para p) {
              p.trigtype = rpc_vision_trigtype_enum::Periodic;
              p.trigpara = -1;
            }),
            "Trig para should bigger than 0");
  EXPECT_EQ(changed([](Para p) { p.endtype = rpc_vision_endtype_enum{4}; }), "Data end type should between 0 and 3");
}

TEST_F(VisionPages, SettingsAreSavedWithTheOtherCamerasAndRefusedWhileTheDrivesHavePower) {
  cell.open("VisionForm");
  EXPECT_THAT(tapAndAnswer("Settings", {"Ok"}), ElementsAre("Please select a row first"));
  openCamera(1);
  EXPECT_EQ(title(), "Vision [2] Settings");
  tap("Communication");
  fill("Port", "5200");
  tap("Format");
  fill("Split", "semicolon");
  look("vision-format");
  tap("Ok");
  EXPECT_EQ(pageName(), "VisionForm");
  EXPECT_EQ(stored(1).commport, 5200);
  EXPECT_EQ(stored(1).splittype, rpc_vision_splittype_enum::Semicolon);
  EXPECT_EQ(stored(1).trigiodo, 3);

  openCamera(1);
  tap("Communication");
  fill("Host IP", "127.0.0");
  EXPECT_THAT(tapAndAnswer("Ok", {"Ok"}), ElementsAre("Host formatting error"));
  fill("Host IP", "127.0.0.2");
  cell.setServo(true);
  EXPECT_THAT(tapAndAnswer("Ok", {"Ok"}), ElementsAre("Failed to save vision config"));
  EXPECT_EQ(pageName(), "VisionSettingsForm");
  EXPECT_EQ(toQString(stored(1).host), "127.0.0.1");
}

TEST_F(VisionPages, TheTrialAsksToSaveFirstAndMovesOnlyToAFetchedTarget) {
  openCamera(1);
  tap("Debug");
  cell.refresh();
  EXPECT_EQ(field("Target Info"), "N/A");
  EXPECT_EQ(reference(), "Z:0.000,Rx:0.000,Ry:0.000,Rz:0.000");
  look("vision-debug");

  cell.tap().refuse(kRpcMotGetCurJoint2);
  EXPECT_THAT(tapAndAnswer("Teach reference p", {"Ok"}), ElementsAre("Failed to get the current position"));
  EXPECT_EQ(reference(), "Z:0.000,Rx:0.000,Ry:0.000,Rz:0.000");
  cell.tap().relayAll();
  tap("Teach reference p");
  EXPECT_NE(reference(), "Z:0.000,Rx:0.000,Ry:0.000,Rz:0.000");
  cell.tap().take(kRpcVisionOn);
  EXPECT_THAT(tapAndAnswer("Connect", {"No"}), ElementsAre("Modified, save the setting first?"));
  EXPECT_TRUE(cell.tap().take(kRpcVisionOn).empty());
  EXPECT_EQ(stored(1).getz, 0);

  EXPECT_THAT(tapAndAnswer("Reset", {}), ElementsAre());
  EXPECT_TRUE(cell.waitForLog("Vision app is reset"));
  EXPECT_THAT(tapAndAnswer("MoveTo", {"Ok"}), ElementsAre("Target is not available"));
  EXPECT_THAT(tapAndAnswer("Get Target", {"Ok"}), ElementsAre("Failed to get target from the remote server"));

  cell.logIn(Level::Operator);
  cell.refresh();
  EXPECT_FALSE(enabled("Connect") || enabled("Teach reference p") || enabled("Ok"));
}

}  // namespace
