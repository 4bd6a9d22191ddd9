// Setting a pallet up: its process page, the settings wizard and the assist points, on the real controller, with the
// robot really driven in the simulated cell.

#include <QPainter>
#include <QScrollBar>

#include "pendant/apps/pallet/pallet_conf.h"
#include "pendant/apps/pallet/pallet_preview.h"
#include "pendant/apps/pallet/pallet_settings_form.h"
#include "pendant/kit/hooks.h"
#include "pendant/kit/widgets/action_bar.h"
#include "pendant/kit/widgets/table_widget.h"
#include "pendant/rpc/pallet.h"
#include "rpc/motion_kinematics.h"
#include "rpc/script_variables.h"
#include "tests/pendant/apps/apps_fixture.h"

namespace {

constexpr int kPallet = 5;  ///< Shown as pallet 6.

/// Two layers of one custom style of two stacks.
PalletPara small() {
  PalletPara para;
  para.memo = rpc_text<256>("Trays");
  para.plate = {150, 1200, 800}, para.object = {100, 400, 300};
  para.referenceP = {650, -250, 450, 180, 0, 0};
  pallet_Style custom{.styleType = kCustomStyle, .objNum = 2};
  custom.paras = {rpc_Stack{.objP = {0, 0, 0, 0}}, rpc_Stack{.objP = {400, 0, 0, 0}}};
  para.styles = {custom, custom};
  para.styleNum = 2;
  para.layerNum = 2;
  para.layerHeight = {0, 100};
  para.transitHeight = {0, 100};
  para.layerStyle = {0, 1};
  return para;
}

class PalletSetup : public AppsTest {
 protected:
  PalletSetup() {
    *conf.getPara(kPallet) = small();
    EXPECT_TRUE(conf.savePalletConfig(kPallet));
  }

  PalletConf& conf = system.proxy<PalletConf>();

  /// The pallet as the controller holds it now.
  PalletPara stored(int n) {
    PalletConf fresh(system);
    EXPECT_TRUE(fresh.downloadPalletPara(system.rpc, n));
    return *fresh.getPara(n);
  }

  /// The wizard keeps a table on more than one of its pages.
  QTableWidget* table() {
    for (QTableWidget* each : page()->findChildren<QTableWidget*>()) {
      if (each->isVisible()) return each;
    }
    return nullptr;
  }
  QString cellText(int row, int column) { return table()->model()->index(row, column).data().toString(); }

  PalletSettingsForm& wizard() { return *UIViewController::findViewController<PalletSettingsForm>(); }

  /// From the list through "Settings" to the process page of a pallet.
  void openProcess(int n = kPallet) {
    cell.open("PalletForm");
    ui::tapRow(table(), n);
    command(4);  // "Settings"
  }

  /// The wizard on one of its pages alone.
  void openPage(const QString& stage) {
    openProcess();
    tap(stage);
  }

  /// Taps the command at that place of the action bar, whatever the language.
  void command(int position) { ui::tap(page()->findChild<UIActionBar*>()->button(position)); }

  /// The commands on show, with " (off)" after those that cannot be tapped.
  QStringList actions() {
    QStringList shown;
    for (QPushButton* button : page()->findChild<UIActionBar*>()->buttons()) {
      if (button->isVisible()) shown << button->text() + (button->isEnabled() ? "" : " (off)");
    }
    return shown;
  }

  /// Taps the cell, "Edit", and types the text into its editor.
  void editCell(int row, int column, const QString& text) {
    ui::tapRow(table(), row, column);
    tap("Edit");
    ui::enter(text);
    cell.refresh();
  }

  /// The assist table has no "Edit": its cells open on a second tap.
  void typeInto(int row, int column, const QString& text) {
    const QModelIndex index = table()->model()->index(row, column);
    ui::tapRow(table(), row, column);
    QTest::mouseDClick(table()->viewport(), Qt::LeftButton, {}, table()->visualRect(index).center());
    ui::enter(text);
  }

