// Record and replay: the slot list and the page of the open slot.
#include <QPushButton>

#include "pendant/apps/replay/replay_form.h"
#include "pendant/rpc/recplay.h"
#include "tests/pendant/apps/apps_fixture.h"

namespace {

class Replay : public AppsTest {
 protected:
  rpc_recplay_memos comments() {
    rpc_recplay_memos stored{};
    EXPECT_TRUE(rpc_recplay_get_all_memo(system.rpc, stored));
    return stored;
  }
};

TEST_F(Replay, ACommentIsCutToItsFieldAndNeedsTheRightToEdit) {
  cell.open("ReplayForm");
  ui::tapRow(table(), 2);
  tap("Comment");
  ui::enter(QString(60, 'a'));
  cell.refresh();
  EXPECT_EQ(comments()[2].view(), std::string(47, 'a'));
  EXPECT_EQ(cellText(2, 1), QString(47, 'a'));

  ui::tapRow(table(), 3);
  tap("Comment");
  ui::enter(QString(30, u'焊'));
  cell.refresh();
  EXPECT_EQ(cellText(3, 1), QString(15, u'焊'));

  cell.tap().refuse(kRpcRecPlaySetMemo);
  tap("Comment");
  ui::answer("Ok");
  ui::enter("Pick");
  EXPECT_THAT(ui::takeMessages(), ElementsAre("Operation failed"));
  cell.refresh();
  EXPECT_EQ(cellText(3, 1), QString(15, u'焊'));
  cell.tap().relayAll();
  look("replay");

  cell.logIn(Level::Operator);
  cell.refresh();
  EXPECT_EQ(enabledOf({"Import", "Export", "Comment", "Open"}), QStringList{"Open"});
}

TEST_F(Replay, AnOpenSlotBringsItsPageWhichClosesOnlyOutsideRemoteMode) {
  cell.open("ReplayForm");
  ui::tapRow(table(), 6);
  tap("Open");
  cell.refresh();
  ASSERT_EQ(pageName(), "ReplayRecordForm");
  EXPECT_EQ(title(), "Record File 7");
  EXPECT_EQ(field("State"), "Idle");
  EXPECT_EQ(field("Play Progress"), "0.00%");
  EXPECT_EQ(enabledOf({"Start Record", "Stop Record", "Play", "Stop", "Save", "Close"}),
            QStringList({"Start Record", "Play", "Close"}));
  look("record");

  cell.logIn(Level::Operator);
  cell.refresh();
  EXPECT_EQ(enabledOf({"Start Record", "Stop Record", "Play", "Stop", "Save", "Close"}),
            QStringList({"Play", "Close"}));

  cell.setMode(OperationMode::Remote);
  EXPECT_THAT(tapAndAnswer("Close", {"Ok"}), ElementsAre("Closing the record file in remote mode is not allowed"));
  ui::answer("Ok");
  ui::tap(cell.page().navigationController()->backButton);
  EXPECT_THAT(ui::takeMessages(), ElementsAre("Closing the record file in remote mode is not allowed"));
  cell.refresh();
  EXPECT_EQ(pageName(), "ReplayRecordForm");

  cell.setMode(OperationMode::Manual);
  EXPECT_THAT(tapAndAnswer("Close", {"No"}), ElementsAre("Confirm to close the record file?"));
  cell.refresh();
  EXPECT_EQ(pageName(), "ReplayRecordForm");
  tapAndAnswer("Close", {"Yes"});
  cell.refresh();
  EXPECT_EQ(pageName(), "ReplayForm");
  rpc_recplay_info info;
  ASSERT_TRUE(rpc_recplay_get_info(system.rpc, info));
  EXPECT_EQ(info.slot, 0);

  cell.setMode(OperationMode::Remote);
  ui::tap(cell.page().navigationController()->backButton);
  cell.refresh();
  EXPECT_EQ(pageName(), "ApplicationsForm");
}

TEST_F(Replay, AMotionIsRecordedAndSavedFromTheRecordPage) {
  cell.open("ReplayForm");
  ui::tapRow(table(), 1);
  tap("Open");
  cell.refresh();
  ASSERT_EQ(pageName(), "ReplayRecordForm");
  cell.setServo(true);
  tap("Start Record");
  cell.refresh();
  EXPECT_EQ(field("State"), "Recording");
  EXPECT_EQ(title(), "Record File 2*");
  EXPECT_EQ(enabledOf({"Start Record", "Stop Record", "Play", "Stop", "Save", "Close"}),
            QStringList({"Stop Record", "Save", "Close"}));
  cell.moveTo({5, 0, 0, 0, 90, 0});
  tap("Stop Record");
  cell.refresh();
  EXPECT_EQ(field("State"), "Idle");
  EXPECT_GT(field("Total Steps").toInt(), 0);
  tap("Save");
  cell.refresh();
  EXPECT_EQ(title(), "Record File 2");
  EXPECT_TRUE(cell.files().exists("prog/2.rec"));

  cell.moveTo({0, 0, 0, 0, 90, 0});
  tap("Play");
  ASSERT_TRUE(cell.waitFor([this] { return field("State") == "Playing"; })) << cell.controller().log();
  EXPECT_EQ(enabledOf({"Start Record", "Stop Record", "Play", "Stop", "Save", "Close"}),
            QStringList({"Stop", "Close"}));
  ASSERT_TRUE(cell.waitFor([this] { return field("State") == "Idle"; }));
  EXPECT_EQ(field("Play Progress"), "100.00%");
}

TEST_F(Replay, AStateOutsideTheListIsUnknown) {
  EXPECT_EQ(ReplayRecordForm::stateName(rpc_recplay_state_enum{7}), "Unknown");
  EXPECT_EQ(ReplayRecordForm::stateName(rpc_recplay_state_enum::Approaching), "Start to play");
}

TEST_F(Replay, ARecordIsImportedUnderItsSlotsNameAndASlotWithoutOneIsNotExported) {
  const std::string recorded = std::string("Pick up the housing").append(29, '\0') + "recorded";
  cell.files().write("root/mnt/udisk/cycle.rec", recorded);
  cell.files().write("root/mnt/udisk/out/6.rec", "precious");
  cell.open("ReplayForm");
  // Picks a row, taps the command, and goes through the file dialog with these taps.
  const auto copy = [this](int row, const QString& command, const QStringList& steps) {
    ui::tapRow(table(), row);
    ui::answer([steps](UIDialog& dialog) {
      for (const QString& step : steps) ui::tap(&dialog, step);
    });
    tap(command);
  };
  copy(4, "Import", {"cycle.rec", "Ok"});
  EXPECT_EQ(cell.files().read("prog/5.rec"), recorded);
  EXPECT_TRUE(cell.waitForLog("Record file 5 is successfully imported"));
  cell.refresh();
  EXPECT_EQ(cellText(4, 1), "Pick up the housing") << "its comment came with it";
  look("replay_imported");

  copy(5, "Export", {"out", "Ok"});
  EXPECT_EQ(cell.files().read("root/mnt/udisk/out/6.rec"), "precious");
  EXPECT_TRUE(cell.waitForLog("Failed to export the record file 6"));

  copy(4, "Export", {"out", "Ok"});
  EXPECT_EQ(cell.files().read("root/mnt/udisk/out/5.rec"), recorded);
  EXPECT_TRUE(cell.waitForLog("Record file 5 is successfully exported into /mnt/udisk/out"));
}

}  // namespace
