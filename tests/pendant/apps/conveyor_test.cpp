// Conveyor tracking: a conveyor's record, state and calibrations.
#include <QAbstractScrollArea>
#include <QScrollBar>
#include <cmath>

#include "pendant/apps/conveyor/conveyor_form.h"
#include "pendant/apps/vision/vision_proxy.h"
#include "pendant/rpc/motion_kinematics.h"
#include "tests/pendant/apps/apps_fixture.h"

namespace {

class Conveyor : public AppsTest {
 protected:
  rpc_cnvtrack_cfg stored(int conveyor) {
    rpc_cnvtrack_cfg cfg;
    EXPECT_TRUE(rpc_cnvtrack_get_cfg(system.rpc, conveyor, cfg));
    return cfg;
  }

  void openConveyor(int number) {
    cell.open("ConveyorForm");
    tap(QString("Conveyor%1").arg(number));
    cell.refresh();
  }

  /// Makes the controller report this encoder count from now on.
  void plantEncoder(std::int64_t count) {
    cell.tap().answer(kRpcCnvTrackGetInfo, {.active = 1, .encoder = count});
    cell.refresh();
  }

  QString encoderShown(int nth) { return ui::texts(page()).filter(QRegularExpression("^(NAN|-?\\d+)$")).value(nth); }
};

TEST_F(Conveyor, OnlyAnActiveConveyorIsCheckedAndItsLimitsAreInclusive) {
  rpc_cnvtrack_cfg valid{.is_active = 1, .user_id = 1};
  const auto changed = [&](auto change) {
    rpc_cnvtrack_cfg cfg = valid;
    change(cfg);
    return ConveyorSettingsForm::validateConfig(cfg);
  };
  using Cfg = rpc_cnvtrack_cfg&;
  EXPECT_EQ(changed([](Cfg) {}), "");
  EXPECT_EQ(changed([](Cfg c) { c = {.is_active = 0, .user_id = 99, .object_length = -1}; }), "");
  EXPECT_EQ(changed([](Cfg c) { c.cnv_len_per_pulse = -1e-6; }), "cnv len per pulse should bigger than 0");
  EXPECT_EQ(changed([](Cfg c) { c.cnv_track_end_pos = -0.1; }), "cnv track end pos should bigger than 0");
  EXPECT_EQ(changed([](Cfg c) { c.cnv_time_offset = 1.0; }), "");
  EXPECT_EQ(changed([](Cfg c) { c.cnv_time_offset = 1.001; }), "cnv time offset should between -1000 and 1000");
  EXPECT_EQ(changed([](Cfg c) { c.user_id = 0; }), "user id should between 1 and 16");
  EXPECT_EQ(changed([](Cfg c) { c.user_id = 17; }), "user id should between 1 and 16");
  EXPECT_EQ(changed([](Cfg c) { c.calib_tool_id = 17; }), "calibration tool id should between 0 and 16");
  EXPECT_EQ(changed([](Cfg c) { c.trigger_di = 65; }), "trigger di should between 0 and 64");
  EXPECT_EQ(changed([](Cfg c) { c.object_num = 65; }), "object num should between 0 and 64");
  EXPECT_EQ(changed([](Cfg c) { c.object_length = 10; }), "");
  EXPECT_EQ(changed([](Cfg c) { c.object_length = 10.001; }), "object length should between 0 and 10000");
}

TEST_F(Conveyor, ARecordIsSavedFromItsTabsAndKeepsAnEncoderPortThatIsNotOffered) {
  rpc_cnvtrack_cfg planted = stored(1);
  planted.cnv_encoder_index = 6;
  ASSERT_TRUE(rpc_cnvtrack_set_cfg(system.rpc, 1, planted));
  cell.open("ConveyorForm");
  look("conveyors");
  openConveyor(2);
  EXPECT_EQ(title(), "Conveyor [2] Settings");
  EXPECT_FALSE(enabled("Ok"));
  EXPECT_TRUE(enabled("Reset"));
  look("conveyor-info");
  openTab("Base");
  cell.refresh();
  EXPECT_TRUE(enabled("Ok"));
  fill("Status", "On");
  fill("Conveyor User Id", "U3");
  fill("Start dis(mm)", "120");
  fill("Time offs(ms)", "-20");
  fill("Dic", "Backward");
  look("conveyor-base");
  tap("Ok");
  const rpc_cnvtrack_cfg now = stored(1);
  EXPECT_EQ(now.is_active, 1);
  EXPECT_EQ(now.cnv_is_backward, 1);
  EXPECT_EQ(now.user_id, 3);
  EXPECT_DOUBLE_EQ(now.cnv_track_start_pos, 0.12);
  EXPECT_DOUBLE_EQ(now.cnv_time_offset, -0.02);
  EXPECT_EQ(now.cnv_encoder_index, 6);

  fill("Conveyor User Id", "U0");
  EXPECT_THAT(tapAndAnswer("Ok", {"Ok"}), ElementsAre("user id should between 1 and 16"));
  EXPECT_EQ(stored(1).user_id, 3);

  cell.setServo(true);
  EXPECT_FALSE(enabled("Ok"));
  EXPECT_FALSE(enabled("Reset"));
  openTab("Vis calib");
  EXPECT_THAT(tapAndAnswer("Calculate", {"Ok"}), ElementsAre("Please record first"));
  look("conveyor-vis");
}

// The calibrations show their results with three decimals, the pulse length in micrometres and the camera's frame in
// millimetres and degrees, as the example's first conveyor has them; the settings show what their numbers need.
TEST_F(Conveyor, TheCalibratedNumbersShowThreeDecimals) {
  openConveyor(1);
  const struct {
    const char* tab;
    const char* label;
    const char* shown;
  } fields[] = {
      {"Base", "CV Speed(pulse/s)", "8000"},
      {"Base", "Start dis(mm)", "100"},
      {"Pulse calib", "Len per pulse(um/pulse)", "10.000"},
      {"Vis calib", "X(mm)", "750.000"},
      {"Vis calib", "Y(mm)", "-400.000"},
      {"Vis calib", "Z(mm)", "550.000"},
      {"Vis calib", "Rx(deg)", "0.000"},
      {"Vis calib", "Rz(deg)", "90.000"},
      {"Vis calib", "Conveyor offs pulse", "0"},
  };
  for (const auto& each : fields) {
    openTab(each.tab);
    EXPECT_EQ(field(each.label), each.shown) << each.label;
  }
  look("conveyor-vis-example");

  // What is shown is read back as it stands.
  fill("Y(mm)", "-400.125");
  tap("Ok");
  EXPECT_DOUBLE_EQ(stored(0).vision_y, -0.400125);
  EXPECT_DOUBLE_EQ(stored(0).cnv_len_per_pulse, 0.00001);
}

TEST_F(Conveyor, ARecordThatCouldNotBeReadIsNotWrittenOver) {
  cell.tap().refuse(kRpcCnvTrackGetCfg);
  openConveyor(3);
  openTab("Base");
  EXPECT_FALSE(enabled("Ok"));
  cell.tap().relayAll();
  openConveyor(3);
  openTab("Base");
  EXPECT_TRUE(enabled("Ok"));

  cell.logIn(Level::Operator);
  openTab("Pulse calib");
  EXPECT_FALSE(enabled("Record") || enabled("Calculate") || enabled("Reset"));
}

TEST_F(Conveyor, ARecordThatCannotBeReadAfterAConnectionIsReportedWithItsNumber) {
  system.proxy<VisionProxy>();
  cell.tap().refuseIf(kRpcCnvTrackGetCfg, [](const rpc_word& conveyor) { return conveyor.value == 2; });
  cell.tap().refuse(kRpcVisionGetCfg);
  ASSERT_TRUE(system.connectToRc());
  EXPECT_TRUE(cell.waitForLog("Failed to load cnvtrack3 config"));
  EXPECT_TRUE(cell.waitForLog("Failed to load vision config"));
}

TEST_F(Conveyor, APulseLengthIsTheTravelOverTheCountsAndRecordsBelongToTheirConveyor) {
  openConveyor(1);
  openTab("Pulse calib");
  cell.refresh();
  EXPECT_THAT(tapAndAnswer("Jump", {"Ok"}), ElementsAre("Please record first"));
  EXPECT_THAT(tapAndAnswer("Calculate", {"Ok"}), ElementsAre("Please record first"));

  const rpc_mot_rob_joint first = system.curRobJoint;
  plantEncoder(1000);
  ui::answer("No");
  ui::tap(ui::findButton(page(), "Record"));
  EXPECT_TRUE(ui::takeMessages().join(' ').contains("different from the current tool"));
  EXPECT_EQ(encoderShown(0), "1000");

  cell.setServo(true);
  cell.moveTo({10, 10, 0, 0, 80, 0});
  plantEncoder(-3000);
  const QList<QPushButton*> records = [&] {
    QList<QPushButton*> found;
    for (QPushButton* button : page()->findChildren<QPushButton*>()) {
      if (button->text() == "Record" && button->isVisible()) found.append(button);
    }
    return found;
  }();
  ASSERT_EQ(records.size(), 2);
  ui::answer("No");
  ui::tap(records[1]);
  ui::takeMessages();
  tap("Calculate");
  rpc_mot_frame a, b;
  ASSERT_TRUE(rpc_mot_get_target_by_joint(system.rpc, first, {}, {}, a));
  ASSERT_TRUE(rpc_mot_get_target_by_joint(system.rpc, system.curRobJoint, {}, {}, b));
  const double travel = std::hypot(b.x - a.x, b.y - a.y, b.z - a.z);
  EXPECT_NEAR(field("Len per pulse(um/pulse)").toDouble(), travel / 4000 * 1e6, 0.001);
  look("conveyor-pulse");

  plantEncoder(1000);
  ui::answer("No");
  ui::tap(records[1]);
  ui::takeMessages();
  ui::answer([&](UIDialog& box) {
    ui::screenshot(cell.screen(), "apps-conveyor-pulse-same");
    ui::tap(&box, "Ok");
  });
  tap("Calculate");
  EXPECT_THAT(ui::takeMessages(), ElementsAre("Can't be same"));

  cell.tap().relayAll();
  openConveyor(2);
  openTab("Pulse calib");
  EXPECT_EQ(encoderShown(0), "NAN");  // Nothing recorded for this conveyor yet.
  openConveyor(1);
  openTab("Pulse calib");
  EXPECT_EQ(encoderShown(0), "1000");
}

/// The calibration tabs as an operator of each language sees them.
class ConveyorCalibrationIn : public testing::WithParamInterface<const char*>, protected Translation, public Conveyor {
 protected:
  ConveyorCalibrationIn() : Translation(GetParam()) {}