  QStringList column(int c) {
    QStringList texts;
    for (int row = 0; row < table()->rowCount(); ++row) texts << cellText(row, c);
    return texts;
  }
};

TEST_F(PalletSetup, TheWizardWalksThePagesAndStoresOnlyAtTheEnd) {
  openProcess();
  EXPECT_EQ(title(), "Pallet [6] Process");
  EXPECT_THAT(actions(), ElementsAre("Debug", "Start", "Back"));
  look("pallet-process");

  tap("Start");
  EXPECT_EQ(title(), "Pallet [6] Base Settings");
  EXPECT_THAT(actions(), ElementsAre("Pre (off)", "Next", "Cancel"));
  EXPECT_EQ(field("Tool"), "0");
  EXPECT_EQ(field("LengthY(mm)"), "800");
  look("pallet-base");
  fill("LengthY(mm)", "1300");
  tap("Next");

  EXPECT_EQ(title(), "Pallet [6] Assist Settings");
  EXPECT_THAT(actions(), ElementsAre("Teach", "Goto", "Detail", "Pre", "Next", "Cancel"));
  EXPECT_EQ(cellText(0, 2), "650.000");
  look("pallet-assist");
  tap("Next");

  EXPECT_EQ(title(), "Pallet [6] Style Settings");
  EXPECT_THAT(actions(), ElementsAre("Teach", "Goto", "Edit", "Pre", "Next", "Cancel"));
  EXPECT_EQ(field("Style num"), "2");
  EXPECT_EQ(field("Style No"), "Style1");
  look("pallet-style");
  tap("Next");

  EXPECT_EQ(title(), "Pallet [6] Layer Settings");
  EXPECT_THAT(actions(), ElementsAre("Edit", "Pre", "OK", "Cancel"));
  EXPECT_THAT(column(2), ElementsAre("1", "2"));
  look("pallet-layer");
  // Nothing has reached the mirror or the controller yet.
  EXPECT_EQ(conf.getPara(kPallet)->plate.lenght, 800);

  tap("Pre");
  EXPECT_EQ(title(), "Pallet [6] Style Settings");
  tap("Next");

  // A store that fails keeps the page and its work, and the pallet as it was stored.
  cell.tap().refuse(kRpcPalletSaveConf);
  tap("OK");
  EXPECT_TRUE(cell.waitForLog("Save pallet config failed"));
  cell.tap().relayAll();
  EXPECT_EQ(title(), "Pallet [6] Layer Settings");
  EXPECT_EQ(conf.getPara(kPallet)->plate.lenght, 800);
  EXPECT_EQ(wizard().workingCopy().plate.lenght, 1300);

  tap("OK");
  EXPECT_TRUE(cell.waitForLog("Save pallet config successfully"));
  EXPECT_EQ(pageName(), "PalletProcess");
  EXPECT_EQ(conf.getPara(kPallet)->plate.lenght, 1300);
  EXPECT_EQ(stored(kPallet).plate.lenght, 1300);
  EXPECT_THAT(cell.files().read("config/pallet.yml"), HasSubstr("lenght: 1300.000000"));

  // "Cancel" drops what was changed.
  tap("Start");
  fill("LengthY(mm)", "900");
  tap("Cancel");
  EXPECT_EQ(conf.getPara(kPallet)->plate.lenght, 1300);
}

TEST_F(PalletSetup, APalletThatCouldNotBeReadIsReadBeforeItIsEdited) {
  cell.tap().refuse(kRpcPalletGetCfgHead);
  conf.load(system.rpc);
  openProcess();
  tap("Start");
  EXPECT_TRUE(cell.waitForLog("Get pallet config failed, please retry."));
  EXPECT_EQ(pageName(), "PalletProcess");

  cell.tap().relayAll();
  tap("Start");
  EXPECT_EQ(field("LengthY(mm)"), "800");
}

TEST_F(PalletSetup, AStageButtonOpensItsPageAlone) {
  openPage("Layer settings");
  EXPECT_EQ(title(), "Pallet [6] Layer Settings");
  EXPECT_THAT(actions(), ElementsAre("Edit", "OK", "Cancel"));
  tap("Cancel");
  for (const auto& [stage, shown] :
       {std::pair("Base settings", QStringList{"OK", "Cancel"}),
        std::pair("Assist settings", QStringList{"Teach", "Goto", "Detail", "OK", "Cancel"}),
        std::pair("Style settings", QStringList{"Teach", "Goto", "Edit", "OK", "Cancel"})}) {
    tap(stage);
    EXPECT_EQ(actions(), shown) << stage;
    tap("Cancel");
  }

  // "Debug" needs layers.
  *conf.getPara(kPallet) = PalletPara{};
  tap("Debug");
  EXPECT_TRUE(cell.waitForLog("Please set first."));
  EXPECT_EQ(pageName(), "PalletProcess");

  // Without the right to edit only the way in and out is left.
  cell.logIn(Level::Operator);
  cell.refresh();
  EXPECT_EQ(enabledOf({"Debug", "Start", "Back"}), QStringList({"Start", "Back"}));
}

TEST_F(PalletSetup, TheBasePageIsCheckedBeforeItIsStored) {
  struct Case {
    int tool, user;
    rpc_Volume plate, object;
    const char* message;  ///< Empty: stored.
  };
  const rpc_Volume plate{150, 1200, 800}, object{100, 400, 300};
  openProcess();
  for (const Case& each : {
           Case{65, 0, plate, object, "Tool should between 0 and 64."},
           Case{0, -1, plate, object, "User should between 0 and 64."},
           Case{0, 0, {150, 1200, 0}, object, "Plate length should bigger than 0."},
           Case{0, 0, {150, 0, 800}, object, "Plate width should bigger than 0."},
           Case{0, 0, plate, {100, 400, 0}, "Obj length should bigger than 0."},
           Case{0, 0, plate, {100, 0, 300}, "Obj width should bigger than 0."},
           Case{64, 64, {0, 1200, 800}, object, ""},  // Tool and user 64 exist; heights are not checked.
       }) {
    PalletPara para = small();
    para.tool = each.tool, para.user = each.user, para.plate = each.plate, para.object = each.object;
    *conf.getPara(kPallet) = para;
    tap("Base settings");
    tap("OK");
    if (*each.message) {
      EXPECT_TRUE(cell.waitForLog(each.message));
      EXPECT_EQ(title(), "Pallet [6] Base Settings");
      tap("Cancel");
    } else {
      EXPECT_TRUE(cell.waitForLog("Save pallet config successfully"));
      EXPECT_EQ(stored(kPallet).tool, 64);
    }
  }
}

TEST_F(PalletSetup, CalibOpensTheCalibrationOfTheToolOrUserFrame) {
  openPage("Base settings");
  fill("Tool", "0");
  ui::tap(ui::findField(page(), "Tool", 1));
  EXPECT_TRUE(cell.waitForLog("Tool 0 can not calib."));
  fill("User", "65");
  ui::tap(ui::findField(page(), "User", 1));
  EXPECT_TRUE(cell.waitForLog("User should between 0 and 64."));

  fill("Tool", "64");
  ui::tap(ui::findField(page(), "Tool", 1));
  EXPECT_EQ(pageName(), "ToolCalibrateForm");
  cell.page().pop();
  cell.refresh();
  fill("User", "3");
  ui::tap(ui::findField(page(), "User", 1));
  EXPECT_EQ(pageName(), "UserCalibrateForm");
}

TEST_F(PalletSetup, TheStyleCountSizesTheListAfterItsCheck) {
  openPage("Style settings");
  // A new style is a custom one without stacks that uses the assist points.
  fill("Style num", "3");
  const pallet_Style& added = wizard().workingCopy().styles[2];
  EXPECT_EQ(added.styleType, kCustomStyle);
  EXPECT_EQ(added.objNum, 0);
  EXPECT_EQ(added.firstStack.useAssist, 1);
  EXPECT_EQ(field("Style No"), "Style1");
  tap("OK");
  EXPECT_TRUE(cell.waitForLog("Style 3 stack num should bigger than 0."));
  EXPECT_EQ(stored(kPallet).styleNum, 2);

  // Importing: the same style, no choice, or another one after a question.
  EXPECT_THAT(tapAndAnswer("Import", {"Style1", "Ok"}), ElementsAre("Please select a different item."));
  EXPECT_THAT(tapAndAnswer("Import", {"Cancel"}), ElementsAre());
  EXPECT_THAT(tapAndAnswer("Import", {"Style3", "Yes"}), ElementsAre("Style1 will replaced by Style3, are you sure?"));
  EXPECT_EQ(wizard().workingCopy().styles[0].objNum, 0);

  fill("Style num", "70");
  EXPECT_EQ(field("Style num"), "64");
  EXPECT_EQ(wizard().workingCopy().styles.size(), 64);
  for (const char* count : {"0", "-5"}) {
    fill("Style num", count);
    EXPECT_TRUE(wizard().workingCopy().styles.isEmpty()) << count;
    EXPECT_EQ(field("Style No"), "") << count;
    tap("OK");
    EXPECT_TRUE(cell.waitForLog("Style num should between 1 and 64.")) << count;
  }
  EXPECT_THAT(tapAndAnswer("Import", {}), ElementsAre());
}

TEST_F(PalletSetup, StylesAreEditedAndBuiltFromTheTemplate) {
  openPage("Style settings");
  fill("Style type", "ColRow");
  fill("X number", "2");
  fill("Y number", "3");
  tap("OK");
  EXPECT_TRUE(cell.waitForLog("Save pallet config successfully"));
  const pallet_Style grid = stored(kPallet).styles[0];
  EXPECT_EQ(std::tuple(grid.styleType, grid.col, grid.row, grid.objNum), std::tuple(kColRowStyle, 2, 3, 6));
  EXPECT_EQ(stored(kPallet).styles[1].objNum, 2);

  // A grid without rows is refused with its style's number.
  tap("Style settings");
  fill("Y number", "0");
  tap("OK");
  EXPECT_TRUE(cell.waitForLog("Style 1 row should bigger than 0."));

  tapAndAnswer("Template", {"Pyramid"});
  EXPECT_EQ(title(), "Pallet [6] Pyramid");
  for (const auto& [label, value] : {std::pair("Layer num", "3"), std::pair("Bottom X num", "3"),
                                     std::pair("Dec X num", "1"), std::pair("Bottom Y num", "2")}) {
    fill(label, value);
  }
  tapAndAnswer("OK", {"Yes"});
  EXPECT_EQ(title(), "Pallet [6] Style Settings");
  EXPECT_EQ(field("Style num"), "3");
  tap("OK");
  EXPECT_TRUE(cell.waitForLog("Save pallet config successfully"));
  const PalletPara built = stored(kPallet);
  EXPECT_EQ(built.layerNum, 3);
  ASSERT_EQ(built.styles.size(), 3);
  EXPECT_THAT((std::vector{built.styles[0].objNum, built.styles[1].objNum, built.styles[2].objNum}),
              ElementsAre(6, 4, 2));
  EXPECT_EQ(built.layerStyle, (QList<unsigned>{0, 1, 2}));
}

/// Where the controller puts box `index` of pallet n, in millimetres.
std::array<double, 3> putPoint(VSystem& system, int n, int index) {
  int tool = -1, user = -1;
  rpc_PalletP transit{}, approach{}, put{}, leave{};
  EXPECT_TRUE(rpc_pallet_get_points(system.rpc, n, index, tool, user, transit, approach, put, leave)) << index;
  return {put.X, put.Y, put.Z};
}

TEST_F(PalletSetup, APalletSetUpOnThePagesGivesTheControllersPlaces) {
  constexpr int kBlank = 7;  // Shown as pallet 8.
  PalletPara sizes;
  sizes.object = {200, 100, 100};
  *conf.getPara(kBlank) = sizes;
  ASSERT_TRUE(conf.savePalletConfig(kBlank));
  openProcess(kBlank);
  tap("Start");
  fill("LengthY(mm)", "800");
  fill("WidthX(mm)", "1200");
  tap("Next");

  // The reference point, with the tool pointing down.
  for (const auto& [row, value] :
       {std::pair(0, "650"), std::pair(1, "-250"), std::pair(2, "450"), std::pair(3, "180")}) {
    ui::tapRow(table(), row, 2);
    QTest::mouseDClick(table()->viewport(), Qt::LeftButton, {},
                       table()->visualRect(table()->model()->index(row, 2)).center());
    ui::enter(value);
  }
  tap("Next");

  // Layer 1 a grid of 2 x 2, layer 2 two boxes one by one, layer 3 a grid between four corners.
  fill("Style num", "3");
  fill("Style type", "ColRow");
  for (const auto& [label, value] : {std::pair("X number", "2"), std::pair("Y number", "2"),
                                     std::pair("X space(mm)", "150"), std::pair("Y space(mm)", "150")}) {
    fill(label, value);
  }
  fill("Style No", "Style2");
  fill("Stack num", "2");
  editCell(0, 2, "75");
  editCell(1, 1, "150");
  editCell(1, 2, "75");
  fill("Style No", "Style3");
  fill("Style type", "Point4");
  fill("X number", "2");
  fill("Y number", "2");
  for (const auto& [corner, x, y] :
       {std::tuple("X0", "150", "0"), std::tuple("XY", "150", "150"), std::tuple("0Y", "0", "150")}) {
    tap(corner);
    editCell(0, 1, x);
    editCell(0, 2, y);
  }
  tap("Next");

  fill("layerNum", "3");
  EXPECT_THAT(column(2), ElementsAre("1", "2", "3"));
  EXPECT_THAT(column(1), ElementsAre("0", "200", "400"));
  tap("OK");
  ASSERT_TRUE(cell.waitForLog("Save pallet config successfully"));

  using Place = std::array<double, 3>;
  EXPECT_EQ(putPoint(system, kBlank, 0), (Place{650, -250, 450}));
  EXPECT_EQ(putPoint(system, kBlank, 3), (Place{800, -100, 450}));
  EXPECT_EQ(putPoint(system, kBlank, 4), (Place{650, -175, 650}));
  EXPECT_EQ(putPoint(system, kBlank, 5), (Place{800, -175, 650}));
  EXPECT_EQ(putPoint(system, kBlank, 6), (Place{650, -250, 850}));
  EXPECT_EQ(putPoint(system, kBlank, 8), (Place{650, -100, 850}));
  EXPECT_EQ(putPoint(system, kBlank, 9), (Place{800, -100, 850}));
}

TEST_F(PalletSetup, TheLayerPageFillsHeightsStylesAndTransits) {
  PalletPara para = small();
  para.layerHeight = {0, 0};
  para.layerStyle = {0, 0};
  *conf.getPara(kPallet) = para;
  openPage("Layer settings");
  // Heights and styles that were never given follow the object and the style list, and "Same as Layer" transits
  // follow the heights.
  EXPECT_THAT(column(1), ElementsAre("0", "100"));
  EXPECT_THAT(column(2), ElementsAre("1", "2"));
  EXPECT_THAT(column(3), ElementsAre("0", "100"));

  fill("layerNum", "5");
  EXPECT_THAT(column(0), ElementsAre("1", "2", "3", "4", "5"));
  EXPECT_THAT(column(1), ElementsAre("0", "100", "0", "0", "0"));
  fill("Height type", "Custom(Add)");
  EXPECT_THAT(column(1), ElementsAre("100", "100", "100", "100", "100"));
  fill("Height type", "Custom(Total)");
  EXPECT_THAT(column(1), ElementsAre("0", "100", "200", "300", "400"));
  EXPECT_EQ(column(3), column(1));
  for (const auto& [type, transits] : {std::pair("Fixed", QStringList{"0", "0", "0", "0", "0"}),
                                       std::pair("Custom(Total)", QStringList{"0", "100", "200", "300", "400"}),
                                       std::pair("Custom(Add)", QStringList{"100", "100", "100", "100", "100"})}) {
    fill("Transit type", type);
    EXPECT_EQ(column(3), transits) << type;
  }
  editCell(1, 3, "250.5");
  EXPECT_EQ(cellText(1, 3), "250.5");

  // "Odd": rows 1 and 2 give the styles of all odd and even layers, and an edit goes to its whole parity.
  editCell(0, 2, "2");
  fill("Style type", "Odd");
  EXPECT_THAT(column(2), ElementsAre("2", "2", "2", "2", "2"));
  editCell(2, 2, "1");
  EXPECT_THAT(column(2), ElementsAre("1", "2", "1", "2", "1"));
  look("pallet-layer-odd");

  for (const char* style : {"3", "0"}) {
    editCell(3, 2, style);
    tap("OK");
    EXPECT_TRUE(cell.waitForLog("layer 2 style id shoud between 1 and 2")) << style;
  }
  ui::tapRow(table(), 0, 0);
  EXPECT_THAT(tapAndAnswer("Edit", {"Ok"}), ElementsAre("Please select a cell first"));

  // Counts beyond the limits size nothing.
  for (const char* count : {"5000", "-3", "0"}) {
    fill("layerNum", count);
    EXPECT_LE(table()->rowCount(), PalletSettingsForm::kMaxLayers) << count;
    tap("OK");
    EXPECT_TRUE(cell.waitForLog("Layer num should between 1 and 999.")) << count;
  }

  fill("layerNum", "3");
  editCell(0, 2, "2");
  fill("Height type", "Custom(Add)");
  tap("OK");
  EXPECT_TRUE(cell.waitForLog("Save pallet config successfully"));
  const PalletPara kept = stored(kPallet);
  EXPECT_EQ(kept.layerNum, 3);
  EXPECT_EQ(kept.layerStyle, (QList<unsigned>{1, 0, 1}));
  EXPECT_EQ(kept.layerHeight, (QList<double>{100, 100, 100}));
  EXPECT_EQ(kept.layerStyleType, 1);
}

TEST_F(PalletSetup, WithoutStylesEveryLayerTakesTheFirst) {
  PalletPara para = small();
  para.styles.clear(), para.styleNum = 0;
  para.layerStyle = {1, 1};
  para.layerStyleType = 1;
  *conf.getPara(kPallet) = para;
  openPage("Layer settings");
  fill("Style type", "Custom");
  EXPECT_THAT(column(2), ElementsAre("1", "1"));
  tap("OK");
  EXPECT_TRUE(cell.waitForLog("layer 1 style id shoud between 1 and 0"));
}

class PalletAssist : public PalletSetup {
 protected:
  PalletAssist() {
    system.jogProxy->setToolId(JogProxy::kNone, true);
    system.jogProxy->setUserId(JogProxy::kNone, true);
    cell.setServo(true);
    cell.moveTo(kTaught);
    openPage("Assist settings");
  }

