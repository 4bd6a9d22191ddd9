// Palletising from end to end: a pallet set up on the pendant is stacked and taken off again by the example cell's
// PALLET program in the real controller, at the places that the controller and the pendant compute, and the program
// goes on at the right box after the controller was killed.
#include <QApplication>
#include <QGroupBox>
#include <QTimer>
#include <csignal>
#include <iostream>

#include "pendant/apps/pallet/pallet_conf.h"
#include "pendant/apps/pallet/pallet_layout.h"
#include "pendant/apps/pallet/pallet_preview.h"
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

/// Where a box is meant to be put, in the world, mm: the reference point plus its place in the layer plus the height
/// of its layer.
struct Place {
  double x, y, z;
};

/// Where the gripper opened or closed: millimetres and degrees in the world.
struct Grip {
  bool closes = false;
  rpc_mot_frame where{};
};

double distance(const rpc_mot_frame& a, const rpc_PalletP& b) { return std::hypot(a.x - b.X, a.y - b.Y, a.z - b.Z); }
double distance(const rpc_mot_frame& a, const Place& b) { return std::hypot(a.x - b.x, a.y - b.y, a.z - b.z); }

/// The turn between two angles, in degrees from -180 to 180.
double turn(double a, double b) { return std::remainder(a - b, 360); }

/// The pallet of the example cell's geometry, as the operator types it: the reference point on the table beside the
/// robot, the transit point above it, approach and leave points above the reference, boxes of 140 mm on a plate of
/// 400 mm.
PalletPara palletBase() {
  PalletPara para;
  para.plate = {150, 400, 400};
  para.object = {100, 140, 140};
  para.referenceP = {650, -250, 450, 180, 0, 0};
  para.transitP = {700, 0, 700, 180, 0, 0};
  para.preP = {650, -250, 600, 180, 0, 0};
  para.leaveP = {650, -250, 650, 180, 0, 0};
  return para;
}

/// The places of `layers` layers of 100 mm, each with the boxes at these offsets from the reference point.
std::vector<Place> layered(int layers, const std::vector<std::pair<double, double>>& offsets) {
  const PalletPara base = palletBase();
  std::vector<Place> places;
  for (int layer = 0; layer < layers; ++layer) {
    for (const auto& [x, y] : offsets) {
      places.push_back({base.referenceP[0] + x, base.referenceP[1] + y, base.referenceP[2] + 100.0 * layer});
    }
  }
  return places;
}

/// Where the controller is killed: once this pallet's index has come to this box.
struct Kill {
  int pallet, index;
};

class PalletRun : public AppsTest {
 protected:
  PalletConf& conf = system.proxy<PalletConf>();
  ScriptEngineProxy& engine = *system.scriptEngineProxy;

  /// The table on show with this many columns: several pages keep tables that are hidden.
  QTableWidget* tableOf(int columns) {
    for (QTableWidget* each : page()->findChildren<QTableWidget*>()) {
      if (each->isVisible() && each->columnCount() == columns) return each;
    }
    ADD_FAILURE() << "No table of " << columns << " columns on " << pageName().toStdString();
    return nullptr;
  }
  /// Taps the cell, "Edit", and types the number into its editor.
  void editCell(QTableWidget* table, int row, int column, double value) {
    ui::tapRow(table, row, column);
    tap("Edit");
    ui::enter(QString::number(value));
    cell.refresh();
  }
  /// Ticks or clears the check box with this text.
  void check(const QString& box, bool ticked) {
    QAbstractButton* button = ui::findButton(page(), box);
    ASSERT_NE(button, nullptr) << box.toStdString();
    if (button->isChecked() != ticked) ui::tap(button);
    EXPECT_EQ(button->isChecked(), ticked) << box.toStdString();
  }
  /// The three sizes of the base page's "Plate" or "Object".
  void fillVolume(const QString& title, const rpc_Volume& size) {
    for (QGroupBox* box : page()->findChildren<QGroupBox*>()) {
      if (box->title() != title) continue;
      ui::fill(box, "LengthY(mm)", QString::number(size.lenght));
      ui::fill(box, "WidthX(mm)", QString::number(size.width));
      ui::fill(box, "HeightZ(mm)", QString::number(size.height));
      return;
    }
    ADD_FAILURE() << "No box " << title.toStdString();
  }

