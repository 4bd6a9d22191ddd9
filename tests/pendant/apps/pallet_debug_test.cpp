// Trying a pallet out: choosing a layer and a stack, and driving the simulated robot to its points.
#include <QPainter>

#include "pendant/apps/pallet/pallet_debug_form.h"
#include "pendant/apps/pallet/pallet_preview.h"
#include "pendant/kit/widgets/action_bar.h"
#include "tests/pendant/apps/apps_fixture.h"

namespace {

pallet_Style custom(const QList<rpc_StackP>& places) {
  pallet_Style style{.styleType = kCustomStyle, .objNum = int(places.size())};
  for (const rpc_StackP& place : places) style.paras.append({.preP = {0, 0, 50, 0}, .objP = place, .levP = {0, 0, 80}});
  return style;
}

/// Layers of 12, 6 and 4 stacks.
PalletPara threeLayers() {
  PalletPara para;
  para.plate = {100, 1200, 800}, para.object = {200, 300, 200};
  QList<rpc_StackP> twelve, four;
  for (int i = 0; i < 12; ++i) twelve.append({150.0 + 300 * (i % 4), 100.0 + 200 * (i / 4), 0, 0});
  for (int i = 0; i < 4; ++i) four.append({300.0 + 600 * (i % 2), 200.0 + 400 * (i / 2), 0, 90});
  pallet_Style grid{.styleType = kColRowStyle, .objNum = 6, .col = 3, .row = 2, .colSpacing = 400, .rowSpacing = 400};
  grid.firstStack.objP = {200, 200, 0, 0};
  para.styles = {custom(twelve), grid, custom(four)};
  para.styleNum = 3;
  para.layerNum = 3;
  para.layerStyle = {0, 1, 2};
  para.layerHeight = {0, 200, 400};
  para.transitHeight = {300, 500, 700};
  return para;
}

class PalletDebug : public AppsTest {
 protected:
  PalletDebug() { cell.tap(); }

  /// Stores the pallet as pallet 3 and opens its debugging page on `shown`.
  void open(const PalletPara& stored, const PalletPara& shown) {
    *conf.getPara(2) = stored;
    ASSERT_TRUE(conf.savePalletConfig(2));
    shown_ = shown;
    cell.open("PalletForm");
    auto* debug = UIViewController::findViewController<PalletDebugForm>();
    ASSERT_NE(debug, nullptr);
    debug->setConfig(2, &shown_);
    cell.page().push(debug);
    cell.refresh();
  }

  QString choice() {
    return field("Current layer") + field("Current layer", 1) + " " + field("Current stack") +
           field("Current stack", 1);
  }
  /// The indexes whose points were asked for since the last call.
  std::vector<int> asked() {
    std::vector<int> indexes;
    for (const auto& request : cell.tap().take(kRpcPalletGetPoints)) indexes.push_back(request.entry);
    return indexes;
  }

