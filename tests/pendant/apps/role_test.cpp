// The robot's role, chosen on its list and offered on the App tab.
#include "pendant/apps/role/role_select_form.h"
#include "pendant/kit/pages/table_view_cell.h"
#include "tests/pendant/apps/apps_fixture.h"

namespace {

class Role : public AppsTest {
 protected:
  RoleSelectForm& openRoles() {
    cell.open(Tab::App);
    auto* roles = new RoleSelectForm;
    cell.page().push(roles);
    cell.refresh();
    return *roles;
  }
};

TEST_F(Role, AChosenRoleIsStoredAndReportedEvenWhenItWasAlreadySet) {
  RoleSelectForm& roles = openRoles();
  EXPECT_EQ(roles.items(),
            QStringList({"General", "ArcWelding", "Laser Welding", "Palletizing", "Stamping", "Painting"}));
  EXPECT_EQ(roles.selectedText(), "General");
  look("role");
  cell.tap().take(kRpcSysSetInt);
  tap("Stamping");
  EXPECT_EQ(system.role(), RobotRole::Stamping);
  EXPECT_EQ(roles.selectedText(), "Stamping");
  EXPECT_TRUE(cell.waitForLog("Robot role is changed to Stamping"));
  tap("Stamping");
  EXPECT_EQ(cell.tap().take(kRpcSysSetInt).size(), 2u);

  cell.tap().refuse(kRpcSysSetInt);
  tap("Painting");
  EXPECT_TRUE(cell.waitForLog("Failed to change robot role to Painting"));
  EXPECT_EQ(system.role(), RobotRole::Stamping);
  EXPECT_EQ(roles.selectedText(), "Stamping");
}

TEST_F(Role, ARoleWithoutAnEntryLeavesTheMarkOnGeneral) {
  ASSERT_TRUE(system.setRole(RobotRole::Grinding));
  EXPECT_EQ(openRoles().selectedText(), "General");
}

}  // namespace