  static constexpr SeRobJoint kTaught{10, 20, 10, 0, 60, 0};
  static constexpr SeRobJoint kElsewhere{-15, 10, 20, 0, 50, 10};

  /// The robot's pose as the table shows it.
  QStringList shownPose() {
    cell.refresh();
    const rpc_se_frame& pose = system.curSeFrame;
    QStringList texts;
    for (double value : {pose.x, pose.y, pose.z, pose.rx, pose.ry, pose.rz}) texts << QString::number(value, 'f', 3);
    return texts;
  }

  bool near(const SeRobJoint& joints) {
    cell.awaitRest();
    return std::ranges::equal(system.curSeRobJoint, joints, [](double a, double b) { return std::abs(a - b) < 0.01; });
  }
};

TEST_F(PalletAssist, TeachesAPointAndDrivesTheRobotBackToIt) {
  EXPECT_THAT(tapAndAnswer("Teach", {"Ok"}), ElementsAre("Please select a row first"));
  ui::tapRow(table(), 2, 1);
  tap("Teach");
  EXPECT_EQ(column(1), shownPose());
  const PalletPara& working = wizard().workingCopy();
  EXPECT_NEAR(working.transitJ[1], 20, 0.01);
  look("pallet-assist-taught");

  cell.moveTo(kElsewhere);
  ui::tapRow(table(), 0, 1);
  tap("Goto");
  EXPECT_TRUE(near(kTaught));

  // A typed position is reached; the taught joints only choose the arm's configuration.
  cell.moveTo(kElsewhere);
  const QStringList taught = column(1);
  typeInto(2, 1, QString::number(taught[2].toDouble() - 50, 'f', 3));
  ui::tapRow(table(), 2, 1);
  tap("Goto");
  cell.awaitRest();
  EXPECT_EQ(column(1).mid(0, 2), shownPose().mid(0, 2));
  EXPECT_NEAR(system.curSeFrame.z, taught[2].toDouble() - 50, 0.01);

  // A point without taught joints is reached by a Cartesian move.
  const QStringList here = shownPose();
  cell.moveTo(kElsewhere);
  for (int row = 0; row < 6; ++row) typeInto(row, 4, here[row]);
  ui::tapRow(table(), 0, 4);
  tap("Goto");
  cell.awaitRest();
  EXPECT_EQ(shownPose().mid(0, 3), here.mid(0, 3));

  tap("OK");
  EXPECT_TRUE(cell.waitForLog("Save pallet config successfully"));
  EXPECT_NEAR(stored(kPallet).transitJ[1], 20, 0.01);
  EXPECT_EQ(stored(kPallet).leaveP[0], here[0].toDouble());
}

TEST_F(PalletAssist, TeachesOnlyInThePalletsFramesAndOnlyWhatItRead) {
  PalletPara para = small();
  para.tool = 1;
  *conf.getPara(kPallet) = para;
  tap("Cancel");
  tap("Assist settings");
  ui::tapRow(table(), 0, 2);
  EXPECT_THAT(tapAndAnswer("Teach", {"Ok"}), ElementsAre("The tool or user not matched!"));
  system.jogProxy->setToolId(0, true);
  tap("Teach");
  EXPECT_EQ(column(2), shownPose());

  // A position that cannot be read teaches nothing.
  cell.moveTo(kElsewhere);
  const QStringList before = column(2);
  cell.tap().refuse(kRpcMotGetCurJoint2);
  tap("Teach");
  EXPECT_TRUE(cell.waitForLog("Failed to get the current position"));
  cell.tap().relayAll();
  EXPECT_EQ(column(2), before);

  // Nor does a move go anywhere when the pallet's tool cannot be read.
  cell.tap().refuse(kRpcSeDataGetGtool);
  tap("Goto");
  EXPECT_TRUE(cell.waitForLog("Failed to read TOOL[1]"));
  cell.tap().relayAll();
  EXPECT_TRUE(near(kElsewhere));
}

TEST_F(PalletAssist, DetailShowsTheWholePoint) {
  EXPECT_THAT(tapAndAnswer("Detail", {"Ok"}), ElementsAre("Please select a cell first"));
  ui::tapRow(table(), 0, 3);
  tap("Teach");
  const rpc_se_frame pose = system.curSeFrame;
  const QStringList shown = tapAndAnswer("Detail", {"Ok"});
  ASSERT_EQ(shown.size(), 1);
  const QStringList lines = shown[0].split("\r\n");
  ASSERT_EQ(lines.size(), 3);  // The example robot has no external or base axes.
  EXPECT_EQ(lines[0], QString("Pre point Pos X:%1mm Y:%2mm Z:%3mm RX:%4deg RY:%5deg RZ:%6deg")
                          .arg(QString::number(pose.x, 'f', 3), QString::number(pose.y, 'f', 3),
                               QString::number(pose.z, 'f', 3), QString::number(pose.rx, 'f', 3),
                               QString::number(pose.ry, 'f', 3), QString::number(pose.rz, 'f', 3)));
  EXPECT_EQ(lines[1], QString("Pre point Config %1").arg(system.curCfg));
  EXPECT_EQ(lines[2], "Pre point Joint J1:10.000deg J2:20.000deg J3:10.000deg J4:0.000deg J5:60.000deg J6:0.000deg");
}

/// The pages' texts in a language; English needs none. It must be there before the pages are built.
/// The pages, in Chinese too, must fit the screen.
class PalletPagesIn : public testing::WithParamInterface<const char*>, protected Translation, public PalletSetup {
 protected:
  PalletPagesIn() : Translation(GetParam()) {}
};

TEST_P(PalletPagesIn, FitTheScreen) {
  const QString locale = GetParam();
  openProcess();
  look(locale + "-pallet-process");
  command(1);  // "Start"
  for (int page = 0; page < PalletSettingsForm::kPages; ++page) {
    wizard().updatePage(page);
    cell.refresh();
    look(QString("%1-pallet-settings-%2").arg(locale).arg(page));
  }
}

// Every page of a pallet names it in its title, and writes its number the same way, in either language.
TEST_P(PalletPagesIn, NumberThePalletAlikeInTheirTitles) {
  const QString locale = GetParam();
  QStringList titles;
  const auto keep = [&](const QString& shot) {
    titles << title();
    look(QString("%1-pallet-title-%2").arg(locale, shot));
  };
  openProcess();
  keep("process");
  command(0);  // "Debug"
  keep("debug");
  cell.page().pop();
  command(1);  // "Start"
  for (int page = 0; page < PalletSettingsForm::kPages; ++page) {
    wizard().updatePage(page);
    cell.refresh();
    keep(QString::number(page));
  }
  wizard().updatePage(2);
  ui::answer(QCoreApplication::translate("PalletSettingsForm", "Pyramid"));
  tap(QCoreApplication::translate("PalletSettingsForm", "Template"));
  keep("pyramid");

  ASSERT_EQ(titles.size(), 7);
  // Whether a space stands before and after the number.
  const auto spacing = [](const QString& text) {
    const int mark = text.indexOf("[6]");
    return std::pair(mark > 0 && text.at(mark - 1) == ' ', text.mid(mark + 3, 1) == " ");
  };
  for (const QString& each : titles) {
    EXPECT_TRUE(each.contains("[6]")) << each.toStdString();
    EXPECT_EQ(spacing(each), spacing(titles[0])) << each.toStdString();
  }
}

// The pallet's first stack stands on the plate's origin; the debugging page and the style's preview draw it.
TEST_P(PalletPagesIn, ShowTheDrawingOfALayerWithABoxOnTheOrigin) {
  const QString locale = GetParam();
  openProcess();
  command(0);  // "Debug"
  look(locale + "-pallet-debug-origin");
  cell.page().pop();
  tap(QCoreApplication::translate("PalletProcess", "Style settings"));
  bool shown = false;
  const WhenShown<PalletPreViewDialog> closer([&](PalletPreViewDialog& dialog) {
    QPixmap picture = cell.screen()->grab();
    QPainter(&picture).drawPixmap(cell.screen()->mapFromGlobal(dialog.mapToGlobal(QPoint())), dialog.grab());
    picture.save(ui::outputFolder("screenshots").filePath(QString("apps-%1-pallet-preview-origin.png").arg(locale)));
    shown = true;
    dialog.accept();
  });
  tap(QCoreApplication::translate("PalletStyleForm", "preView"));
  EXPECT_TRUE(shown);
}

// A value too wide for its column makes the assist table scroll sideways, where it must, only for as long as it is
// there.
TEST_P(PalletPagesIn, ScrollTheAssistTableSidewaysOnlyWhileAValueNeedsIt) {
  const QString locale = GetParam();
  openPage(QCoreApplication::translate("PalletProcess", "Assist settings"));
  const QScrollBar* sideways = table()->horizontalScrollBar();
  EXPECT_EQ(sideways->maximum(), 0);
  typeInto(0, 2, "-1234567890123456.789");
  cell.refresh();
  look(locale + "-pallet-assist-wide");
  // Whole, or in reach of the scroll bar.
  auto* shown = static_cast<UITableWidget*>(table());
  EXPECT_TRUE(sideways->maximum() > 0 || !shown->isCut(shown->model()->index(0, 2)));
  typeInto(0, 2, "650");
  cell.refresh();
  look(locale + "-pallet-assist-fits");
  EXPECT_EQ(sideways->maximum(), 0);
  EXPECT_EQ(cellText(0, 2), "650");
}

// A number field of the pallet's pages takes only a number of its kind: anything else is refused with the words of
// every other field, whether the edit ends with Return or with a command, and the value before it is kept.
TEST_P(PalletPagesIn, RefuseWhatIsNoNumberOfTheFieldsKindAndKeepTheValue) {
  const QString locale = GetParam();
  const QString illegal = QCoreApplication::translate("UINumEdit", "illegal data format");
  QStringList warned;
  const std::function<void(const QString&)> logged = Kit::hooks().warn;
  Kit::hooks().warn = [&](const QString& text) {
    warned << text;
    logged(text);
  };
  PalletPara para = small();
  para.tool = 3;
  *conf.getPara(kPallet) = para;
  ASSERT_TRUE(conf.savePalletConfig(kPallet));
  const auto settings = [](const char* source) { return QCoreApplication::translate("PalletSettingsForm", source); };
  const auto stage = [](const char* source) { return QCoreApplication::translate("PalletProcess", source); };

  // Ended with Return, and then with "OK" while the text is still being typed.
  openPage(stage("Base settings"));
  for (const char* typed : {"abc", "3.7", "99999999999"}) {
    for (const bool byReturn : {true, false}) {
      warned.clear();
      ui::tap(ui::findField(page(), settings("Tool")));
      if (byReturn) {
        ui::enter(typed);
        EXPECT_EQ(field(settings("Tool")), "3") << typed;
        tap(settings("OK"));
      } else {
        ui::type(QApplication::focusWidget(), typed);
        tap(settings("OK"));
      }
      EXPECT_EQ(warned, QStringList{illegal}) << typed << (byReturn ? " by Return" : " by OK");
      EXPECT_TRUE(
          cell.waitForLog(QCoreApplication::translate("PalletSettingsForm", "Save pallet config successfully")));
      EXPECT_EQ(stored(kPallet).tool, 3) << typed;
      tap(stage("Base settings"));
    }
  }
  ui::tap(ui::findField(page(), settings("Tool")));
  ui::enter("abc");
  look(locale + "-pallet-base-refused");
  tap(settings("Cancel"));

  openPage(stage("Assist settings"));
  warned.clear();
  typeInto(0, 2, "abc");
  EXPECT_EQ(warned, QStringList{illegal});
  EXPECT_EQ(cellText(0, 2), "650.000");
  look(locale + "-pallet-assist-refused");
  tap(settings("OK"));
  EXPECT_EQ(stored(kPallet).referenceP[0], 650);

  openPage(stage("Style settings"));
  ui::answer(settings("Pyramid"));
  tap(settings("Template"));
  const auto pyramid = [](const char* source) { return QCoreApplication::translate("PalletPyramidSettings", source); };
  fill(pyramid("Dec X num"), "1");
  for (const char* typed : {"abc", "3.7", "99999999999"}) {
    warned.clear();
    ui::tap(ui::findField(page(), pyramid("Dec X num")));
    ui::enter(typed);
    EXPECT_EQ(warned, QStringList{illegal}) << typed;
    EXPECT_EQ(field(pyramid("Dec X num")), "1") << typed;
  }
  look(locale + "-pallet-pyramid-refused");
  Kit::hooks().warn = logged;
}

INSTANTIATE_TEST_SUITE_P(, PalletPagesIn, testing::Values("en", "zh_CN"),
                         [](const testing::TestParamInfo<const char*>& info) { return std::string(info.param); });

}  // namespace
