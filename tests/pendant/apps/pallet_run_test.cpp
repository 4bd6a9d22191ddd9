// Palletising from end to end: a pallet set up on the pendant is stacked and taken off again by the example cell's
// PALLET program in the real controller, at the places that the controller and the pendant compute, and the program
// goes on at the right box after the controller was killed.
#include <csignal>
#include <iostream>

#include "pendant/apps/pallet/pallet_conf.h"
#include "pendant/apps/pallet/pallet_layout.h"
#include "pendant/apps/pallet/pallet_pyramid.h"
#include "pendant/model/script_engine_proxy.h"
#include "pendant/rpc/io.h"
#include "pendant/rpc/motion_kinematics.h"
#include "pendant/rpc/motion_status.h"
#include "pendant/rpc/script_run.h"
#include "tests/pendant/apps/apps_fixture.h"

namespace {

using testing::StartsWith;

constexpr int kGripper = 20;  // DO[21], closed while it holds a box.
constexpr int kStacking = 0, kUnstacking = 1;

/// Where the gripper opened or closed: millimetres and degrees in the world.
struct Grip {
  bool closes = false;
  rpc_mot_frame where{};
};

double distance(const rpc_mot_frame& a, const rpc_PalletP& b) { return std::hypot(a.x - b.X, a.y - b.Y, a.z - b.Z); }

/// The turn between two angles, in degrees from -180 to 180.
double turn(double a, double b) { return std::remainder(a - b, 360); }

/// The pallet of the example cell's geometry, in the pendant's copy: the reference point on the table beside the
/// robot, the transit point above it, boxes of 140 mm on a plate of 400 mm.
PalletPara palletBase() {
  PalletPara para;
  para.memo = rpc_text<256>("Stacking");
  para.plate = {150, 400, 400};
  para.object = {100, 140, 140};
  para.referenceP = {650, -250, 450, 180, 0, 0};
  para.transitP = {700, 0, 700, 180, 0, 0};
  para.preP = {650, -250, 600, 180, 0, 0};
  para.leaveP = {650, -250, 650, 180, 0, 0};
  para.layerBoolTransitHigher = 1;
  return para;
}

rpc_Stack stackAt(double x, double y, double rz) {
  return {.preP = {0, 0, 80, 0}, .objP = {x, y, 0, rz}, .levP = {0, 0, 100, 0}};
}

/// Two layers of one style, each layer 100 mm above the one below.
PalletPara twoLayersOf(const pallet_Style& style) {
  PalletPara para = palletBase();
  para.styles = {style};
  para.styleNum = 1;
  para.layerNum = 2;
  para.layerHeight = {0, 100};
  para.transitHeight = {0, 100};
  para.layerStyle = {0, 0};
  return para;
}

/// Where the controller is killed: once this pallet's index has come to this box.
struct Kill {
  int pallet, index;
};

class PalletRun : public AppsTest {
 protected:
  PalletConf& conf = system.proxy<PalletConf>();
  ScriptEngineProxy& engine = *system.scriptEngineProxy;

  /// Pallet 1 as it is given, and pallet 2 a copy of it that takes the boxes off, as the PALLET program wants them.
  void setUp(const PalletPara& para) {
    *conf.getPara(kStacking) = para;
    ASSERT_TRUE(conf.savePalletConfig(kStacking));
    PalletPara unstacking = para;
    unstacking.palletType = 1;
    unstacking.memo = rpc_text<256>("Unstacking");
    *conf.getPara(kUnstacking) = unstacking;
    ASSERT_TRUE(conf.savePalletConfig(kUnstacking));
    ASSERT_TRUE(rpc_pallet_reset_info(system.rpc, kStacking) && rpc_pallet_reset_info(system.rpc, kUnstacking));
  }

  /// Starts the program from the top in automatic mode, as the operator does with the start key.
  void start() {
    ASSERT_TRUE(engine.openProgram("PALLET")) << cell.controller().log();
    if (system.reportedMode() != OperationMode::Automatic) cell.setMode(OperationMode::Automatic);
    cell.setServo(true);
    ASSERT_TRUE(rpc_mot_set_vel_scale(system.rpc, 1));
    cell.tapKey(platform::KeyCode::Start);
    ASSERT_TRUE(cell.waitFor([&] { return engine.isRunning(); })) << cell.controller().log();
  }