  PalletConf& conf = system.proxy<PalletConf>();
  PalletPara shown_;
};

TEST_F(PalletDebug, TheChoiceStaysOnThePalletAndCountsTheLayersBelow) {
  // A fourth layer whose style the pallet does not have.
  PalletPara broken = threeLayers();
  broken.layerNum = 4;
  broken.layerStyle.append(7);
  open(threeLayers(), broken);
  EXPECT_EQ(title(), "Pallet [3] Debug");
  EXPECT_EQ(choice(), "1/4 1/12");
  look("pallet-debug");

  struct Step {
    const char* action;
    const char* value;
    const char* shown;
  };
  const Step steps[] = {
      {"Current layer", "0", "1/4 1/12"},   {"Current layer", "99", "4/4 1/0"}, {"Pre stack", "", "4/4 1/0"},
      {"Next stack", "", "4/4 1/0"},        {"Current layer", "1", "1/4 1/12"}, {"Current stack", "0", "1/4 1/12"},
      {"Current stack", "99", "1/4 12/12"}, {"Next stack", "", "1/4 12/12"},    {"down layer", "", "1/4 12/12"},
      {"up layer", "", "2/4 6/6"},          {"up layer", "", "3/4 4/4"},        {"Current stack", "3", "3/4 3/4"},
      {"Pre stack", "", "3/4 2/4"},         {"up layer", "", "4/4 1/0"},        {"up layer", "", "4/4 1/0"},
  };
  for (const Step& step : steps) {
    if (*step.value) {
      fill(step.action, step.value);
    } else {
      tap(step.action);
    }
    EXPECT_EQ(choice(), step.shown) << step.action << ' ' << step.value;
  }

  // A layer without stacks has nothing to go to: no stack of the layer below is asked for.
  asked();
  tap("Goto put");
  EXPECT_TRUE(cell.waitForLog("Get point failed, please retry."));
  EXPECT_THAT(asked(), ElementsAre());
  auto* preview = page()->findChild<PalletPreView*>();
  ASSERT_NE(preview, nullptr);
  EXPECT_EQ(preview->adjustScale(), 0);  // Nothing drawn.

  // The third stack of the third layer is the 21st of the pallet.
  fill("Current layer", "3");
  fill("Current stack", "3");
  tap("Goto put");
  EXPECT_THAT(asked(), ElementsAre(20));
  EXPECT_NE(preview->adjustScale(), 0);
  look("pallet-debug-turned");

  cell.tap().refuse(kRpcPalletGetPoints);
  tap("Goto leave");
  EXPECT_TRUE(cell.waitForLog("Get point failed, please retry."));
  cell.tap().relayAll();

  cell.logIn(Level::Operator);
  cell.refresh();
  EXPECT_EQ(enabledOf({"Goto transit", "Goto pre", "Goto put", "Goto leave", "Back"}), QStringList{"Back"});
  tap("Back");
  EXPECT_EQ(pageName(), "PalletForm");
}

// A style's places are offsets from the reference point, wherever that stands in the cell; both pictures of a layer
// put them on the plate.
TEST_F(PalletDebug, TheStacksLieOnThePlateWhereverTheReferencePointStands) {
  PalletPara para;
  para.plate = {150, 400, 400}, para.object = {100, 140, 140};
  para.referenceP = {650, -250, 450, 180, 0, 0};
  para.layerNum = 1;
  para.layerStyle = {0}, para.layerHeight = {0}, para.transitHeight = {0};
  pallet_Style grid{.styleType = kColRowStyle, .objNum = 4, .col = 2, .row = 2, .colSpacing = 200, .rowSpacing = 200};
  grid.firstStack.objP = {100, 100, 0, 0};
  para.styles = {grid};
  para.styleNum = 1;
  *conf.getPara(2) = para;
  ASSERT_TRUE(conf.savePalletConfig(2));
  const QRectF plate(0, 0, 400, 400);

  cell.open("PalletForm");
  ui::tapRow(table(), 2);
  ui::tap(page()->findChild<UIActionBar*>()->button(4));  // "Settings"
  tap("Debug");
  ASSERT_EQ(pageName(), "PalletDebugForm");
  auto* preview = page()->findChild<PalletPreView*>();
  EXPECT_EQ(preview->overviewRect(), plate);
  look("pallet-debug-reference");
  tap("Back");

  // The style editor's preview covers its page, frame and all, and nothing else.
  QRectF overview;
  QRect covered;
  const WhenShown<PalletPreViewDialog> closer([&](PalletPreViewDialog& dialog) {
    overview = dialog.view()->overviewRect();
    covered = dialog.frameGeometry();
    QPixmap picture = cell.screen()->grab();
    QPainter(&picture).drawPixmap(cell.screen()->mapFromGlobal(dialog.mapToGlobal(QPoint())), dialog.grab());
    picture.save(ui::outputFolder("screenshots").filePath("apps-pallet-style-preview-reference.png"));
    dialog.accept();
  });
  tap("Style settings");
  const QRect holder(page()->mapToGlobal(QPoint()), page()->size());
  tap("preView");
  EXPECT_EQ(overview, plate);
  EXPECT_EQ(covered, holder);
}

TEST_F(PalletDebug, AGotoTakesTheRobotWhereAProgramPutsTheBox) {
  cell.setServo(true);
  cell.moveTo({0, 10, 10, 0, 60, 0});
  ASSERT_TRUE(system.syncFrameInfo());
  const rpc_se_frame here = system.curSeFrame;
  PalletPara para;
  para.plate = {100, 400, 400}, para.object = {100, 100, 100};
  para.referenceP = {here.x, here.y, here.z, here.rx, here.ry, here.rz};
  para.layerNum = 1;
  para.layerStyle = {0}, para.layerHeight = {0}, para.transitHeight = {0};
  para.styles = {custom({{30, -20, 0, 0}, {-40, 25, 0, 0}})};
  para.styleNum = 1;
  open(para, para);
  fill("Current stack", "2");

  int tool = 0, user = 0;
  std::array<rpc_PalletP, 4> points{};
  ASSERT_TRUE(rpc_pallet_get_points(system.rpc, 2, 1, tool, user, points[0], points[1], points[2], points[3]));
  for (const auto& [command, point] :
       {std::pair{"Goto put", points[2]}, {"Goto pre", points[1]}, {"Goto leave", points[3]}}) {
    tap(command);
    const auto arrived = [&, point = point] {
      if (!system.syncFrameInfo()) return false;
      const rpc_se_frame& now = system.curSeFrame;
      return std::abs(now.x - point.X) < 0.05 && std::abs(now.y - point.Y) < 0.05 && std::abs(now.z - point.Z) < 0.05;
    };
    EXPECT_TRUE(cell.waitFor(arrived)) << command;
    cell.awaitRest();
  }
  // The put point is the stack's place from the reference point, and the others lie above it.
  EXPECT_NEAR(points[2].X, here.x - 40, 1e-6);
  EXPECT_NEAR(points[2].Y, here.y + 25, 1e-6);
  EXPECT_NEAR(points[1].Z, points[2].Z + 50, 1e-6);
}

}  // namespace
