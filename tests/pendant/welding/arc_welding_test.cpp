// The arc welding page and its weld data, weave data, system and I/O pages.
#include <QTest>
#include <QToolButton>

#include "pendant/frame/shortcut_column.h"
#include "pendant/welding/welding_status_form.h"
#include "rpc/system.h"
#include "tests/pendant/welding/welding_fixture.h"

namespace {

using ArcPages = WeldingTest;

TEST_F(ArcPages, TheMainPageShowsTheControllersStatusAndOffersTheIoPageOnlyForAnIoWelder) {
  go();
  ASSERT_TRUE(cell.waitFor([&] { return proxy.cachedInfo.welder_state != aw_welder_state::Unknown; }));
  look("main");
  EXPECT_EQ(field("Welding Enabled"), "OFF");
  EXPECT_EQ(field("Welding Time"), "00:00:00");
  EXPECT_TRUE(offers("Welding I/O"));

  setWelder([](rpc_aw_welderdata_t& welder) { welder.comm_type = aw_comm_type::Can; });
  tap("Welder");
  tap("Cancel");
  EXPECT_FALSE(offers("Welding I/O"));
}

TEST_F(ArcPages, AWeldDataSetIsSavedWholeUnderItsNumberAndNeverAfterAFailedRead) {
  go({"Weld Data"});
  fill({{"Number", "32"},
        {"Welding Current(A)", "180"},
        {"Welding Voltage(V)", "21.5"},
        {"Pre Flow Time(ms)", "150"},
        {"Ignite On the Fly", "on"},
        {"Description", QString(20, u'焊')}});
  look("weld-data");
  tap("Ok");
  EXPECT_TRUE(cell.waitForLog("Welddata[32] saved successfully"));
  rpc_aw_welddata_t stored = welddata(31);
  EXPECT_EQ(stored.weld.A, 180);
  EXPECT_FLOAT_EQ(stored.weld.V, 21.5);
  EXPECT_EQ(stored.time_preflow, 150);
  EXPECT_EQ(stored.ign_otf, 1);
  EXPECT_EQ(VUtils::charArrayText(stored.desc.bytes), QString(15, u'焊')) << "46 bytes, cut at a whole character";

  cell.tap().refuse(kRpcAwGetWelddata);
  fill({{"Number", "31"}});
  EXPECT_EQ(field("Welding Current(A)"), "180") << "The editors keep the set before";
  EXPECT_THAT(tapAndAnswer("Ok", {"Ok"}),
              ElementsAre("Data set 31 could not be read from the controller, so it is not saved"));
  cell.tap().relayAll();
  EXPECT_NE(welddata(30).weld.A, 180);
}

TEST_F(ArcPages, AJobModeWelderShowsJobNumbersAndTheHiddenValuesTravelUnchanged) {
  rpc_aw_welddata_t set = welddata(0);
  set.weld = {7, 0, 222, 23};
  ASSERT_TRUE(rpc_aw_set_welddata(system.rpc, 0, set));
  setWelder([](rpc_aw_welderdata_t& welder) { welder.work_mode = aw_work_mode::Job; });
  go({"Weld Data"});
  EXPECT_FALSE(shows("Welding Current(A)"));
  look("weld-data-jobs");
  fill({{"Welding Job No", "9"}});
  tapAndAnswer("Ok");
  EXPECT_EQ(welddata(0).weld, (aw_arcdata_t{9, 0, 222, 23}));
}

TEST_F(ArcPages, AWeaveIsRefusedBeyondNinetyDegrees) {
  go({"Weave Data"});
  fill({{"Number", "3"}, {"Type", "Circle"}, {"Amplitude(mm)", "2.5"}, {"Azimuth(deg)", "90.5"}});
  look("weave-data");
  EXPECT_THAT(tapAndAnswer("Ok", {"Ok"}),
              ElementsAre("Wrong Azimuth or elevation, the correct value range is [-90,90]"));
  EXPECT_NE(weavedata(2).amp, 2.5f);
  fill({{"Azimuth(deg)", "-90"}, {"Stay Type", "Move"}});
  tap("Ok");
  EXPECT_TRUE(cell.waitForLog("Weavedata[3] saved successfully"));
  const rpc_aw_weavedata_t stored = weavedata(2);
  EXPECT_EQ(stored.type, aw_weave_type::Circle);
  EXPECT_EQ(stored.stay_type, aw_stay_type::Moving);
  EXPECT_EQ(stored.az, -90);
  EXPECT_EQ(stored.amp, 2.5f);
}

TEST_F(ArcPages, TheSystemOptionsCountAnyRestartAsOnAndKeepTheFieldsWithoutEditor) {
  rpc_aw_system_config_t config = systemConfig();
  config.restart_enabled = 2;
  config.check_exting = 2;
  config.scrape_times = 4;
  ASSERT_TRUE(rpc_aw_set_system_config(system.rpc, config));
  go({"Welding System"});
  EXPECT_EQ(field("Restart Function"), "on");
  EXPECT_EQ(field("Arc Extinguishing Check"), "off");
  fill({{"Collision Detect DI", "12"}, {"Restart Distance(mm)", "4.5"}});
  look("system");
  tap("Ok");
  EXPECT_TRUE(cell.waitForLog("Arc welding system config saved successfully"));
  config = systemConfig();
  EXPECT_EQ(config.restart_enabled, 1);
  EXPECT_EQ(config.check_exting, 0);
  EXPECT_EQ(config.collision_di, 12);
  EXPECT_EQ(config.restart_dis, 4.5f);
  EXPECT_EQ(config.scrape_times, 4);
  EXPECT_EQ(proxy.cachedSysCfg, config);
}

TEST_F(ArcPages, ThePinsAreSavedOverTheWelderAsTheControllerHasItAndShowTheStateOfThePinsInForce) {
  go({"Welding I/O"});
  tap("Output");
  EXPECT_TRUE(shows("#") && shows("Welding Signal"));
  EXPECT_EQ(field("4"), "Ignite") << "Row 3 separates the analog from the digital points";
  EXPECT_EQ(ui::findField(page(), "3"), nullptr);
  EXPECT_EQ(field("Ignite", 1), "101");
  system.writeDo(100, true);
  ASSERT_TRUE(cell.waitFor([&] { return field("Ignite", 2) == "1"; }));
  ui::fill(page(), "Ignite", "300", 1);
  setWelder([](rpc_aw_welderdata_t& welder) { welder.name = rpc_aw_text("Renamed"); });
  look("io");
  tap("Ok");
  EXPECT_TRUE(cell.waitForLog("The welderdata saved successfully"));
  const rpc_aw_welderdata_t stored = welder();
  EXPECT_EQ(stored.pins.do_ign, 300);
  EXPECT_EQ(stored.name.view(), "Renamed");
  cell.refresh();
  EXPECT_EQ(field("Ignite", 2), "1") << "Pin 300 is no point: the state shown before stays";

  cell.logIn(Level::Operator);
  cell.refresh();
  EXPECT_FALSE(ui::findField(page(), "Ignite", 1)->isEnabled());
  EXPECT_FALSE(ui::isEnabled(page(), "Ok")) << "A save reopens the welder";
}

TEST_F(ArcPages, TheShortcutsRunATestWhileHeldAndSwitchWelding) {
  // The controller does not tell these back; what the pendant sent shows on the wire.
  const auto sent = [&] {
    QStringList writes;
    for (const auto& request : cell.tap().take(kRpcSysSetInt))
      if (request.name.category == rpc_param_category_enum::ArcWelding)
        writes << QString("%1=%2").arg(QString::fromStdString(std::string(request.name.key.view())),
                                       QString::number(request.value));
    return writes;
  };
  cell.refresh();
  QStringList shown;
  for (const QToolButton* button : cell.screen()->findChild<ShortcutColumn*>()->findChildren<QToolButton*>())
    if (button->isVisible()) shown << button->text().replace('\n', ' ');
  EXPECT_EQ(shown, (QStringList{"Arc Test", "Weld Dis", "Coll Resl", "Wirefeed", "Wirefeed Backward", "Gas Test"}));

  sent();
  QAbstractButton* arcTest = ui::findButton(cell.screen(), "Arc Test");
  QTest::mousePress(arcTest, Qt::LeftButton);
  EXPECT_EQ(sent(), QStringList{"aw_arc_start=1"});
  QTest::mouseRelease(arcTest, Qt::LeftButton);
  EXPECT_EQ(sent(), QStringList{"aw_arc_start=0"});

  ui::tap(cell.screen(), "Weld Dis");
  EXPECT_EQ(sent(), QStringList{"aw_welding_enabled=1"});
  EXPECT_TRUE(cell.waitFor([&] { return ui::findButton(cell.screen(), "Weld Enbl") != nullptr; }));
  cell.screenshot("welding-shortcuts");
}

TEST(WeldingTime, HoursTakeMoreDigitsAboveNinetyNine) {
  EXPECT_EQ(weldingTimeText(3725), "01:02:05");
  EXPECT_EQ(weldingTimeText(360000), "100:00:00");
}

}  // namespace