  /// The runs of programs to their end since the controller started.
  std::int64_t cycles() {
    rpc_se_info info;
    return rpc_se_get_info(system.rpc, info) ? info.cycles : -1;
  }

  std::int32_t indexOf(int pallet) {
    std::array<std::int32_t, 3> info{-2, -2, -2};
    EXPECT_TRUE(rpc_pallet_get_info(system.rpc, pallet, info));
    return info[0];
  }

  /// Watches the gripper until `done` holds, keeping where it opened and closed. The robot stands at each of these
  /// places until the program has gone on to its next move, which is where the watch reads it.
  [[nodiscard]] bool watch(const std::function<bool()>& done, double seconds = 300) {
    return tesmar::test::eventually(
        [&] {
          bool closed = false;
          rpc_mot_position position;
          if (!rpc_io_read_do(system.rpc, kGripper, closed)) return done();
          if (closed != closed_ && rpc_mot_get_cur_joint2(system.rpc, -1, -1, position)) {
            rpc_mot_frame where = position.frame;
            where.x *= 1000, where.y *= 1000, where.z *= 1000;
            for (double* angle : {&where.rx, &where.ry, &where.rz}) *angle *= 180 / M_PI;
            grips.push_back({closed, where});
            closed_ = closed;
          }
          return done();
        },
        seconds);
  }

  /// The places at the pallet where the gripper opened (stacking) or closed (taking off). The boxes come from the
  /// other side of the robot.
  std::vector<rpc_mot_frame> atPallet(bool closes) const {
    std::vector<rpc_mot_frame> places;
    for (const Grip& grip : grips) {
      if (grip.closes == closes && grip.where.y < 0) places.push_back(grip.where);
    }
    return places;
  }

  /// The put point of box `index` of a pallet, as the controller computes it for programs and for the pendant.
  rpc_PalletP putOf(int pallet, int index) {
    int tool = -1, user = -1;
    rpc_PalletP transit, approach, put, leave;
    EXPECT_TRUE(rpc_pallet_get_points(system.rpc, pallet, index, tool, user, transit, approach, put, leave));
    EXPECT_EQ(std::pair(tool, user), std::pair(0, 0));
    return put;
  }

  /// Box `index` as the pendant lays it out: its layer's style on the plate, its layer's height above the reference.
  std::pair<PalletBox, double> pendantBox(const PalletPara& para, int index) {
    for (int layer = 0; layer < para.layerNum; ++layer) {
      const pallet_Style& style = para.styles[int(para.layerStyle[layer])];
      const QList<PalletBox> boxes = palletLayerBoxes(style, para.referenceP[0], para.referenceP[1]);
      if (index < boxes.size()) return {boxes[index], para.referenceP[2] + para.layerHeight[layer]};
      index -= int(boxes.size());
    }
    ADD_FAILURE() << "No box " << index;
    return {};
  }

  /// Stacks and takes off every box of the pallet, with the controller killed once `killed.pallet` has counted its
  /// box `killed.index`, and checks each place against the controller's put point and the pendant's layout.
  void stackAndUnstack(int boxes, Kill killed) {
    const PalletPara para = *conf.getPara(kStacking);
    start();
    ASSERT_TRUE(watch([&] { return indexOf(killed.pallet) == killed.index; })) << cell.controller().log();
    cell.controller().stop(SIGKILL);
    cell.controller().start();
    ASSERT_TRUE(cell.controller().await_ready()) << cell.controller().log();
    ASSERT_TRUE(cell.waitFor([&] { return system.isConnected() && system.isEcatReady(); }));
    EXPECT_EQ(indexOf(killed.pallet), killed.index);
    start();
    ASSERT_TRUE(watch([&] { return cycles() == 1; })) << cell.controller().log();

    const std::vector<rpc_mot_frame> puts = atPallet(false), takes = atPallet(true);
    ASSERT_EQ(puts.size(), std::size_t(boxes));
    ASSERT_EQ(takes.size(), std::size_t(boxes));
    double farthest = 0;
    for (int index = 0; index < boxes; ++index) {
      SCOPED_TRACE(testing::Message() << "box " << index);
      const rpc_PalletP put = putOf(kStacking, index);
      const rpc_mot_frame &placed = puts[std::size_t(index)], &taken = takes[std::size_t(boxes - 1 - index)];
      farthest = std::max({farthest, distance(placed, put), distance(taken, put)});
      EXPECT_LT(distance(placed, put), 1.0);
      EXPECT_LT(distance(taken, put), 1.0);
      EXPECT_LT(distance(taken, putOf(kUnstacking, index)), 1.0);
      EXPECT_LT(std::abs(turn(placed.rz, put.RZ)), 0.1);
      const auto [box, height] = pendantBox(para, index);
      EXPECT_LT(std::abs(placed.x - box.x), 1.0);
      EXPECT_LT(std::abs(placed.y - box.y), 1.0);
      EXPECT_NEAR(put.Z, height, 1e-6);
    }
    std::cout << boxes << " boxes placed and taken within " << farthest << " mm of their put points\n";
    // Both pallets are where the program leaves them: the first at its first box, the second taken off to the end.
    EXPECT_THAT(cell.files().read("config/pallet_info.yml"), StartsWith("---\nitems:\n- {index: 0}\n- {index: -1}\n"));
  }