  /// From the list through "Settings" and "Start" to the style page, with the base and assist pages filled from
  /// palletBase(). Pallet 1 of the example cell is set up already; every value is typed over.
  void startWizard() {
    const PalletPara base = palletBase();
    cell.open("PalletForm");
    ui::tapRow(table(), kStacking);
    tap("Settings");
    EXPECT_EQ(title(), "Pallet [1] Process");
    look("pallet-run-process");
    tap("Start");
    EXPECT_EQ(title(), "Pallet [1] Base Settings");
    fill("Pallet type", "Palletizing");
    fill("Tool", "0");
    fill("User", "0");
    fillVolume("Plate", base.plate);
    fillVolume("Object", base.object);
    look("pallet-run-base");
    tap("Next");

    EXPECT_EQ(title(), "Pallet [1] Assist Settings");
    const std::array points{&base.transitP, &base.referenceP, &base.preP, &base.leaveP};
    QTableWidget* assist = tableOf(5);
    for (int column = 1; column <= 4; ++column) {
      for (int row = 0; row < 6; ++row) {
        // The assist table has no "Edit": a cell opens on a second tap.
        const QModelIndex index = assist->model()->index(row, column);
        ui::tapRow(assist, row, column);
        QTest::mouseDClick(assist->viewport(), Qt::LeftButton, {}, assist->visualRect(index).center());
        ui::enter(QString::number((*points[std::size_t(column - 1)])[std::size_t(row)]));
      }
    }
    cell.refresh();
    look("pallet-run-assist");
    tap("Next");
    EXPECT_EQ(title(), "Pallet [1] Style Settings");
  }

  /// Keeps a picture of the style page and of the style's preview, which is closed as soon as it shows.
  void lookAtStyle(const QString& name) {
    look("pallet-run-style-" + name);
    lookAtPreview("preView", "pallet-run-preview-" + name);
  }

  /// Taps the button that opens the preview and keeps a picture of it.
  void lookAtPreview(const QString& button, const QString& name) {
    bool shown = false;
    QTimer closer;
    QObject::connect(&closer, &QTimer::timeout, [&] {
      if (auto* dialog = qobject_cast<PalletPreViewDialog*>(QApplication::activeModalWidget())) {
        closer.stop();
        ui::screenshot(dialog, "apps-" + name);
        EXPECT_EQ(ui::clippedTexts(dialog), QStringList()) << name.toStdString();
        shown = true;
        dialog->accept();
      }
    });
    closer.start(5);
    tap(button);
    EXPECT_TRUE(shown);
    // Back to the window, as a tap on it would.
    QApplication::setActiveWindow(cell.screen());
    ui::settle();
  }

  /// Fills the pyramid template on its page and generates: `counts` in the order of its fields, then the first stack,
  /// the last of the first row and the last of the first column, X and Y each.
  void fillPyramid(const QStringList& counts, const std::array<std::array<double, 2>, 3>& points) {
    const QStringList labels{"Layer num", "Bottom X num", "Dec X num", "Bottom Y num", "Dec Y num"};
    for (int i = 0; i < labels.size(); ++i) fill(labels[i], counts[i]);
    QTableWidget* table = tableOf(4);
    for (int row = 0; row < 3; ++row) {
      for (int column = 1; column <= 2; ++column)
        editCell(table, row, column, points[std::size_t(row)][std::size_t(column - 1)]);
    }
    look("pallet-run-pyramid");
    EXPECT_THAT(tapAndAnswer("OK", {"Yes"}),
                ElementsAre("Generate styles base on Pyramid settings,styles will be replace,are you sure?"));
  }

  /// The set-up of a stack's approach and leave offsets on the stack page, opened with "Set path".
  void setPath(const QString& title, double above, double leave) {
    tap("Set path");
    EXPECT_EQ(this->title(), title);
    QTableWidget* offsets = tableOf(4);
    editCell(offsets, 0, 3, above);
    editCell(offsets, 1, 3, leave);
    look("pallet-run-stack");
    tap("OK");
  }

