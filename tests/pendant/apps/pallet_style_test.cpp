// The pallet style editor and the stack page, on a small page of their own in the real main form, against the real
// controller: teaching and moving go through the controller's angle and pose calculations to the simulated robot.
#include <QApplication>
#include <QTimer>
#include <QTranslator>

#include "pendant/apps/pallet/pallet_preview.h"
#include "pendant/apps/pallet/pallet_stack_form.h"
#include "pendant/apps/pallet/pallet_style_form.h"
#include "pendant/kit/forms/action_page.h"
#include "pendant/kit/widgets/table_widget.h"
#include "pendant/rpc/motion_kinematics.h"
#include "tests/pendant/apps/apps_fixture.h"

namespace {

/// What the settings wizard's style page does with the editor, and no more: it holds it, forwards its own actions 0
/// to 2 to the editor's 1 to 3, and "Keep" writes the working style back.
class StylePage : public ActionPage {
 public:
  StylePage(pallet_Style* style, PalletPara* para) : ActionPage("Style"), editor(new PalletStyleForm) {
    editor->setViewController(this);
    editor->setPalletSize(para->plate, para->object);
    editor->setStyle(0, style, para);
    setBody(editor);
    addCommand("Teach", [this] { editor->onActionClicked(1); }).needs(Right::Edit);
    addCommand("Goto", [this] { editor->onActionClicked(2); }).needs(Right::Edit);
    addCommand("Edit", [this] { editor->onActionClicked(3); }).needs(Right::Edit);
    addCommand("Keep", [this] {
      editor->readPage(-1);
      editor->resetPara();
    });
  }

  void viewWillAppear() override {
    editor->viewWillAppear();
    ActionPage::viewWillAppear();
  }
  void updateView() override {
    editor->updateView();
    ActionPage::updateView();
  }

  PalletStyleForm* const editor;
};

rpc_PalletP corner(double x, double y) {
  return {.X = x, .Y = y, .Z = 5, .RX = 180, .RZ = 10, .EXTJ1 = 7, .CONFIG = 2};
}

/// A style with every field filled, so that what each type keeps and clears shows.
pallet_Style fullStyle(int type) {
  pallet_Style style{.styleType = type, .objNum = 3, .col = 3, .row = 2, .colSpacing = 410, .rowSpacing = 310};
  style.paras = {{.preP = {0, 0, 50, 0}, .objP = {100, 50, 0, 10}, .levP = {0, 0, 80, 0}},
                 {.objP = {200, 50, 0, 0}, .useAssist = 1},
                 {.objP = {300, 50, 0, -90}}};
  style.firstStack = {.preP = {1, 2, 3, 0}, .objP = {150, 250, 4, 90}, .levP = {5, 6, 7, 0}};
  style.point4 = {corner(0, 0), corner(600, 0), corner(600, 400), corner(0, 400)};
  return style;
}

class StyleEditor : public AppsTest {
 protected:
  StyleEditor() {
    para.plate = {140, 1200, 800}, para.object = {200, 400, 300};
    para.referenceP = {400, -100, 300, 180, 0, 30};
    para.preP = {420, -80, 450, 180, 0, 30};
    para.leaveP = {400, -100, 500, 180, 0, 30};
    para.referenceCONFIG = 0;
    para.styles = {fullStyle(kCustomStyle)};
    para.styleNum = para.layerNum = 1;
  }

  void open(int type) {
    para.styles[0] = fullStyle(type);
    cell.open("PalletForm").push(new StylePage(&para.styles[0], &para));
    cell.refresh();
  }
  /// The list of stacks has six columns, the table of a corner seven.
  UITableWidget* tableOf(int columns) {
    for (auto* table : page()->findChildren<UITableWidget*>()) {
      if (table->columnCount() == columns) return table;
    }
    return nullptr;
  }
  UITableWidget* stacks() { return tableOf(6); }
  UITableWidget* corners() { return tableOf(7); }
  const pallet_Style& kept() {
    tap("Keep");
    return para.styles[0];
  }
  /// The robot's pose in mm and degrees, as it is now.
  rpc_se_frame now() {
    EXPECT_TRUE(system.syncFrameInfo());
    return system.curSeFrame;
  }
  /// The controller's own answers for what the editor asks.
  double angle(const rpc_se_frame& to) {
    double turn = 0;
    EXPECT_TRUE(rpc_pallet_cal_angle(system.rpc, {180, 0, 30}, {to.rx, to.ry, to.rz}, turn));
    return turn;
  }
  /// Picks a goal in the dialog and waits for the robot to stand there.
  void expectVisit(const QString& goal, const std::array<double, 6>& wanted) {
    ui::answer(goal);
    tap("Goto");
    EXPECT_TRUE(cell.waitFor([&] { return isAt(now(), wanted); })) << goal.toStdString();
    cell.awaitRest();
  }
  static bool isAt(const rpc_se_frame& pose, const std::array<double, 6>& wanted) {
    const std::array<double, 6> actual{pose.x, pose.y, pose.z, pose.rx, pose.ry, pose.rz};
    for (std::size_t i = 0; i < 3; ++i) {
      if (std::abs(actual[i] - wanted[i]) > 0.05) return false;
    }
    // Angles compare as turns, so that 180 and -180 are one.
    for (std::size_t i = 3; i < 6; ++i) {
      if (std::abs(std::remainder(actual[i] - wanted[i], 360.0)) > 0.05) return false;
    }
    return true;
  }

