// The pyramid template: the layers it makes, what it refuses, and the template kept on the controller.
#include <QSignalSpy>

#include "pendant/apps/pallet/pallet_pyramid.h"
#include "pendant/kit/vutils.h"
#include "pendant/rpc/system.h"
#include "tests/pendant/apps/apps_fixture.h"

namespace {

constexpr auto kStore = rpc_param_category_enum::Pendant;

class PalletPyramid : public AppsTest {
 protected:
  PalletPyramid() {
    para.layerNum = 2;
    para.object = {150, 300, 300};
    para.referenceP = {500, 100, 20, 180, 0, 90};
    cell.open("PalletForm");
  }

  /// Opens the page for pallet `index` + 1 on `para`.
  void open(int index) {
    auto* pyramid = UIViewController::findViewController<PalletPyramidSettings>();
    ASSERT_NE(pyramid, nullptr);
    spy = std::make_unique<QSignalSpy>(pyramid, &PalletPyramidSettings::onEditFinished);
    pyramid->setConfig(index, &para);
    cell.page().push(pyramid);
    cell.refresh();
  }

  void counts(const QString& layers, const QString& x, const QString& xDec, const QString& y, const QString& yDec) {
    fill("Layer num", layers);
    fill("Bottom X num", x);
    fill("Dec X num", xDec);
    fill("Bottom Y num", y);
    fill("Dec Y num", yDec);
  }

  void point(int row, const QString& x, const QString& y, const QString& z) {
    for (const auto& [column, value] : {std::pair{1, x}, {2, y}, {3, z}}) {
      ui::tapRow(table(), row, column);
      tap("Edit");
      ui::enter(value);
    }
    cell.refresh();
  }

  QString shown() {
    QStringList texts{field("Layer num"), field("Bottom X num"), field("Dec X num"), field("Bottom Y num"),
                      field("Dec Y num")};
    for (int row = 0; row < 3; ++row) {
      for (int column = 1; column < 4; ++column) texts << cellText(row, column);
    }
    return texts.join(' ');
  }

  std::string stored(const char* key) {
    std::string text;
    EXPECT_TRUE(rpc_sys_get_text(system.rpc, kStore, key, text));
    return text;
  }

  /// The X and Y of each stack of a layer.
  static std::vector<std::pair<double, double>> places(const pallet_Style& style) {
    std::vector<std::pair<double, double>> all;
    for (const rpc_Stack& stack : style.paras) all.emplace_back(stack.objP.X, stack.objP.Y);
    return all;
  }