  std::vector<Grip> grips;

 private:
  bool closed_ = false;
};

/// Fills the pyramid template on its page and generates: `counts` in the order of its fields, then the first stack,
/// the last of the first row and the last of the first column, X and Y each.
void fillPyramid(QWidget* page, const QStringList& counts, const std::array<std::array<double, 2>, 3>& points) {
  const QStringList labels{"Layer num", "Bottom X num", "Dec X num", "Bottom Y num", "Dec Y num"};
  for (int i = 0; i < labels.size(); ++i) ui::fill(page, labels[i], counts[i]);
  auto* table = page->findChild<QTableWidget*>();
  for (int row = 0; row < 3; ++row) {
    for (int column = 1; column <= 2; ++column) {
      ui::tapRow(table, row, column);
      ui::tap(page, "Edit");
      ui::enter(QString::number(points[std::size_t(row)][std::size_t(column - 1)]));
    }
  }
  ui::answer("Yes");
  ui::tap(page, "OK");
  ui::takeMessages();
}

TEST_F(PalletRun, ACustomStyleIsStackedAndTakenOff) {
  pallet_Style custom{.styleType = kCustomStyle, .objNum = 3};
  custom.paras = {stackAt(0, 0, 0), stackAt(150, 0, 90), stackAt(75, 150, -30)};
  setUp(twoLayersOf(custom));
  stackAndUnstack(6, {kStacking, 4});
}

TEST_F(PalletRun, AGridOfColumnsAndRowsIsStackedAndTakenOff) {
  pallet_Style grid{.styleType = kColRowStyle, .objNum = 3, .col = 3, .row = 1, .colSpacing = 150, .rowSpacing = 150};
  grid.firstStack = stackAt(-20, 40, 90);
  setUp(twoLayersOf(grid));
  stackAndUnstack(6, {kUnstacking, 2});
}

TEST_F(PalletRun, AGridBetweenFourCornersIsStackedAndTakenOff) {
  pallet_Style corners{.styleType = kFourPointStyle, .objNum = 4, .col = 2, .row = 2};
  corners.firstStack = stackAt(0, 0, 0);
  const std::array<std::array<double, 2>, 4> at{{{0, 0}, {150, 0}, {170, 150}, {0, 150}}};
  for (std::size_t p = 0; p < 4; ++p) corners.point4[p] = {.X = at[p][0], .Y = at[p][1], .RX = 180};
  setUp(twoLayersOf(corners));
  stackAndUnstack(8, {kStacking, 5});
}

TEST_F(PalletRun, APyramidFromItsTemplateIsStackedAndTakenOff) {
  PalletPara para = palletBase();
  para.layerNum = 2;
  cell.open("PalletForm");
  auto* pyramid = UIViewController::findViewController<PalletPyramidSettings>();
  pyramid->setConfig(kStacking, &para);
  cell.page().push(pyramid);
  cell.refresh();
  fillPyramid(page(), {"2", "2", "1", "2", "1"}, {{{0, 0}, {150, 0}, {0, 150}}});
  ASSERT_EQ(pageName(), "PalletForm");
  ASSERT_EQ(para.layerNum, 2);
  setUp(para);
  stackAndUnstack(5, {kUnstacking, 1});
  // The top box sits in the middle of the four below it, one layer up.
  const rpc_PalletP top = putOf(kStacking, 4);
  EXPECT_NEAR(top.X, 650 + 75, 1e-3);
  EXPECT_NEAR(top.Y, -250 + 75, 1e-3);
  EXPECT_NEAR(top.Z, 450 + 100, 1e-3);
}

}  // namespace