  static QString text(const char* source) { return QCoreApplication::translate("ConveyorSettingsForm", source); }

  /// Whether the whole widget shows where it stands, with every scroll area around it scrolled to its start.
  static bool inSightUnscrolled(const QWidget* widget) {
    if (!widget) return false;
    for (const QWidget* outer = widget->parentWidget(); outer; outer = outer->parentWidget()) {
      const auto* scroller = qobject_cast<const QAbstractScrollArea*>(outer);
      if (!scroller || !scroller->viewport()->isAncestorOf(widget)) continue;
      const QRect shown(widget->mapTo(scroller->viewport(), QPoint()), widget->size());
      if (scroller->verticalScrollBar()->value() != 0 || !scroller->viewport()->rect().contains(shown)) return false;
    }
    return widget->isVisible();
  }
};

// Each tab leaves its steps a column that reads like a paragraph, not a word or two a line, and shows every field of
// the vision calibration at once. A count not yet recorded says so as the calibration's own word, in either language.
TEST_P(ConveyorCalibrationIn, ShowItsStepsBesideEveryFieldWithoutScrolling) {
  const QString locale = GetParam();
  cell.open("ConveyorForm");
  tap(QCoreApplication::translate("ConveyorForm", "Conveyor%1").arg(4));
  cell.refresh();
  for (const char* tab : {"Pulse calib", "Vis calib"}) {
    openTab(text(tab));
    look(QString("%1-conveyor-%2").arg(locale, QString(tab).section(' ', 0, 0).toLower()));
    const QWidget* steps = nullptr;
    for (const QWidget* each : page()->findChildren<QWidget*>("instructions")) {
      if (each->isVisible()) steps = each;
    }
    ASSERT_NE(steps, nullptr) << tab;
    EXPECT_GE(steps->width(), 180) << tab;
    EXPECT_EQ(encoderShown(0), "NAN") << tab;
  }
  EXPECT_TRUE(inSightUnscrolled(ui::findField(page(), text("Conveyor offs pulse"))));
  EXPECT_TRUE(inSightUnscrolled(ui::findButton(page(), text("Calculate"))));
}

INSTANTIATE_TEST_SUITE_P(, ConveyorCalibrationIn, testing::Values("en", "zh_CN"),
                         [](const testing::TestParamInfo<const char*>& info) { return std::string(info.param); });

}  // namespace
