// The pages that edit the motion configuration, and the probe.
#include <qcustomplot.h>

#include "pendant/setup/common/picture_view.h"
#include "pendant/setup/robot/joint_widgets.h"
#include "pendant/setup/robot/link_widget.h"
#include "pendant/setup/robot/probe_form.h"
#include "pendant/setup/robot/robot_types.h"
#include "tests/pendant/setup/setup_fixture.h"

namespace {

using RobotSetup = SetupTest;

/// The way to a page that saves part of the configuration, a change on it, and what it says with the drives on.
struct SavingPage {
  QString menu;
  QStringList taps;
  QString save;
  std::pair<QString, QString> change;
  QString refusal;
  Level level;  ///< The least that may save.
  bool box = true;
};

const SavingPage kSavingPages[] = {
    {"ArmForm",
     {"General"},
     "Save",
     {"Max linear velocity(m/s)", "1.5"},
     "Failed to save robot config",
     Level::Manufacturer},
    {"ExternalAxisForm",
     {"E1"},
     "Save",
     {"Reduction ratio", "80"},
     "Failed to save external axis config",
     Level::Administrator},
    {"BaseForm",
     {"Base Y"},
     "Save",
     {"Maximum pos(mm)", "900"},
     "Failed to save base config",
     Level::Administrator,
     false},
    {"MotionConfigForm",
     {"User"},
     "Save",
     {"Prog run enable DI", "7"},
     "Failed to save motion config",
     Level::Administrator},
    {"OriginsForm", {"Home"}, "Save", {"J1(deg)", "5"}, "Failed to set user origin", Level::Administrator},
    {"InterfereForm",
     {"General Settings"},
     "Ok",
     {"Signal Mode", "Output OFF when in the zone"},
     "Failed to set interfere settings",
     Level::Programmer},
    {"InterfereForm",
     {"Cube Zone", "Cube2", "Detail"},
     "Ok",
     {"Z", "75"},
     "Failed to save cubic interfere zone",
     Level::Programmer},
    {"InterfereForm",
     {"Axis Zone", "J3", "Detail"},
     "Ok",
     {"Maximum value(mm)", "9"},
     "Failed to save axis interfere zone",
     Level::Programmer},
};

/// The byte offsets of the words that differ by more than the third decimal of any unit on the screen. Two integers,
/// or two floats, that are read as one double differ grossly or in the denormal range when one of them has changed.
std::vector<std::size_t> differences(const rpc_mot_cfg& first, const rpc_mot_cfg& second) {
  using Words = std::array<double, sizeof(rpc_mot_cfg) / sizeof(double)>;
  const auto a = std::bit_cast<Words>(first);
  const auto b = std::bit_cast<Words>(second);
  std::vector<std::size_t> offsets;
  for (std::size_t word = 0; word < a.size(); ++word) {
    const bool rounded =
        std::isnormal(a[word]) && std::abs(a[word] - b[word]) <= std::min(6e-5, 1e-4 * std::abs(a[word]));
    if (std::bit_cast<std::uint64_t>(a[word]) != std::bit_cast<std::uint64_t>(b[word]) && !rounded)
      offsets.push_back(word * sizeof(double));
  }
  return offsets;
}

TEST_F(RobotSetup, ASixAxisArmBecomesAScaraWithAnExternalAxisThatJogsAfterARestart) {
  go("ArmForm");
  look("arm");
  fill({{"Dof", "4"}});
  EXPECT_EQ(field("Type"), "SCARA");
  tap("Link");
  fill({{"X1(mm)", "400"}, {"X2(mm)", "300"}, {"Z1(mm)", "250"}});
  tap("J3");
  fill({{"Type", "Prismatic"},
        {"Reduction ratio", "628.319"},
        {"Minimum pos(mm)", "-200"},
        {"Acc Time(1~1000ms)", "1001"}});
  EXPECT_EQ(field("Maximum pos(mm)"), "75");  // They were degrees.
  EXPECT_THAT(tapAndAnswer("Save", {"Ok"}), ElementsAre("Wrong joint acc time, the correct value range is 1~1000ms"));
  fill({{"Acc Time(1~1000ms)", "250"}});
  tap("Save");
  EXPECT_TRUE(cell.waitForLog("Robot config saved successfully"));

  go("ExternalAxisForm");
  fill({{"External Axis Mounted on TOOL0", "2"}});
  EXPECT_THAT(tapAndAnswer("Save", {"Ok"}),
              ElementsAre("The external axis mounted on TOOL0 must be 0 because there's no external axis"));
  fill({{"Dof", "1"}});
  EXPECT_THAT(tapAndAnswer("Save", {"Ok"}), ElementsAre("The external axis mounted on TOOL0 must be in range 0~1"));
  fill({{"External Axis Mounted on TOOL0", "0"}});
  look("ext");
  tap("Synchronization");
  look("ext-sync");
  tap("E1");
  EXPECT_EQ(field("Motor max speed(r/min)"), "5000");
  fill({{"Servo node id", "5"}});
  look("ext-axis");
  tap("Save");

  cell.restartController();
  EXPECT_THAT(system.presentAxes(), ElementsAre(0, 1, 2, 3, kFirstExtAxis));
  EXPECT_DOUBLE_EQ(config().robot.joint[2].pos_max, 0.075);
  EXPECT_THAT(valuesOf(system.curSeFrame), Pointwise(DoubleNear(0.01), std::array{700, 0, 250, 0, 0, 0}));

  cell.setServo(true);
  const auto jogUntil = [this](PendantCell::KeyCode key, const std::function<bool()>& moved) {
    cell.press(key);
    EXPECT_TRUE(cell.waitFor(moved)) << cell.controller().log();
    cell.release(key);
    cell.awaitRest();
  };
  jogUntil(PendantCell::KeyCode::A3Minus, [this] { return system.curSeFrame.z < 245; });
  const double table = system.curSeExtJoint[0];
  system.jogProxy->setMechUnit(MechUnit::ExternalAxes);
  jogUntil(PendantCell::KeyCode::A1Plus, [&] { return system.curSeExtJoint[0] > table + 2; });
}

TEST_F(RobotSetup, SavingWithoutAChangeAltersNothing) {
  useScaraWithTurntableAndTrack();
  configure([](rpc_mot_cfg& config) {
    config.robot.base = {0.1, 0.2, 0.3, 0, 0, 1};
    config.robot.spring_J2 = {
        .fix_x = 0.1, .fix_z = 0.2, .move_x = 0.3, .move_z = 0.4, .spr_k = 20000, .spr_init_f = 5};
    config.robot.couple34 = 0.012345;
    config.robot.joint[1].home = config.base[1].home = {0.1, 0.2, 0.3, 0.4, 0.5, 0.6, 0.7, 0.8};
    config.ext.coord[0] = {1, 2, 3};
    config.zone.cart_zone[1] = {0.1, 0.2, 0.3, 0.4, 0.5, 0.6, 3, 4, 1};
    config.zone.joint_zone[2] = {0.15, 0.1, 5, 6, 1};
  });
  RpcTap& wire = cell.tap();
  const rpc_mot_cfg before = config();
  for (const SavingPage& each : kSavingPages) {
    SCOPED_TRACE(each.refusal.toStdString());
    go(each.menu, each.taps);
    tap(each.save);
    EXPECT_EQ(wire.take(kRpcMotSetCfg).size(), 1);
    EXPECT_THAT(differences(before, config()), IsEmpty());
  }
}

TEST_F(RobotSetup, ASaveWithoutTheRightOrWithTheDrivesOnIsRefusedAndTheInputStays) {
  useScaraWithTurntableAndTrack();
  for (const SavingPage& each : kSavingPages) {
    SCOPED_TRACE(each.refusal.toStdString());
    const rpc_mot_cfg before = config();
    cell.logIn(each.level);
    go(each.menu, each.taps);
    fill({each.change});

    // The button is still enabled: no refresh has come since.
    ASSERT_TRUE(system.authority->setRole(Level{int(each.level) - 1}));
    tap(each.save);
    cell.refresh();
    EXPECT_FALSE(ui::isEnabled(page(), each.save));
    EXPECT_FALSE(ui::findField(page(), each.change.first)->isEnabled());

    cell.logIn(each.level);
    cell.setServo(true);
    tapAndAnswer(each.save, each.box ? QStringList{"Ok"} : QStringList());
    EXPECT_TRUE(cell.waitForLog(each.refusal));
    EXPECT_THAT(differences(before, config()), IsEmpty());
    EXPECT_EQ(field(each.change.first), each.change.second);

    cell.setServo(false);
    tap(each.save);
    EXPECT_EQ(differences(before, config()).size(), 1);
  }
}

TEST_F(RobotSetup, AJointIsShownInTheUnitsOfItsLabels) {
  const std::tuple<QString, QString, QString> shown[] = {
      {"Kinematics", "Maximum pos(deg)", "150"},
      {"Kinematics", "Acc Time(1~1000ms)", "400"},
      {"Kinematics", "Motor max speed(r/min)", "5000"},
      {"Servo motor", "Rotor inertia(kg.cm<sup>2</sup>)", "7"},
      {"Servo motor", "Rated speed(r/min)", "3000"},
      {"Servo motor", "Torque limit(%)", "300"},
      {"Dynamics", "Z", "260"},
      {"Dynamics", "ZZ", "600"},
      {"Collision detection", "Drag fric ratio", "0.6"},
  };
  go("ArmForm", {"J2"});
  QTabWidget* tabs = nullptr;
  for (QTabWidget* each : page()->findChildren<QTabWidget*>()) tabs = each->isVisible() ? each : tabs;
  for (const auto& [tab, label, value] : shown) {
    while (tabs->tabText(tabs->currentIndex()) != tab) tabs->setCurrentIndex(tabs->currentIndex() + 1);
    look("joint-" + tab.section(' ', 0, 0).toLower());
    EXPECT_EQ(field(label), value);
  }
  cell.logIn(Level::Administrator);
  EXPECT_FALSE(tabs->isTabVisible(1) || tabs->isTabVisible(2));
  look("joint-locked");

  cell.logIn(Level::Manufacturer);
  tap("J2 Spring");
  fill({{"Spring k(N/mm)", "20"}});
  look("spring");
  page()->findChild<UISpringWidget*>()->setCurrentIndex(1);
  look("spring-diagram");
  tap("Save");
  EXPECT_DOUBLE_EQ(config().robot.spring_J2.spr_k, 20000);
}

TEST_F(RobotSetup, EveryTypeShowsItsLinksAndTheLimitsOfAParallelLinkAreAngles) {
  go("ArmForm");
  for (int dof = 1; dof <= 6; ++dof) {
    const Choices types = RobotTypes::withJoints(dof);
    for (int index = 0; index < types.texts.size(); ++index) {
      tap("General");
      fill({{"Dof", QString::number(dof)}, {"Type", types.texts[index]}});
      tap("Link");
      look(QString("link-%1").arg(types.values[index]));

      // The diagram defines the labels, so it has to name each.
      const Linkage linkage = RobotTypes::linkage(RobotType{types.values[index]});
      EXPECT_THAT(ui::texts(page()), testing::IsSupersetOf(linkage.lengths + linkage.limits));
      QFile diagram(page()->findChild<LinkWidget*>()->findChild<PictureView*>()->path());
      if (linkage.diagram.isEmpty()) continue;
      ASSERT_TRUE(diagram.open(QIODevice::ReadOnly));
      const QString drawing = diagram.readAll();
      for (const QString& label : linkage.lengths) {
        EXPECT_TRUE(drawing.contains(QRegExp("[> ]" + label.section('(', 0, 0) + "[< ]"))) << label.toStdString();
      }
    }
  }
  tap("General");
  fill({{"Type", "IRB6660"}});
  tap("Link");
  fill({{"Max angle between Axis 2 and Axis 3(deg)", "150"}, {"Min angle between Axis 2 and Axis 3(deg)", "30"}});
  tap("Save");
  EXPECT_THAT(config().robot.length, Pointwise(DoubleNear(1e-9), std::array{0.15, 0.64, 0.1, 0., 0.45, 0.6, 0.13, 0.,
                                                                            150 * kDegree, 30 * kDegree}));
}

TEST_F(RobotSetup, TheMotionSettingsAndTheBaseAxesCheckTheirRanges) {
  go("MotionConfigForm");
  fill({{"Cycle optimization factor", "0.5"}});
  look("motion");
  EXPECT_THAT(tapAndAnswer("Save", {"Ok"}),
              ElementsAre("Wrong Cycle optimization factor, the correct value range is [1.0,10.0]"));
  cell.logIn(Level::Administrator);
  tap("Manual vel limits");
  look("motion-limits");
  EXPECT_EQ(field("Linear vel(mm/s)"), "250");
  EXPECT_FALSE(ui::findField(page(), "Linear vel(mm/s)")->isEnabled());

  go("BaseForm", {"Base Z"});
  fill({{"Enable", "on"}, {"Acc Time(1~1000ms)", "0"}});
  look("base");
  EXPECT_THAT(tapAndAnswer("Save", {"Ok"}),
              ElementsAre("Wrong acc time for the base joints, the correct value range is 1~1000ms"));
  fill({{"Enable", "off"}});
  tap("Save");
  EXPECT_TRUE(cell.waitForLog("Base config saved successfully"));
}

TEST_F(RobotSetup, TheProbePlotsAMoveInMotorUnits) {
  enableAtFullSpeed();
  go("ArmForm", {"Probe", "Reset"});
  auto* probe = qobject_cast<ProbeForm*>(page());
  auto* plot = probe->findChild<QCustomPlot*>();
  const auto peak = [plot](int graph) {
    bool found = false;
    return plot->graph(graph)->getValueRange(found).upper;
  };
  const auto visible = [plot] {
    QStringList names;
    for (int graph = 0; graph < plot->graphCount(); ++graph) {
      if (plot->graph(graph)->visible()) names << plot->graph(graph)->name();
    }
    return names;
  };
  cell.moveTo({0, 20, 0, 0, 90, 0});

  ui::answer("A2");
  tap("A1");
  tap("Redraw");
  ASSERT_TRUE(ui::waitFor([probe] { return !probe->isLoading(); }));
  look("probe");
  EXPECT_THAT(visible(), ElementsAre("ref", "fbk"));
  EXPECT_NEAR(peak(0), 20 * kDegree * 121, 1e-3);
  EXPECT_NEAR(peak(1), peak(0), 1e-2);

  tap("spd (rpm)");
  tap("ref");
  EXPECT_THAT(visible(), ElementsAre("spd_fbk"));
  EXPECT_THAT(peak(3), testing::AllOf(testing::Gt(100), testing::Lt(5000)));

  cell.setServo(false);
  cell.tap().refuse(kRpcSysGetEcatProbeData);
  tap("Redraw");
  ui::screenshot(cell.screen(), "setup-probe-loading");
  ASSERT_TRUE(ui::waitFor([probe] { return !probe->isLoading(); }));
  EXPECT_EQ(plot->graph(3)->dataCount(), 30000);
  tap("Reset");
  EXPECT_EQ(plot->graph(3)->dataCount(), 0);
}

}  // namespace
