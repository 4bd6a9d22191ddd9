// Tools, user frames and loads, typed in.
#include "rpc/memos.h"
#include "rpc/script_variables.h"
#include "tests/pendant/setup/setup_fixture.h"

namespace {

class Frames : public SetupTest {
 protected:
  rpc_se_tool tool(int index) {
    rpc_se_tool stored;
    EXPECT_TRUE(system.getTool(index, stored));
    return stored;
  }

  std::array<double, 7> load(int index) {
    rpc_se_load stored;
    EXPECT_TRUE(system.getLoad(index, stored));
    return std::bit_cast<std::array<double, 7>>(stored);
  }
};

TEST_F(Frames, AToolIsStoredOnlyOnYesAndItsInputOutlastsAVisitToTheJoggingPage) {
  go("ToolsForm");
  EXPECT_THAT(tapAndAnswer("Edit", {"Ok"}), ElementsAre("Please select a row first"));
  tap("9");
  tap("Edit");
  fill({{"Path On Tool", "on"}, {"X(mm)", "12.5"}, {"Z(mm)", "150"}, {"Ry(deg)", "-30"}});
  cell.open(Tab::Jogging);
  cell.open(Tab::Robot);
  look("tool");
  EXPECT_THAT(tapAndAnswer("Ok", {"No"}), ElementsAre("Confirm to modify TOOL[9]?"));
  EXPECT_EQ(tool(8).pose.z, 0);

  cell.tap().refuse(kRpcSeDataSetGtool);
  EXPECT_EQ(tapAndAnswer("Ok", {"Yes", "Ok"}).last(), "Failed to modify TOOL[9]");
  cell.tap().relayAll();
  tapAndAnswer("Ok", {"Yes"});
  EXPECT_THAT(valuesOf(tool(8).pose), ElementsAre(12.5, 0, 150, 0, -30, 0));
  EXPECT_EQ(tool(8).stationary, 1);
  look("tools");
  EXPECT_EQ(cellText(8, 1), "12.500, 0, 150");

  tap("Edit");
  tap("Reset");
  tapAndAnswer("Ok", {"Yes"});
  EXPECT_THAT(valuesOf(tool(8).pose), testing::Each(0));
  EXPECT_EQ(tool(8).stationary, 0);
}

TEST_F(Frames, ADescriptionIsCutAtAWholeCharacterAndComesBackWhenItIsRefused) {
  go("UserCoordinatesForm", {"2", "Comment"});
  ui::enter(QString(20, u'焊'));
  cell.refresh();
  EXPECT_EQ(cellText(1, 2), QString(15, u'焊'));

  cell.tap().refuse(kRpcMemoGuser.set);
  tap("Comment");
  ui::answer("Ok");
  ui::enter("Fixture");
  EXPECT_THAT(ui::takeMessages(), ElementsAre("Operation failed."));
  look("users");
  EXPECT_EQ(cellText(1, 2), QString(15, u'焊'));
}

TEST_F(Frames, AUserFrameIsMountedOnlyOnAxesThatExist) {
  useScaraWithTurntableAndTrack();
  ASSERT_TRUE(system.setUser(3, {{1, 2, 3}, 103}));
  go("UserCoordinatesForm", {"4", "Edit"});
  EXPECT_EQ(field("Mounting"), "Ground");
  fill({{"Mounting", "External Axis 1"}});
  look("user");
  tapAndAnswer("Ok", {"Yes"});
  rpc_se_user user;
  ASSERT_TRUE(system.getUser(3, user));
  EXPECT_EQ(user.mounting, 101);
  EXPECT_THAT(valuesOf(user.pose), ElementsAre(1, 2, 3, 0, 0, 0));
}

TEST_F(Frames, ACalculatedInertiaIsStoredOnceAndLeavesTheEditorOpen) {
  go("LoadsForm", {"3", "Edit"});
  fill({{"Mass(kg)", "6"}, {"Mass center Z(mm)", "80"}});
  tap("Calc Inertia");
  tap("Cancel");
  tap("Calc Inertia");
  fill({{"X Length(mm)", "100"}, {"Y Length(mm)", "200"}, {"Z Length(mm)", "-300"}});
  look("inertia-cuboid");
  tap("Calculate");
  EXPECT_EQ(pageName(), "LoadForm");
  EXPECT_THAT(load(2), ElementsAre(6, 0, 0, 80, 65000, 50000, 25000));

  fill({{"Mass(kg)", "2"}});
  tap("Calc Inertia");
  fill({{"Shape", "Cylinder"}, {"Radius(mm)", "50"}, {"Height(mm)", "300"}, {"Body Direction", "Y Axis"}});
  look("inertia-cylinder");
  tap("Calculate");
  EXPECT_THAT(load(2), ElementsAre(2, 0, 0, 80, 16250, 2500, 16250));
  look("load");

  fill({{"Mass(kg)", "2.50"}});
  tap("Ok");
  look("loads");
  EXPECT_EQ(cellText(2, 1), "2.5");
}

}  // namespace