  PalletPara para;
};

TEST_F(StyleEditor, EachTypeShowsItsFieldsAndKeepsOnlyWhatItUses) {
  open(kCustomStyle);
  EXPECT_EQ(field("Stack num"), "3");
  ASSERT_EQ(stacks()->rowCount(), 3);
  EXPECT_EQ(stacks()->value(0, 1), "100.000");
  EXPECT_EQ(stacks()->value(2, 4), "-90.000");
  EXPECT_EQ(stacks()->item(1, 5)->checkState(), Qt::Checked);
  EXPECT_EQ(stacks()->item(0, 5)->checkState(), Qt::Unchecked);
  look("pallet-style-custom");

  // A grid of columns and rows from the first stack; what the list held goes when the grid is kept.
  fill("Style type", "ColRow");
  EXPECT_EQ(field("X number"), "3");
  EXPECT_EQ(field("Y space(mm)"), "310");
  EXPECT_EQ(field("First stack X(mm)"), "150");
  EXPECT_EQ(field("First stack Theta(deg)"), "90");
  look("pallet-style-colrow");
  fill("X number", "4");
  fill("Z(mm)", "12.5");
  tap("Use assis");
  const pallet_Style& grid = kept();
  EXPECT_EQ(grid.styleType, kColRowStyle);
  EXPECT_EQ(std::tie(grid.col, grid.row, grid.objNum), std::tuple(4, 2, 8));
  EXPECT_EQ(grid.firstStack.objP, (rpc_StackP{150, 250, 12.5, 90}));
  EXPECT_EQ(grid.firstStack.useAssist, 1);
  EXPECT_TRUE(grid.paras.isEmpty());
  EXPECT_EQ(grid.point4, (std::array<rpc_PalletP, 4>{}));

  // A list keeps its stacks and no grid.
  open(kCustomStyle);
  ui::tapRow(stacks(), 0, 2);
  tap("Edit");
  ui::enter("75.5");
  ui::tapRow(stacks(), 2, 5);
  tap("Edit");
  const pallet_Style& custom = kept();
  EXPECT_EQ(custom.styleType, kCustomStyle);
  EXPECT_EQ(custom.objNum, 3);
  EXPECT_EQ(custom.paras[0].objP.Y, 75.5);
  EXPECT_EQ(custom.paras[0].preP.Z, 50);
  EXPECT_EQ(custom.paras[2].useAssist, 1);
  EXPECT_EQ(std::tie(custom.col, custom.row, custom.colSpacing, custom.rowSpacing), std::tuple(0, 0, 0.0, 0.0));
  EXPECT_EQ(custom.firstStack, (rpc_Stack{.useAssist = 1}));
  EXPECT_EQ(custom.point4, (std::array<rpc_PalletP, 4>{}));

  // A grid between four corners, each with its axes.
  open(kFourPointStyle);
  EXPECT_EQ(field("Y number"), "2");
  EXPECT_EQ(corners()->value(0, 0), "target");
  EXPECT_EQ(corners()->value(0, 4), "180.000");
  EXPECT_EQ(corners()->value(1, 1), "7.000");
  EXPECT_EQ(corners()->value(2, 4), "");
  tap("XY");
  EXPECT_EQ(corners()->value(0, 1), "600.000");
  ui::tapRow(corners(), 2, 3);
  tap("Edit");
  ui::enter("-30");
  tap("0Y");  // The table's values go to the corner shown before.
  EXPECT_EQ(corners()->value(0, 2), "400.000");
  look("pallet-style-point4");
  const pallet_Style& spread = kept();
  EXPECT_EQ(spread.styleType, kFourPointStyle);
  EXPECT_EQ(spread.point4[2].BASEJ3, -30);
  EXPECT_EQ(spread.point4[2].X, 600);
  EXPECT_EQ(std::tie(spread.objNum, spread.colSpacing, spread.rowSpacing), std::tuple(6, 0.0, 0.0));
  EXPECT_EQ(spread.firstStack.objP, rpc_StackP{});
  EXPECT_EQ(spread.firstStack.preP.Z, 3);
  EXPECT_TRUE(spread.paras.isEmpty());

  // Switching to a list again counts the stacks that it still holds.
  fill("Style type", "Custom");
  EXPECT_EQ(field("Stack num"), "0");
}

TEST_F(StyleEditor, StackCountsAreCheckedBeforeTheyShapeAnything) {
  open(kCustomStyle);
  for (const char* bad : {"0", "1000", "-2", "99999999999"}) {
    fill("Stack num", bad);
    EXPECT_TRUE(cell.waitForLog("Stack num should between 1 and 999.")) << bad;
    EXPECT_EQ(field("Stack num"), "3") << bad;
  }
  fill("Stack num", "5");
  ASSERT_EQ(stacks()->rowCount(), 5);
  EXPECT_EQ(stacks()->item(4, 5)->checkState(), Qt::Checked);
  fill("Stack num", "2");
  const pallet_Style& shorter = kept();
  ASSERT_EQ(shorter.paras.size(), 2);
  EXPECT_EQ(shorter.paras[1].objP.X, 200);

  auto* editor = static_cast<StylePage*>(page())->editor;
  QString message;
  EXPECT_TRUE(editor->checkPara(message));
  struct Case {
    int type;
    const char* columns;
    const char* rows;
    const char* message;
  };
  const Case cases[] = {
      {kColRowStyle, "0", "3", "Col should bigger than 0."},
      {kColRowStyle, "3", "-1", "Row should bigger than 0."},
      {kFourPointStyle, "1000", "1000", "Stack num should between 1 and 999."},
      {kColRowStyle, "2147483647", "2147483647", "Stack num should between 1 and 999."},
      {kFourPointStyle, "27", "37", nullptr},
  };
  for (const Case& each : cases) {
    open(each.type);
    fill("X number", each.columns);
    fill("Y number", each.rows);
    editor = static_cast<StylePage*>(page())->editor;
    editor->readPage(-1);
    message.clear();
    EXPECT_EQ(editor->checkPara(message), each.message == nullptr) << each.columns;
    EXPECT_EQ(message, each.message ? each.message : "") << each.columns;
  }
  // A list that does not hold its count.
  pallet_Style mismatched = fullStyle(kCustomStyle);
  mismatched.objNum = 4;
  editor->setStyle(0, &mismatched, &para);
  EXPECT_FALSE(editor->checkPara(message));
  EXPECT_EQ(message, "Stack num not match.");
  mismatched = {};
  editor->setStyle(0, &mismatched, &para);
  EXPECT_FALSE(editor->checkPara(message));
  EXPECT_EQ(message, "Stack num should bigger than 0.");
}

TEST_F(StyleEditor, APreviewNeedsSizesAndABoundedGrid) {
  // The dialog of a preview is looked at and closed as soon as it shows.
  QSize shown;
  QRectF overview;
  const WhenShown<PalletPreViewDialog> closer([&](PalletPreViewDialog& dialog) {
    shown = dialog.frameGeometry().size();
    ui::screenshot(&dialog, "apps-pallet-style-preview");
    overview = dialog.view()->overviewRect();
    dialog.accept();
  });

  para.object.lenght = 0.5;
  open(kColRowStyle);
  tap("preView");
  EXPECT_TRUE(cell.waitForLog("Pallet or obj size should not too small."));
  EXPECT_FALSE(shown.isValid());

  para.object.lenght = 300;
  open(kColRowStyle);
  fill("X number", "100");
  fill("Y number", "100");
  tap("preView");
  EXPECT_TRUE(cell.waitForLog("Stack num should between 1 and 999."));
  EXPECT_FALSE(shown.isValid());

  // Three columns from X 150, 410 apart, from the reference point at the plate's corner; the boxes are turned a
  // quarter, so the last one reaches half its 300 mm length beyond its centre at 970, and stays on the plate.
  fill("X number", "3");
  fill("Y number", "2");
  tap("preView");
  EXPECT_EQ(shown, page()->size());
  EXPECT_EQ(overview.right(), 1200);
  EXPECT_EQ(overview.bottom(), 800);
}

TEST_F(StyleEditor, ATaughtStackLiesOnThePalletAndTurnsAsTheControllerMeasures) {
  open(kCustomStyle);
  cell.setServo(true);
  cell.moveTo({10, 20, 10, 0, 60, 25});
  const rpc_se_frame here = now();
  ui::tapRow(stacks(), 1, 1);
  cell.tap().take(kRpcPalletCalAngle);
  tap("Teach");
  EXPECT_EQ(cell.tap().take(kRpcPalletCalAngle).size(), 1u);
  const pallet_Style& taught = kept();
  // The table shows, and gives back, three decimals.
  EXPECT_NEAR(taught.paras[1].objP.X, here.x - 400, 5e-4);
  EXPECT_NEAR(taught.paras[1].objP.Y, here.y + 100, 5e-4);
  EXPECT_EQ(taught.paras[1].objP.Z, 0);
  EXPECT_NEAR(taught.paras[1].objP.RZ, angle(here), 5e-4);
  EXPECT_NE(taught.paras[1].objP.RZ, 0);

  // Nothing is taught from a calculation or a position that failed.
  ui::tapRow(stacks(), 0, 1);
  for (const auto& [refuse, warning] : std::initializer_list<std::pair<std::function<void()>, const char*>>{
           {[&] { cell.tap().refuse(kRpcPalletCalAngle); }, "Teach failed,please retry."},
           {[&] { cell.tap().refuse(kRpcMotGetCurJoint2); }, "Failed to get the current position"}}) {
    refuse();
    tap("Teach");
    EXPECT_TRUE(cell.waitForLog(warning));
    cell.tap().relayAll();
    EXPECT_EQ(kept().paras[0].objP, (rpc_StackP{100, 50, 0, 10})) << warning;
  }

  // A corner keeps the whole pose with its axes.
  open(kFourPointStyle);
  tap("X0");
  tap("Teach");
  const rpc_PalletP& taughtCorner = kept().point4[1];
  EXPECT_NEAR(taughtCorner.X, here.x - 400, 5e-4);
  EXPECT_NEAR(taughtCorner.Z, here.z - 300, 5e-4);
  EXPECT_NEAR(taughtCorner.RY, here.ry, 5e-4);
  EXPECT_EQ(taughtCorner.CONFIG, system.curCfg);
  EXPECT_EQ(kept().point4[0], corner(0, 0));
}

TEST_F(StyleEditor, GotoVisitsPutPreAndLeaveOfAStackOrTheAssistPoints) {
  para.styles[0] = fullStyle(kCustomStyle);
  cell.setServo(true);
  cell.moveTo({10, 20, 10, 0, 60, 25});
  const rpc_se_frame here = now();
  // Stacks near where the robot stands, so that every goal is within reach.
  para.referenceP = {here.x - 100, here.y - 50, here.z - 20, here.rx, here.ry, here.rz};
  para.preP = {here.x - 60, here.y - 40, here.z + 40, here.rx, here.ry, here.rz};
  para.leaveP = {here.x - 80, here.y - 50, here.z + 60, here.rx, here.ry, here.rz};
  cell.open("PalletForm").push(new StylePage(&para.styles[0], &para));
  cell.refresh();
  const std::array<double, 6> ref = para.referenceP;
  std::array<double, 3> o{};
  ASSERT_TRUE(rpc_pallet_cal_pose(system.rpc, {ref[3], ref[4], ref[5]}, o, 10));

  ui::tapRow(stacks(), 0, 1);
  cell.tap().take(kRpcPalletCalPose);
  expectVisit("goto put", {ref[0] + 100, ref[1] + 50, ref[2], o[0], o[1], o[2]});
  EXPECT_EQ(cell.tap().take(kRpcPalletCalPose).size(), 1u);
  expectVisit("goto pre", {ref[0] + 100, ref[1] + 50, ref[2] + 50, o[0], o[1], o[2]});
  expectVisit("goto leave", {ref[0] + 100, ref[1] + 50, ref[2] + 80, o[0], o[1], o[2]});

  // A stack that uses the assist points goes to the pallet's own, relative to the reference point.
  ASSERT_TRUE(rpc_pallet_cal_pose(system.rpc, {ref[3], ref[4], ref[5]}, o, 0));
  ui::tapRow(stacks(), 1, 1);
  expectVisit("goto pre", {ref[0] + 200 + 40, ref[1] + 50 + 10, ref[2] + 60, o[0], o[1], o[2]});
  expectVisit("goto leave", {ref[0] + 200 + 20, ref[1] + 50, ref[2] + 80, o[0], o[1], o[2]});

  // A failed calculation moves nothing, and neither does a cancelled choice.
  cell.tap().refuse(kRpcPalletCalPose);
  const rpc_se_frame before = now();
  ui::answer("goto put");
  tap("Goto");
  EXPECT_TRUE(cell.waitForLog("Calculate target failed, please retry."));
  cell.tap().relayAll();
  cell.tap().refuse(kRpcMotGetCurJoint2);
  ui::answer("goto leave");
  tap("Goto");
  EXPECT_TRUE(cell.waitForLog("Failed to get the current position"));
  cell.tap().relayAll();
  ui::answer("Cancel");
  tap("Goto");
  cell.awaitRest();
  EXPECT_TRUE(isAt(now(), {before.x, before.y, before.z, before.rx, before.ry, before.rz}));
}

TEST_F(StyleEditor, ACornerIsVisitedWithItsOwnOrientationAndTheFirstStacksOffsets) {
  cell.setServo(true);
  cell.moveTo({10, 20, 10, 0, 60, 25});
  const rpc_se_frame here = now();
  para.referenceP = {here.x - 100, here.y - 50, here.z - 20, here.rx, here.ry, here.rz};
  para.styles[0] = fullStyle(kFourPointStyle);
  para.styles[0].point4[0] = {.X = 110, .Y = 40, .Z = 10, .RX = here.rx, .RY = here.ry, .RZ = here.rz - 5};
  cell.open("PalletForm").push(new StylePage(&para.styles[0], &para));
  cell.refresh();
  const std::array<double, 6>& ref = para.referenceP;
  cell.tap().take(kRpcPalletCalPose);
  expectVisit("goto pre", {ref[0] + 111, ref[1] + 42, ref[2] + 13, here.rx, here.ry, here.rz - 5});
  EXPECT_TRUE(cell.tap().take(kRpcPalletCalPose).empty());
}

TEST_F(StyleEditor, ThePathOfAStackIsSetOnTheStackPageAndMayGoToAll) {
  open(kCustomStyle);
  ui::tapRow(stacks(), 1, 1);
  tap("Set path");
  EXPECT_TRUE(cell.waitForLog("Close use assit if want to set path."));
  EXPECT_EQ(title(), "Style");

  ui::tapRow(stacks(), 0, 1);
  tap("Set path");
  ASSERT_EQ(pageName(), "PalletStackForm");
  EXPECT_EQ(title(), "Stack [1] Settings");
  EXPECT_EQ(cellText(0, 0), "Pre point");
  EXPECT_EQ(cellText(0, 3), "50.000");
  EXPECT_EQ(cellText(1, 3), "80.000");
  look("pallet-stack");

  // Typed values reach the style through "Set to all", even when the page is then cancelled.
  ui::tapRow(table(), 1, 2);
  tap("Edit");
  ui::enter("-15");
  EXPECT_THAT(tapAndAnswer("Set to all", {"Yes"}),
              ElementsAre("Confirm to set pre point and lev point to all the stacks in style?"));
  tap("Cancel");
  ASSERT_EQ(title(), "Style");
  const pallet_Style& all = kept();
  for (const rpc_Stack& stack : all.paras) {
    EXPECT_EQ(stack.preP, (rpc_StackP{0, 0, 50, 0}));
    EXPECT_EQ(stack.levP, (rpc_StackP{0, -15, 80, 0}));
  }

  // A taught offset is where the robot stands over the object point; "Cancel" drops it, "OK" keeps it.
  cell.setServo(true);
  cell.moveTo({10, 20, 10, 0, 60, 25});
  const rpc_se_frame here = now();
  para.referenceP = {here.x - 100, here.y - 50, here.z - 60, 180, 0, 30};
  para.styles[0] = fullStyle(kCustomStyle);
  cell.page().push(new StylePage(&para.styles[0], &para));
  cell.refresh();
  ui::tapRow(stacks(), 0, 1);
  tap("Set path");
  table()->setCurrentCell(-1, -1);
  tap("Teach");
  EXPECT_EQ(cellText(0, 3), "50.000");  // Without a row nothing is taught.
  cell.tap().refuse(kRpcMotGetCurJoint2);
  ui::tapRow(table(), 0, 3);
  tap("Teach");
  EXPECT_TRUE(cell.waitForLog("Failed to get the current position"));
  EXPECT_EQ(cellText(0, 3), "50.000");
  cell.tap().relayAll();
  ui::tapRow(table(), 0, 1);
  tap("Teach");
  EXPECT_EQ(cellText(0, 1), "0.000");
  EXPECT_EQ(cellText(0, 2), "0.000");
  EXPECT_EQ(cellText(0, 3), "60.000");
  ui::tapRow(table(), 1, 1);
  tap("Teach");
  tap("Cancel");
  EXPECT_EQ(kept().paras[0].levP, (rpc_StackP{0, 0, 80, 0}));
  ui::tapRow(stacks(), 0, 1);
  tap("Set path");
  ui::tapRow(table(), 1, 1);
  tap("Teach");
  tap("OK");
  EXPECT_EQ(kept().paras[0].levP, (rpc_StackP{0, 0, 60, 0}));
  EXPECT_EQ(kept().paras[2].levP, rpc_StackP{});

  // A grid's first stack has its page too, without "Set to all" reaching a list; a four-point grid's starts at 00.
  open(kFourPointStyle);
  tap("Set path");
  EXPECT_EQ(title(), "First stack Settings");
  tapAndAnswer("Set to all", {"Yes"});
  tap("OK");
  EXPECT_EQ(kept().firstStack.preP, (rpc_StackP{1, 2, 3, 0}));
}

TEST_F(StyleEditor, StacksMoveUpDownAndSwapPlaces) {
  open(kCustomStyle);
  ui::tapRow(stacks(), 1, 3);
  tap("Move up");
  EXPECT_EQ(stacks()->currentRow(), 0);
  EXPECT_EQ(stacks()->currentColumn(), 3);
  tap("Move up");
  EXPECT_EQ(stacks()->value(0, 1), "200.000");
  tap("Move down");
  tap("Move down");
  EXPECT_EQ(stacks()->currentRow(), 2);
  tap("Move down");
  EXPECT_EQ(stacks()->currentRow(), 2);
  EXPECT_EQ(kept().paras[2].objP.X, 200);

  EXPECT_THAT(tapAndAnswer("Swap", {"Stack3", "Ok"}), ElementsAre("Please select a different item."));
  EXPECT_EQ(kept().paras[2].objP.X, 200);
  tapAndAnswer("Swap", {"Stack1"});
  EXPECT_EQ(stacks()->currentRow(), 0);
  const pallet_Style& swapped = kept();
  EXPECT_EQ(swapped.paras[0].objP.X, 200);
  EXPECT_EQ(swapped.paras[0].useAssist, 1);
  EXPECT_EQ(swapped.paras[2].objP.X, 100);
}

TEST_F(StyleEditor, OnlyAnEditorChangesAStyle) {
  open(kCustomStyle);
  cell.logIn(Level::Operator);
  cell.refresh();
  EXPECT_EQ(enabledOf({"Teach", "Goto", "Edit", "Move up", "Swap"}), QStringList());
  EXPECT_FALSE(ui::findField(page(), "Style type")->isEnabled());
  EXPECT_FALSE(ui::findField(page(), "Stack num")->isEnabled());
  EXPECT_TRUE(enabled("preView"));

  ui::tapRow(stacks(), 0, 1);
  tap("Set path");
  cell.refresh();
  EXPECT_EQ(enabledOf({"Set to all", "Edit", "Teach", "OK", "Cancel"}), QStringList{"Cancel"});
  EXPECT_FALSE(table()->isEnabled());
}

/// The pendant's texts in Chinese, installed before the pages are built.
class Chinese {
 protected:
  Chinese() {
    EXPECT_TRUE(translator_.load("zh_CN", QCoreApplication::applicationDirPath() + "/../bin/locales"));
    QCoreApplication::installTranslator(&translator_);
  }
  ~Chinese() { QCoreApplication::removeTranslator(&translator_); }

 private:
  QTranslator translator_;
};

class ChineseStyleEditor : public Chinese, public StyleEditor {};

TEST_F(ChineseStyleEditor, EveryPageFitsInChinese) {
  open(kCustomStyle);
  look("pallet-style-custom-zh");
  fill("样式类型", "行列");
  look("pallet-style-colrow-zh");
  open(kFourPointStyle);
  look("pallet-style-point4-zh");
  tap("设置路径");
  EXPECT_EQ(title(), "首垛设置");
  look("pallet-stack-zh");
}

}  // namespace