  /// The layer page: two layers of 100 mm, transits at the layers' heights, raised above the approach and leave
  /// points; then "OK" stores pallet 1. Pallet 2 becomes a copy that takes the boxes off, and both start afresh.
  void finishWizard(const QString& name, const std::array<int, 2>& styles = {1, 1}) {
    tap("Next");
    EXPECT_EQ(title(), "Pallet [1] Layer Settings");
    fill("layerNum", "2");
    fill("Height type", "Custom(Total)");
    fill("Style type", "Custom");
    fill("Transit type", "Same as Layer");
    QTableWidget* layers = tableOf(4);
    for (int row = 0; row < 2; ++row) {
      editCell(layers, row, 1, 100 * row);
      editCell(layers, row, 2, styles[std::size_t(row)]);
      editCell(layers, row, 3, 100 * row);
    }
    check("Higher than assist", true);
    check("Dismantling same as Palletizing", false);
    look("pallet-run-layer-" + name);
    tap("OK");
    ASSERT_TRUE(cell.waitForLog("Save pallet config successfully"));
    ASSERT_EQ(pageName(), "PalletProcess");
    tap("Debug");
    EXPECT_EQ(title(), "Pallet [1] Debug");
    tap("up layer");
    look("pallet-run-debug-" + name);
    tap("Back");
    tap("Back");

    ui::tapRow(table(), kUnstacking);
    EXPECT_THAT(tapAndAnswer("Import", {"Craft1", "Yes"}),
                ElementsAre("Craft2 will replaced by Craft1, are you sure?"));
    ui::tapRow(table(), kUnstacking, 1);
    tap("Edit");
    ui::enter("Unstacking");
    cell.refresh();
    tap("Settings");
    tap("Base settings");
    fill("Pallet type", "Dismantling");
    tap("OK");
    ASSERT_TRUE(cell.waitForLog("Save pallet config successfully"));
    tap("Back");
    for (const int pallet : {kStacking, kUnstacking}) {
      ui::tapRow(table(), pallet);
      tap("Pallet Reset");
    }
    cell.refresh();
    look("pallet-run-list-" + name);
    EXPECT_EQ(conf.getPara(kUnstacking)->palletType, 1);
    EXPECT_EQ(conf.getPara(kUnstacking)->memo.view(), "Unstacking");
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

  /// The layer of box `index` and its place in that layer, from 0.
  static std::pair<int, int> layerAndStackOf(const PalletPara& para, int index) {
    for (int layer = 0; layer < para.layerNum; ++layer) {
      const int boxes = para.styles[int(para.layerStyle[layer])].objNum;
      if (index < boxes) return {layer, index};
      index -= boxes;
    }
    ADD_FAILURE() << "No box " << index;
    return {};
  }

  /// Box `index` as the pendant lays it out: its place on the plate, from the reference point, and its layer's height.
  std::pair<PalletBox, double> pendantBox(const PalletPara& para, int index) {
    for (int layer = 0; layer < para.layerNum; ++layer) {
      const pallet_Style& style = para.styles[int(para.layerStyle[layer])];
      const QList<PalletBox> boxes = palletLayerBoxes(style);
      if (index < boxes.size()) return {boxes[index], para.referenceP[2] + para.layerHeight[layer]};
      index -= int(boxes.size());
    }
    ADD_FAILURE() << "No box " << index;
    return {};
  }

  /// Stacks and takes off every box of the pallet, with the controller killed once `killed.pallet` has counted its
  /// box `killed.index`, and checks each place where the gripper opened or closed against the place meant, the
  /// controller's put point and the pendant's layout.
  void stackAndUnstack(const std::vector<Place>& places, Kill killed) {
    const int boxes = int(places.size());
    const PalletPara para = *conf.getPara(kStacking);
    start();
    ASSERT_TRUE(watch([&] { return indexOf(killed.pallet) == killed.index; })) << cell.controller().log();
    cell.controller().stop(SIGKILL);
    cell.controller().start();
    ASSERT_TRUE(cell.controller().await_ready()) << cell.controller().log();
    ASSERT_TRUE(cell.waitFor([&] { return system.isConnected() && system.isEcatReady(); }));
    EXPECT_EQ(indexOf(killed.pallet), killed.index);
    // The list shows where the pallet goes on, counted from 1.
    ASSERT_EQ(pageName(), "PalletForm");
    cell.refresh();
    const auto [layer, stack] = layerAndStackOf(para, killed.index);
    EXPECT_EQ(std::pair(cellText(killed.pallet, 2), cellText(killed.pallet, 3)),
              std::pair(QString::number(layer + 1), QString::number(stack + 1)));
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
      EXPECT_LT(distance(placed, places[std::size_t(index)]), 1.0);
      EXPECT_LT(distance(placed, put), 1.0);
      EXPECT_LT(distance(taken, put), 1.0);
      EXPECT_LT(distance(taken, putOf(kUnstacking, index)), 1.0);
      EXPECT_LT(std::abs(turn(placed.rz, put.RZ)), 0.1);
      const auto [box, height] = pendantBox(para, index);
      EXPECT_LT(std::abs(placed.x - (para.referenceP[0] + box.x)), 1.0);
      EXPECT_LT(std::abs(placed.y - (para.referenceP[1] + box.y)), 1.0);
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

TEST_F(PalletRun, ACustomStyleIsStackedAndTakenOff) {
  ASSERT_NO_FATAL_FAILURE(startWizard());
  fill("Style num", "1");
  fill("Style type", "Custom");
  fill("Stack num", "3");
  QTableWidget* stacks = tableOf(6);
  const double kStacks[3][3] = {{0, 0, 0}, {150, 0, 90}, {75, 150, -30}};
  for (int row = 0; row < 3; ++row) {
    editCell(stacks, row, 1, kStacks[row][0]);
    editCell(stacks, row, 2, kStacks[row][1]);
    editCell(stacks, row, 4, kStacks[row][2]);
  }
  // The first two use the assist points, the third a path of its own.
  ui::tapRow(stacks, 2, 5);
  tap("Edit");
  lookAtStyle("custom");
  setPath("Stack [3] Settings", 80, 100);
  ASSERT_NO_FATAL_FAILURE(finishWizard("custom"));

  const pallet_Style& style = conf.getPara(kStacking)->styles[0];
  EXPECT_EQ(std::tuple(style.styleType, style.objNum, style.paras.size()), std::tuple(kCustomStyle, 3, 3));
  EXPECT_EQ(std::tuple(style.paras[0].useAssist, style.paras[2].useAssist, style.paras[2].levP.Z),
            std::tuple(1, 0, 100.0));
  stackAndUnstack(layered(2, {{0, 0}, {150, 0}, {75, 150}}), {kStacking, 4});
}

TEST_F(PalletRun, AGridOfColumnsAndRowsIsStackedAndTakenOff) {
  ASSERT_NO_FATAL_FAILURE(startWizard());
  fill("Style num", "1");
  fill("Style type", "ColRow");
  for (const auto& [label, value] : {std::pair("X number", "3"),
                                     {"Y number", "1"},
                                     {"X space(mm)", "150"},
                                     {"Y space(mm)", "150"},
                                     {"First stack X(mm)", "-20"},
                                     {"Y(mm)", "40"},
                                     {"Z(mm)", "0"},
                                     {"First stack Theta(deg)", "90"}}) {
    fill(label, value);
  }
  check("Use assis", false);
  lookAtStyle("colrow");
  setPath("First stack Settings", 80, 100);
  ASSERT_NO_FATAL_FAILURE(finishWizard("colrow"));
  stackAndUnstack(layered(2, {{-20, 40}, {130, 40}, {280, 40}}), {kUnstacking, 2});
}

TEST_F(PalletRun, AGridBetweenFourCornersIsStackedAndTakenOff) {
  ASSERT_NO_FATAL_FAILURE(startWizard());
  fill("Style num", "1");
  fill("Style type", "Point4");
  fill("X number", "2");
  fill("Y number", "2");
  check("Use assis", true);
  // The corners 00, X0, XY and 0Y; the last column is 20 mm wider at its far end.
  const std::array<std::pair<const char*, std::array<double, 2>>, 4> corners{
      {{"00", {0, 0}}, {"X0", {150, 0}}, {"XY", {170, 150}}, {"0Y", {0, 150}}}};
  for (const auto& [name, at] : corners) {
    tap(name);
    QTableWidget* table = tableOf(7);
    editCell(table, 0, 1, at[0]);
    editCell(table, 0, 2, at[1]);
    editCell(table, 0, 3, 0);
    editCell(table, 0, 4, 180);
    editCell(table, 0, 5, 0);
    editCell(table, 0, 6, 0);
  }
  lookAtStyle("point4");
  ASSERT_NO_FATAL_FAILURE(finishWizard("point4"));
  stackAndUnstack(layered(2, {{0, 0}, {150, 0}, {0, 150}, {170, 150}}), {kStacking, 5});
}

TEST_F(PalletRun, APyramidFromItsTemplateIsStackedAndTakenOff) {
  ASSERT_NO_FATAL_FAILURE(startWizard());
  ui::answer("Pyramid");
  tap("Template");
  EXPECT_EQ(title(), "Pallet [1] Pyramid");
  fillPyramid({"2", "2", "1", "2", "1"}, {{{0, 0}, {150, 0}, {0, 150}}});
  ASSERT_EQ(pageName(), "PalletSettingsForm");
  EXPECT_EQ(field("Style num"), "2");
  ASSERT_NO_FATAL_FAILURE(finishWizard("pyramid", {1, 2}));
  // Four boxes, and one in the middle above them.
  std::vector<Place> places = layered(1, {{0, 0}, {150, 0}, {0, 150}, {150, 150}});
  places.push_back(layered(2, {{75, 75}}).back());
  stackAndUnstack(places, {kUnstacking, 1});
}

/// The pallet pages that the way above passes, in Chinese. The example cell's pallet 1 has three layers.
class PalletRunInChinese : protected Translation, public PalletRun {
 protected:
  PalletRunInChinese() : Translation("zh_CN") {}
};

TEST_F(PalletRunInChinese, ThePagesFit) {
  cell.open("PalletForm");
  look("zh-pallet-run-list");
  ui::tapRow(table(), kStacking);
  tap("设置");
  tap("调试");
  EXPECT_EQ(title(), "码垛[1]调试");
  tap("上一层");
  look("zh-pallet-run-debug");
  tap("返回");
  tap("样式设置");
  lookAtPreview("预览", "zh-pallet-run-preview");
  ui::answer("金字塔");
  tap("模板");
  look("zh-pallet-run-pyramid");
}

}  // namespace
