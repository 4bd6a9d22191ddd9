#include <QTableWidget>

#include "pendant/kit/hooks.h"
#include "pendant/rpc/script_variables.h"
#include "rpc/script_variables.h"
#include "tests/pendant/program/program_fixture.h"

namespace {

using testing::IsEmpty;

class Variables : public ProgramFixture {
 protected:
  void open(const QString& row) {
    cell.open(Tab::Variables);
    tap(row);
    cell.refresh();
  }

  QTableWidget& table() { return *cell.page().findChild<QTableWidget*>(); }

  QString cellText(int row, int column) {
    cell.refresh();
    return table().model()->index(row, column).data().toString();
  }
};

TEST_F(Variables, EveryKindIsWrittenAndReadBack) {
  openProgram({});
  const struct {
    const char* page;
    int row;
    const char* typed;
    const char* shown;
  } cases[] = {
      {"Global Integers(I)", 999, "-3", "-3"},
      {"Local Integers(LI)", 127, "99999999999", "2147483647"},
      {"Global Decimals(D)", 70, "0.1250", "0.125"},
      {"Local Decimals(LD)", 0, "abc", "0"},
      {"Global Strings(S)", 7, "焊 a", "焊 a"},
      {"Local Strings(LS)", 127, "b", "b"},
      {"Clocks", 63, "12.5", "12.5"},
  };
  for (const auto& each : cases) {
    open(each.page);
    ui::tapRow(&table(), each.row);
    tap("Edit");
    ui::enter(each.typed);
    tap("Comment");
    ui::enter(each.page);
    EXPECT_EQ(cellText(each.row, 1), QString(each.shown)) << each.page;
    EXPECT_EQ(cellText(each.row, 2), QString(each.page));
  }
  cell.screenshot("program_clocks");

  for (const char* page : {"Local Booleans(LB)", "Global Booleans(B)"}) {
    open(page);
    ui::tapRow(&table(), 2);
    tap("ON");
    EXPECT_EQ(cellText(2, 1), QString("1"));
    EXPECT_TRUE(shows("OFF"));
  }
  EXPECT_TRUE(system.getGb(2));
  cell.screenshot("program_booleans");

  engine.closeProgram();
  open("Local Strings(LS)");
  EXPECT_EQ(cellText(127, 1), QString());
}

// What is no number of the variable's kind gives way to the value before, and nothing is written.
TEST_F(Variables, ATextThatIsNoNumberOfTheKindIsRefusedAndWritesNothing) {
  openProgram({});
  ASSERT_TRUE(system.setGi(4, 8) && system.setLd(4, 2.5));
  RpcTap& wire = cell.tap();
  QStringList said;
  const auto earlier = std::exchange(Kit::hooks().warn, [&](const QString& text) { said << text; });
  const struct {
    const char* page;
    const char* typed;
    const char* shown;
  } cases[] = {
      {"Global Integers(I)", "-", "8"},   {"Global Integers(I)", "", "8"},   {"Global Integers(I)", "1.5.", "8"},
      {"Local Decimals(LD)", "-", "2.5"}, {"Local Decimals(LD)", "", "2.5"}, {"Local Decimals(LD)", "nan", "2.5"},
  };
  for (const auto& each : cases) {
    open(each.page);
    ui::tapRow(&table(), 4);
    said.clear();
    tap("Edit");
    ui::enter(each.typed);
    EXPECT_EQ(said, QStringList{"illegal data format"}) << each.page << " " << each.typed;
    EXPECT_EQ(cellText(4, 1), QString(each.shown)) << each.page << " " << each.typed;
    EXPECT_THAT(wire.take(kRpcSeDataSetGi), IsEmpty()) << each.typed;
    EXPECT_THAT(wire.take(kRpcSeDataSetLd), IsEmpty()) << each.typed;
  }
  Kit::hooks().warn = earlier;
}

// An integer typed with decimals loses them toward zero, as the script's own assignment does.
TEST_F(Variables, AnIntegerTypedWithDecimalsIsCutTowardZero) {
  openProgram({});
  const struct {
    const char* page;
    const char* typed;
    std::int32_t stored;
  } cases[] = {
      {"Global Integers(I)", "-3.9", -3},
      {"Global Integers(I)", "3.9", 3},
      {"Local Integers(LI)", "-0.5", 0},
      {"Local Integers(LI)", "-99999999999.5", INT32_MIN},
  };
  for (const auto& each : cases) {
    const bool local = QString(each.page).startsWith("Local");
    ASSERT_TRUE(local ? system.setLi(2, 7) : system.setGi(2, 7));
    open(each.page);
    ui::tapRow(&table(), 2);
    tap("Edit");
    ui::enter(each.typed);
    EXPECT_EQ(cellText(2, 1), QString::number(each.stored)) << each.page << " " << each.typed;
    rpc_se_block<std::int32_t> stored{};
    ASSERT_TRUE(local ? rpc_se_data_get_multi_li(system.rpc, 2, 1, stored)
                      : rpc_se_data_get_multi_gi(system.rpc, 2, 1, stored));
    EXPECT_EQ(stored[0], each.stored) << each.page << " " << each.typed;
  }
}

TEST_F(Variables, AnEditorLeftOpenWritesNothingOnceTheRightsAreGone) {
  open("Global Integers(I)");
  ui::tapRow(&table(), 4);
  tap("Edit");
  cell.logIn(Level::Operator);
  ui::enter("5");
  EXPECT_TRUE(cell.waitForLog("not in manual mode or is not authorized"));
  EXPECT_EQ(cellText(4, 1), QString("0"));
  EXPECT_FALSE(ui::isEnabled(cell.screen(), "Edit"));
}

TEST_F(Variables, PointsAreTaughtInTheJogFrameAndMovedTo) {
  open("Global Points(P)");
  tapAndConfirm("Teach");
  ui::tapRow(&table(), 1);
  system.jogProxy->setFrame(JogFrame::Cart);
  tapAndConfirm("Teach");
  EXPECT_EQ(cellText(0, 1) + cellText(0, 2), QString("Joint[0.000,0.000,0.000,0.000,90.000,0.000]"));
  EXPECT_THAT((cellText(1, 1) + cellText(1, 2)).toStdString(),
              testing::MatchesRegex("Cart\\[[-0-9.,]+\\] T1 U1 C[0-9]+"));
  cell.screenshot("program_points");
  EXPECT_EQ(ui::clippedTexts(cell.screen()), QStringList());

  ui::tapRow(&table(), 0);
  tap("Edit");
  ui::fill(cell.screen(), "J1(deg)", "4");
  cell.screenshot("program_points_edit");
  tap("Ok");
  cell.setServo(true);
  tap("Goto");
  EXPECT_TRUE(cell.waitFor([this] { return std::abs(system.curSeRobJoint[0] - 4) < 1e-3; }));
}

}  // namespace
