// Auto-tuning: the phase and results of a run, and the path that it moves along.
#include <QPushButton>

#include "pendant/apps/tuning/autotune_form.h"
#include "tests/pendant/apps/apps_fixture.h"

namespace {

class Tuning : public AppsTest {
 protected:
  /// Robot > Arm > Autotune, as the operator goes there.
  void openTuning() {
    cell.open("ArmForm");
    tap("Autotune");
    cell.refresh();
  }

  void goBack() {
    ui::tap(cell.page().navigationController()->backButton);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }

  rpc_autotune_cfg stored() {
    rpc_autotune_cfg cfg;
    EXPECT_TRUE(rpc_autotune_get_cfg(system.rpc, cfg));
    return cfg;
  }

  const QStringList commands{"Normal Run", "Stop", "Test Run", "Settings"};
};

TEST_F(Tuning, ARatioIsShownInPerCentAndOnlyZeroAsItIs) {
  const std::pair<double, const char*> rows[] = {
      {0, "0"}, {1, "100.00"}, {0.5, "50.00"}, {0.1234, "12.34"}, {-0.02, "-2.00"}};
  for (const auto& [ratio, shown] : rows) EXPECT_EQ(AutotuneForm::number(ratio), shown) << ratio;
}

TEST_F(Tuning, ARunShowsItsPhaseAndResultsAndKeepsStopWhileTheStatusCannotBeRead) {
  openTuning();
  EXPECT_EQ(table()->rowCount(), 6);
  EXPECT_EQ(cellText(5, 0), "Axis 6");
  EXPECT_EQ(enabledOf(commands), QStringList({"Normal Run", "Test Run", "Settings"}));
  look("autotune");

  rpc_autotune_probe probe{.phase = rpc_autotune_phase_enum::WarmUp, .warm_up_done = 12, .warm_up_total = 60};
  for (std::size_t speed = 0; speed < kRpcTunedSpeeds.size(); ++speed) probe.friction[1][speed] = 0.01 * double(speed);
  probe.inertia[1] = 2.5;
  cell.tap().answer(kRpcAutotuneGetProbe, probe);
  cell.refresh();
  EXPECT_TRUE(ui::texts(page()).contains("Current State:Warming-up(Completion time12s/Total time:60s)"));
  QStringList row;
  for (int column = 0; column < 8; ++column) row.append(cellText(1, column));
  EXPECT_EQ(row, QStringList({"Axis 2", "0", "2.00", "4.00", "6.00", "8.00", "11.00", "250.00"}));
  EXPECT_EQ(enabledOf(commands), QStringList{"Stop"});

  cell.tap().refuse(kRpcAutotuneGetProbe);
  cell.refresh();
  EXPECT_EQ(enabledOf(commands), QStringList{"Stop"});
  EXPECT_EQ(cellText(1, 7), "0");

  probe.phase = rpc_autotune_phase_enum{9};
  cell.tap().answer(kRpcAutotuneGetProbe, probe);
  cell.refresh();
  EXPECT_FALSE(ui::texts(page()).join(' ').contains("Current State"));
}

// The page holds nothing between visits: what it shows of a run is what the controller reports now.
TEST_F(Tuning, EachVisitBuildsThePageAnewAndClosingItDeletesIt) {
  EXPECT_EQ(UIViewController::findViewController("AutotuneForm"), nullptr);
  openTuning();
  const QPointer<UIViewController> first = &cell.page();
  ASSERT_EQ(pageName(), "AutotuneForm");
  cell.tap().answer(kRpcAutotuneGetProbe, rpc_autotune_probe{.phase = rpc_autotune_phase_enum::Friction});
  cell.refresh();
  EXPECT_TRUE(ui::texts(page()).contains("Current State:Friction force tunning"));
  EXPECT_EQ(enabledOf(commands), QStringList{"Stop"});

  goBack();
  EXPECT_TRUE(first.isNull());
  cell.tap().refuse(kRpcAutotuneGetProbe);  // Nothing to hear on the next visit.
  openTuning();
  EXPECT_EQ(pageName(), "AutotuneForm");
  EXPECT_FALSE(ui::texts(page()).join(' ').contains("Current State"));
  EXPECT_EQ(enabledOf(commands), QStringList({"Normal Run", "Test Run", "Settings"}));
}

TEST_F(Tuning, TheSettingsGoBackUnchangedUnlessEditedAndOnlyWithTheRightToEdit) {
  rpc_autotune_cfg planted = stored();
  planted.warm_up_time = 30;
  planted.home[0] = 0.123456789;
  planted.max[3] = 1.0471975511965976;
  ASSERT_TRUE(rpc_autotune_set_cfg(system.rpc, planted));
  openTuning();
  tap("Settings");
  cell.refresh();
  EXPECT_EQ(field("Warm-up Time(s)"), "30");
  look("autotune-settings");
  ui::fill(page(), "Joint2", "45");
  tap("Ok");
  EXPECT_TRUE(cell.waitForLog("Set the autotune config successfully"));
  rpc_autotune_cfg expected = planted;
  expected.home[1] = 45 * kRadiansPerDegree;
  const rpc_autotune_cfg now = stored();
  EXPECT_EQ(now.home[0], planted.home[0]);
  EXPECT_EQ(now.max[3], planted.max[3]);
  EXPECT_NEAR(now.home[1], expected.home[1], 1e-9);

  cell.logIn(Level::Operator);
  tap("Cancel");
  tap("Settings");
  cell.refresh();
  EXPECT_FALSE(enabled("Ok"));
  EXPECT_FALSE(ui::findField(page(), "Warm-up Time(s)")->isEnabled());
}

TEST_F(Tuning, SettingsThatCouldNotBeReadAreNotWrittenOver) {
  openTuning();
  cell.tap().refuse(kRpcAutotuneGetCfg);
  tap("Settings");
  cell.refresh();
  EXPECT_TRUE(cell.waitForLog("Failed to get the autotune config"));
  EXPECT_FALSE(enabled("Ok"));
}

}  // namespace
