// The welder pages, the model list and the output curves.
#include <QListWidget>

#include "pendant/rpc/system.h"
#include "pendant/welding/output_feature_form.h"
#include "pendant/welding/welder_forms.h"
#include "tests/pendant/welding/welding_fixture.h"

namespace {

using WelderPages = WeldingTest;

TEST_F(WelderPages, ACommTypeThatThePageDoesNotOfferIsKeptAndTheRowsFollowTheType) {
  setWelder([](rpc_aw_welderdata_t& welder) { welder.comm_type = aw_comm_type::Can; });
  go({"Welder"});
  EXPECT_EQ(field("Comm Type"), "CAN");
  EXPECT_FALSE(shows("Host"));
  EXPECT_TRUE(shows("Timeout(ms)"));
  fill({{"Comm Type", "Ethernet to CAN"}, {"Host", "10.0.0.7"}, {"Welder Name", QString(30, u'焊')}});
  look("welder");
  tap("Ok");
  ASSERT_TRUE(cell.waitForLog("Welderdata saved successfully"));
  rpc_aw_welderdata_t stored = welder();
  EXPECT_EQ(stored.comm_type, aw_comm_type::CanGateway);
  EXPECT_EQ(stored.host.view(), "10.0.0.7");
  EXPECT_EQ(VUtils::charArrayText(stored.name.bytes), QString(15, u'焊'));

  setWelder([](rpc_aw_welderdata_t& welder) { welder.comm_type = aw_comm_type::ModbusTcp; });
  tap("Cancel");
  tap("Welder");
  EXPECT_EQ(field("Comm Type"), "");
  fill({{"Timeout(ms)", "900"}});
  tap("Ok");
  stored = welder();
  EXPECT_EQ(stored.comm_type, aw_comm_type::ModbusTcp) << "Not the selection that the page showed before";
  EXPECT_EQ(stored.timeout, 900);
}

TEST_F(WelderPages, AModelIsCopiedInAndOutWithoutTheWiringOfItsTarget) {
  rpc_aw_welderdata_t model = welder();
  model.name = rpc_aw_text("Slot 6");
  model.pins.do_ign = 17;
  ASSERT_TRUE(rpc_aw_set_welderdata(system.rpc, aw_welder_table::User, 5, model));
  ASSERT_TRUE(proxy.getWelderdataList());

  go({"Welder"});
  ui::answer("Read From User Welder List");
  tap("Welder List");
  look("welder-list");
  EXPECT_THAT(tapAndAnswer("Ok", {"Ok"}), ElementsAre("Please select a row first"));
  ui::tapRow(page()->findChild<QTableWidget*>(), 5);
  EXPECT_THAT(tapAndAnswer("Ok", {"Ok"}), ElementsAre("Welderdata was read successfully"));
  EXPECT_EQ(field("Welder Name"), "Slot 6");
  EXPECT_EQ(welder().pins.do_ign, 101) << "The active welder keeps its wiring";

  fill({{"Welder Name", "Tuned"}, {"Ignite Max Time(ms)", "1500"}});
  ui::answer("Write To User Welder List");
  tap("Welder List");
  ui::tapRow(page()->findChild<QTableWidget*>(), 5);
  cell.tap().refuse(kRpcAwSetWelderdata);
  EXPECT_THAT(tapAndAnswer("Ok", {"Ok"}), ElementsAre("Failed to save Welderdata"));
  cell.tap().relayAll();
  tap("Ok");
  ASSERT_TRUE(cell.waitForLog("User welderdata was written successfully"));
  const rpc_aw_welderdata_t user = welder(aw_welder_table::User, 5);
  EXPECT_EQ(user.name.view(), "Tuned");
  EXPECT_EQ(user.ign_max, 1500);
  EXPECT_EQ(user.pins.do_ign, 17) << "The slot keeps its wiring";
  EXPECT_EQ(proxy.cachedWelderList.user[5], user);
  EXPECT_EQ(pageName(), "ArcWelderListForm") << "Writing stays on the list";
}

TEST_F(WelderPages, TheCurvesAreSavedIntoTheWelderAsItIsAndTheTestsSendTheirValues) {
  go({"Welder", "Output Feature"});
  const auto cellEdit = [&](int row, int column) {
    return page()->findChild<QWidget*>("current")->findChild<QLineEdit*>(QString("%1.%2").arg(row).arg(column));
  };
  EXPECT_EQ(cellEdit(2, 2)->text(), "350");
  look("output-feature");
  ui::answer("No");
  ui::tap(page(), "Clear");
  EXPECT_EQ(cellEdit(2, 2)->text(), "350");
  ui::answer("Yes");
  ui::tap(page(), "Clear");
  EXPECT_EQ(cellEdit(2, 2)->text(), "");
  const std::pair<float, float> rows[] = {{0, 0}, {2, 100}, {5, 250}, {10, 500}};
  for (int row = 0; row < 4; ++row) {
    ui::type(cellEdit(row + 1, 1), QString::number(rows[row].first));
    ui::type(cellEdit(row + 1, 2), QString::number(rows[row].second));
  }
  setWelder([](rpc_aw_welderdata_t& welder) { welder.timeout = 1234; });
  tap("Ok");
  ASSERT_TRUE(cell.waitForLog("Welder output feature saved successfully"));
  const rpc_aw_welderdata_t stored = welder();
  EXPECT_EQ(stored.ao_curr_map[3], (aw_curve_point{10, 500}));
  EXPECT_EQ(stored.ao_curr_map[4], (aw_curve_point{}));
  EXPECT_EQ(stored.timeout, 1234);

  cell.tap();
  ui::fill(page(), "Measure Test", "300");
  tap("measure");
  const auto sent = cell.tap().take(kRpcSysSetDouble);
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].key.view(), "aw_set_curr_directly");
  EXPECT_DOUBLE_EQ(sent[0].value, 6);
}