  PalletPara para;
  std::unique_ptr<QSignalSpy> spy;
};

TEST_F(PalletPyramid, EachLayerIsSmallerAndCentredOnTheOneBelow) {
  open(0);
  EXPECT_EQ(title(), "Pallet [1] Pyramid");
  EXPECT_EQ(shown(), "2 0 0 0 0 0.000 0.000 0.000 0.000 0.000 0.000 0.000 0.000 0.000");
  counts("5", "4", "1", "3", "1");
  point(1, "900", "0", "0");
  point(2, "0", "600", "0");
  look("pallet-pyramid");
  EXPECT_THAT(tapAndAnswer("OK", {"Yes"}),
              ElementsAre("Generate styles base on Pyramid settings,styles will be replace,are you sure?"));
  EXPECT_NE(pageName(), "PalletPyramidSettings");
  ASSERT_EQ(spy->size(), 1);
  EXPECT_EQ(spy->at(0).at(0).toBool(), true);

  // Three layers still have a column and a row: 12, 6 and 2 stacks, 300 mm apart.
  EXPECT_EQ(std::tie(para.layerNum, para.styleNum, para.layerStyleType), std::tuple(3, 3, 0));
  ASSERT_EQ(para.styles.size(), 3);
  EXPECT_THAT(places(para.styles[1]),
              ElementsAre(std::pair(150.0, 150.0), std::pair(450.0, 150.0), std::pair(750.0, 150.0),
                          std::pair(150.0, 450.0), std::pair(450.0, 450.0), std::pair(750.0, 450.0)));
  EXPECT_THAT(places(para.styles[2]), ElementsAre(std::pair(300.0, 300.0), std::pair(600.0, 300.0)));
  EXPECT_EQ(places(para.styles[0]).back(), std::pair(900.0, 600.0));
  for (const pallet_Style& style : para.styles) {
    EXPECT_EQ(std::tie(style.styleType, style.objNum, style.col, style.row),
              std::tuple(kCustomStyle, int(style.paras.size()), 0, 0));
    EXPECT_EQ(style.firstStack.useAssist, 1);
    EXPECT_TRUE(std::ranges::all_of(style.paras, [](const rpc_Stack& stack) { return stack.useAssist == 1; }));
  }
  EXPECT_EQ(para.layerStyle, (QList<unsigned>{0, 1, 2}));
  EXPECT_EQ(para.layerHeight, (QList<double>{0, 150, 300}));
  EXPECT_EQ(para.transitHeight, para.layerHeight);

  // Stored, the pallet puts the first box of the second layer half a step in and one box higher.
  PalletConf& conf = system.proxy<PalletConf>();
  *conf.getPara(0) = para;
  ASSERT_TRUE(conf.savePalletConfig(0));
  int tool = 0, user = 0;
  std::array<rpc_PalletP, 4> points{};
  ASSERT_TRUE(rpc_pallet_get_points(system.rpc, 0, 12, tool, user, points[0], points[1], points[2], points[3]));
  EXPECT_EQ(std::tuple(points[2].X, points[2].Y, points[2].Z), std::tuple(650.0, 250.0, 170.0));

  // The template keeps the layers asked for, and opens again as it was left.
  EXPECT_EQ(stored("PalletTemplate_1"),
            "{'Type':'Pyramid','LayerNum':5,'XNum':4,'XDec':1,'YNum':3,'YDec':1,'StartP':{'X':0,'Y':0,'Z':0},"
            "'EndXP':{'X':900,'Y':0,'Z':0},'EndYP':{'X':0,'Y':600,'Z':0}}");
  open(0);
  EXPECT_EQ(shown(), "5 4 1 3 1 0.000 0.000 0.000 900.000 0.000 0.000 0.000 600.000 0.000");
  tap("Cancel");
  EXPECT_EQ(spy->size(), 0);
}

TEST_F(PalletPyramid, LayersOfOneSizeAndSingleColumns) {
  para.layerHeightType = 1;
  para.layerTransitType = 2;
  open(3);
  // Without decrements every layer is the bottom one; one column lies on the line of the first stack and the rows.
  counts("3", "1", "0", "2", "0");
  point(0, "10", "20", "30");
  point(1, "500", "500", "500");
  point(2, "10", "420", "70");
  tapAndAnswer("OK", {"Yes"});
  ASSERT_EQ(para.layerNum, 3);
  for (const pallet_Style& style : para.styles) {
    ASSERT_EQ(style.paras.size(), 2);
    EXPECT_EQ(style.paras[0].objP, (rpc_StackP{10, 20, 30, 0}));
    EXPECT_EQ(style.paras[1].objP, (rpc_StackP{10, 420, 70, 0}));
  }
  EXPECT_EQ(para.layerHeight, (QList<double>{150, 150, 150}));
  EXPECT_EQ(para.transitHeight, (QList<double>{0, 150, 300}));

  // A decrement far larger than the bottom leaves one layer.
  open(3);
  counts("9", "4", "100000", "3", "0");
  tapAndAnswer("OK", {"Yes"});
  EXPECT_EQ(para.layerNum, 1);
  EXPECT_EQ(para.styles[0].paras.size(), 12);
}

TEST_F(PalletPyramid, WrongSizesChangeNothing) {
  open(1);
  const struct {
    const char* counts[5];
    QString message;
  } rows[] = {
      {{"0", "4", "1", "3", "1"}, "layer num should bigger than 0."},
      {{"5", "0", "1", "3", "1"}, "bottom X num should bigger than 0."},
      {{"5", "4", "-1", "3", "1"}, "dec X num should bigger than 0."},
      {{"5", "4", "1", "-3", "1"}, "bottom Y num should bigger than 0."},
      {{"5", "4", "1", "3", "-1"}, "dec Y num should bigger than 0."},
      {{"1000", "4", "1", "3", "1"}, "layer num should be between 1 and 999."},
      {{"5", "1000", "0", "1", "0"}, "bottom stack num should not be bigger than 999."},
      {{"5", "100000", "1", "100000", "1"}, "bottom stack num should not be bigger than 999."},
  };
  for (const auto& row : rows) {
    counts(row.counts[0], row.counts[1], row.counts[2], row.counts[3], row.counts[4]);
    EXPECT_THAT(tapAndAnswer("OK", {}), ElementsAre()) << row.message.toStdString();
    EXPECT_TRUE(cell.waitForLog(row.message));
  }
  counts("5", "4", "1", "3", "1");
  tapAndAnswer("OK", {"No"});
  EXPECT_EQ(para.layerNum, 2);
  EXPECT_TRUE(para.styles.isEmpty());
  EXPECT_EQ(spy->size(), 0);

  // A template that cannot be stored is said to be lost; the layers are made all the same.
  cell.tap().refuse(kRpcSysSetText);
  tapAndAnswer("OK", {"Yes"});
  EXPECT_TRUE(cell.waitForLog("Save pyramid template failed."));
  EXPECT_EQ(para.layerNum, 3);
  EXPECT_EQ(spy->size(), 1);
}

TEST_F(PalletPyramid, AStoredTemplateIsReadInEitherQuotesAndOnlyIfItIsAPyramid) {
  const struct {
    std::string text;
    QString shown;
  } rows[] = {
      {R"({"Type":"Pyramid","XNum":7,"StartP":{"X":1.5},"EndYP":{"Y":-2.25,"Z":3}})",
       "2 7 0 0 0 1.500 0.000 0.000 0.000 0.000 0.000 0.000 -2.250 3.000"},
      {"{'Type':'Pyramid','LayerNum':4,'YDec':2}", "4 0 0 0 2 0.000 0.000 0.000 0.000 0.000 0.000 0.000 0.000 0.000"},
      {"{'Type':'Box','XNum':7}", "2 0 0 0 0 0.000 0.000 0.000 0.000 0.000 0.000 0.000 0.000 0.000"},
      {"{'Type':7,'XNum':7}", "2 0 0 0 0 0.000 0.000 0.000 0.000 0.000 0.000 0.000 0.000 0.000"},
      {"{'Type':'Pyr", "2 0 0 0 0 0.000 0.000 0.000 0.000 0.000 0.000 0.000 0.000 0.000"},
  };
  for (const auto& row : rows) {
    ASSERT_TRUE(rpc_sys_set_text(system.rpc, kStore, "PalletTemplate_64", row.text));
    open(63);
    EXPECT_EQ(shown(), row.shown) << row.text;
    tap("Cancel");
  }
}

TEST_F(PalletPyramid, APointIsTaughtOnThePalletAndGoneTo) {
  cell.setServo(true);
  cell.moveTo({0, 10, 10, 0, 60, 0});
  const rpc_se_frame reference = system.curSeFrame;
  para.referenceP = {reference.x, reference.y, reference.z, reference.rx, reference.ry, reference.rz};
  cell.moveTo({5, 15, 5, 0, 60, 5});
  const rpc_se_frame taught = system.curSeFrame;
  open(2);
  ui::tapRow(table(), 1, 1);
  tap("Teach");
  EXPECT_EQ(cellText(1, 1), VUtils::number(taught.x - reference.x));
  EXPECT_EQ(cellText(1, 2), VUtils::number(taught.y - reference.y));
  EXPECT_EQ(cellText(1, 3), "0.000");

  // The move keeps the reference's height and orientation.
  cell.moveTo({0, 10, 10, 0, 60, 0});
  tapAndAnswer("Goto", {"goto put"});
  const auto arrived = [&] {
    if (!system.syncFrameInfo()) return false;
    const rpc_se_frame& now = system.curSeFrame;
    return std::abs(now.x - taught.x) < 0.05 && std::abs(now.y - taught.y) < 0.05 &&
           std::abs(now.z - reference.z) < 0.05 && std::abs(now.rz - reference.rz) < 0.01;
  };
  EXPECT_TRUE(cell.waitFor(arrived));
  cell.awaitRest();

  cell.tap().refuse(kRpcPalletCalAngle);
  ui::tapRow(table(), 0, 1);
  tap("Teach");
  EXPECT_TRUE(cell.waitForLog("Teach failed,please retry."));
  EXPECT_EQ(cellText(0, 1), "0.000");
  cell.tap().refuse(kRpcPalletCalPose);
  tapAndAnswer("Goto", {"goto pre"});
  EXPECT_TRUE(cell.waitForLog("Calculate target failed, please retry."));
}

}  // namespace