// After a clear the page draws, sends and saves what its empty editors show, not the curve that they held before.
TEST_F(WelderPages, AClearedCurveIsDrawnSentSavedAndShownAgainAsZeros) {
  const auto widget = [&](const char* kind) { return page()->findChild<QWidget*>(kind); };
  const auto chart = [&](const char* kind) { return widget(kind)->findChild<UIChartView*>()->data(); };
  go({"Welder", "Output Feature"});
  ASSERT_EQ(chart("current")[1], (aw_curve_point{10, 350}));
  ASSERT_EQ(chart("voltage")[1], (aw_curve_point{10, 36}));
  ui::answer("Yes");
  ui::tap(page(), "Clear");
  for (const char* kind : {"current", "voltage"}) EXPECT_EQ(chart(kind), aw_curve{}) << kind;

  cell.tap();
  ui::fill(page(), "Measure Test", "300");
  tap("measure");
  const auto sent = cell.tap().take(kRpcSysSetDouble);
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].value, 0) << "The analogue value of an empty curve";

  tap("Ok");
  ASSERT_TRUE(cell.waitForLog("Welder output feature saved successfully"));
  const rpc_aw_welderdata_t stored = welder();
  EXPECT_EQ(stored.ao_curr_map, aw_curve{});
  EXPECT_EQ(stored.ao_volt_map, aw_curve{});

  tap("Cancel");
  tap("Output Feature");
  EXPECT_EQ(widget("current")->findChild<QLineEdit*>("2.2")->text(), "0");
  EXPECT_EQ(chart("current"), aw_curve{});
}

TEST(ChartView, TicksSayWhereTheyStandAndAnEmptyRangeHasASpan) {
  UIChartView chart;
  aw_curve curve{};
  curve[1] = {10, 537};
  chart.setData(curve);
  EXPECT_EQ(chart.xTickLabels(), (QStringList{"0", "2", "4", "6", "8", "10"}));
  EXPECT_EQ(chart.yTickLabels(), (QStringList{"0", "100", "200", "300", "400", "500", "600"}));

  curve[1] = {40, 9};
  chart.setData(curve);
  EXPECT_EQ(chart.xTickLabels(), (QStringList{"0", "8", "16", "24", "32", "40"}));
  EXPECT_EQ(chart.yTickLabels(), (QStringList{"0", "1.8", "3.6", "5.4", "7.2", "9"}));

  chart.setData({});
  EXPECT_EQ(chart.yTickLabels(), (QStringList{"0", "1", "2", "3", "4", "5"}));
  chart.resize(400, 200);
  chart.grab();  // Paints without dividing by zero.
}

TEST(ChartView, RoundingGoesToTheNextStepOfTheLeadingDigit) {
  EXPECT_EQ(UIChartView::getRoundedValue(537, true), 600);
  EXPECT_EQ(UIChartView::getRoundedValue(-537, false), -600);
  EXPECT_EQ(UIChartView::getRoundedValue(537, false), 400);
  EXPECT_EQ(UIChartView::getRoundedValue(500, true), 500);
  EXPECT_TRUE(UIChartView::isRelatedWithSix(600));
  EXPECT_FALSE(UIChartView::isRelatedWithSix(500));
}

}  // namespace
