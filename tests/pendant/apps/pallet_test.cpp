// Palletising: the pendant's copy of the pallets and its transfer, on the real controller.
#include "pendant/apps/pallet/pallet_conf.h"
#include "tests/pendant/apps/apps_fixture.h"

namespace {

rpc_Stack stack(double x, double y) { return {.preP = {0, 0, 50, 0}, .objP = {x, y, 0, 90}, .levP = {0, 0, 80, 0}}; }

/// Nine layers and three styles of each kind, one custom style with 17 stacks: every list crosses a block.
PalletPara large() {
  PalletPara para;
  para.memo = rpc_text<256>("Cartons, 9 layers: \"A\\B\"");
  para.tool = 2, para.user = 64;
  para.plate = {140, 1200, 800}, para.object = {200, 400, 300};
  para.referenceP = {500, 100, 20, 180, 0, 90};
  para.leaveCONFIG = 3;
  para.layerNum = 9;
  for (int layer = 0; layer < 9; ++layer) {
    para.layerHeight.append(200.0 * (layer + 1));
    para.transitHeight.append(250.0 * (layer + 1));
    para.layerStyle.append(unsigned(layer % 3));
  }
  pallet_Style custom{.styleType = kCustomStyle, .objNum = 17};
  for (int i = 0; i < 17; ++i) custom.paras.append(stack(10.0 * i, -5.0 * i));
  pallet_Style grid{.styleType = kColRowStyle, .objNum = 6, .col = 3, .row = 2, .colSpacing = 410, .rowSpacing = 310};
  grid.firstStack = stack(200, 150);
  pallet_Style corners{.styleType = kFourPointStyle, .objNum = 4, .col = 2, .row = 2};
  corners.firstStack = stack(0, 0);
  corners.firstStack.useAssist = 1;
  for (int p = 0; p < 4; ++p) corners.point4[std::size_t(p)] = {.X = 100.0 * p, .Y = 50, .RZ = 90, .CONFIG = p};
  para.styles = {custom, grid, corners};
  para.styleNum = 3;
  return para;
}

class PalletModel : public AppsTest {
 protected:
  /// Through the tap from the start: connecting loads the pallets again.
  PalletModel() { cell.tap(); }

  PalletConf& conf = system.proxy<PalletConf>();

  /// The pallet as the controller holds it now.
  PalletPara stored(int n) {
    PalletConf fresh(system);
    EXPECT_TRUE(fresh.downloadPalletPara(system.rpc, n));
    return *fresh.getPara(n);
  }
};

void expectSame(const PalletPara& a, const PalletPara& b) {
  EXPECT_EQ(a.memo, b.memo);
  EXPECT_EQ(a.tool, b.tool);
  EXPECT_EQ(a.user, b.user);
  EXPECT_EQ(a.plate.lenght, b.plate.lenght);
  EXPECT_EQ(a.object.width, b.object.width);
  EXPECT_EQ(a.referenceP, b.referenceP);
  EXPECT_EQ(a.leaveCONFIG, b.leaveCONFIG);
  EXPECT_EQ(a.layerNum, b.layerNum);
  EXPECT_EQ(a.layerHeight, b.layerHeight);
  EXPECT_EQ(a.transitHeight, b.transitHeight);
  EXPECT_EQ(a.layerStyle, b.layerStyle);
  ASSERT_EQ(a.styles.size(), b.styles.size());
  for (int i = 0; i < a.styles.size(); ++i) {
    const pallet_Style &x = a.styles[i], &y = b.styles[i];
    EXPECT_EQ(x.styleType, y.styleType) << i;
    EXPECT_EQ(x.objNum, y.objNum) << i;
    EXPECT_EQ(x.paras, y.paras) << i;
    EXPECT_EQ(std::tie(x.col, x.row, x.colSpacing, x.rowSpacing), std::tie(y.col, y.row, y.colSpacing, y.rowSpacing));
    EXPECT_EQ(x.firstStack, y.firstStack) << i;
    EXPECT_EQ(x.point4, y.point4) << i;
  }
}

TEST_F(PalletModel, APalletTravelsInBlocksOfEight) {
  *conf.getPara(5) = large();
  cell.tap().take(kRpcPalletSetConfLayerInfo);
  ASSERT_TRUE(conf.savePalletConfig(5));

  const auto layers = cell.tap().take(kRpcPalletSetConfLayerInfo);
  ASSERT_EQ(layers.size(), 1u);
  EXPECT_EQ(std::tie(layers[0].first, layers[0].count), std::tuple(8, 1));
  std::vector<std::pair<int, int>> blocks;
  for (const auto& request : cell.tap().take(kRpcPalletSetConfStack)) blocks.emplace_back(request.first, request.count);
  EXPECT_THAT(blocks, ElementsAre(std::pair(8, 8), std::pair(16, 1)));

  // A four-point grid keeps no object point or spacings of its first stack.
  PalletPara expected = large();
  expected.styles[2].firstStack.objP = {};
  cell.tap().take(kRpcPalletGetConfStack);
  expectSame(stored(5), expected);
  std::vector<int> firsts;
  for (const auto& request : cell.tap().take(kRpcPalletGetConfStack)) firsts.push_back(request.first);
  EXPECT_THAT(firsts, ElementsAre(8, 16));

  // The file holds it: a restarted controller gives it back.
  cell.restartController();
  conf.load(system.rpc);
  EXPECT_TRUE(conf.isRead(5));
  expectSame(*conf.getPara(5), expected);
}

TEST_F(PalletModel, SmallPalletsNeedNoFurtherBlocks) {
  PalletPara para;
  para.layerNum = 8;
  for (int layer = 0; layer < 8; ++layer) {
    para.layerHeight.append(100.0 * layer), para.transitHeight.append(0), para.layerStyle.append(0);
  }
  pallet_Style custom{.styleType = kCustomStyle, .objNum = 8};
  for (int i = 0; i < 8; ++i) custom.paras.append(stack(i, i));
  para.styles = {custom};
  para.styleNum = 1;
  *conf.getPara(0) = para;
  ASSERT_TRUE(conf.savePalletConfig(0));
  EXPECT_TRUE(cell.tap().take(kRpcPalletSetConfLayerInfo).empty());
  EXPECT_TRUE(cell.tap().take(kRpcPalletSetConfStack).empty());
  expectSame(stored(0), para);

  // Without styles the head is all there is to read.
  cell.tap().take(kRpcPalletGetConfStyleType);
  EXPECT_EQ(stored(40).styleNum, 0);
  EXPECT_TRUE(cell.tap().take(kRpcPalletGetConfStyleType).empty());
}

TEST_F(PalletModel, OnlyPalletsOneToSixtyFourExist) {
  EXPECT_EQ(conf.getPara(-1), nullptr);
  EXPECT_EQ(conf.getPara(64), nullptr);
  EXPECT_NE(conf.getPara(63), nullptr);
  cell.tap().take(kRpcPalletSetCfgHead);
  EXPECT_FALSE(conf.save(system.rpc, 64));
  EXPECT_FALSE(conf.savePalletConfig(-1));
  EXPECT_TRUE(cell.tap().take(kRpcPalletSetCfgHead).empty());
  conf.setDefault(64);

  *conf.getPara(7) = large();
  conf.setDefault(7);
  EXPECT_EQ(conf.getPara(7)->layerNum, 0);
  EXPECT_TRUE(conf.getPara(7)->styles.isEmpty());
}

TEST_F(PalletModel, AFailedStorePutsTheLastStoredPalletBack) {
  *conf.getPara(3) = large();
  ASSERT_TRUE(conf.savePalletConfig(3));

  // One style more than the head announces: the controller refuses it after it has taken the head.
  PalletPara broken = large();
  broken.memo = rpc_text<256>("half");
  broken.styleNum = 2;
  *conf.getPara(3) = broken;
  cell.tap().take(kRpcPalletSaveConf);
  EXPECT_FALSE(conf.savePalletConfig(3));
  EXPECT_TRUE(cell.waitForLog("Save pallet config failed"));
  EXPECT_TRUE(cell.tap().take(kRpcPalletSaveConf).empty());
  EXPECT_EQ(conf.getPara(3)->memo.view(), large().memo.view());

  // The controller's memory holds the good pallet again, so the next save of another pallet writes no half one.
  PalletPara expected = large();
  expected.styles[2].firstStack.objP = {};
  expectSame(stored(3), expected);

  // A kind that no pallet has is refused as well.
  PalletPara odd = large();
  odd.styles[1].styleType = 7;
  *conf.getPara(3) = odd;
  EXPECT_FALSE(conf.savePalletConfig(3));
  EXPECT_EQ(conf.getPara(3)->styles[1].styleType, kColRowStyle);
}

TEST_F(PalletModel, AnUnreadPalletIsNeverStoredOverTheGoodOne) {
  *conf.getPara(5) = large();
  ASSERT_TRUE(conf.savePalletConfig(5));

  cell.tap().refuse(kRpcPalletGetCfgHead);
  conf.load(system.rpc);
  EXPECT_FALSE(conf.isRead(5));
  EXPECT_EQ(conf.getPara(5)->layerNum, 0);
  conf.getPara(5)->memo = rpc_text<256>("edited while unread");
  EXPECT_FALSE(conf.savePalletConfig(5));
  EXPECT_TRUE(cell.waitForLog("Save pallet config failed"));
  EXPECT_FALSE(conf.readBeforeEdit(5));
  EXPECT_TRUE(cell.waitForLog("Get pallet config failed, please retry."));

  cell.tap().relayAll();
  EXPECT_EQ(stored(5).layerNum, 9);
  ASSERT_TRUE(conf.readBeforeEdit(5));
  EXPECT_EQ(conf.getPara(5)->layerNum, 9);
  EXPECT_EQ(conf.getPara(5)->memo.view(), large().memo.view());
}

}  // namespace

namespace {

class PalletList : public PalletModel {
 protected:
  PalletList() {
    *conf.getPara(5) = large();
    EXPECT_TRUE(conf.savePalletConfig(5));
    EXPECT_TRUE(rpc_pallet_set_info_by_layer(system.rpc, 5, 1, 3));
    cell.open("PalletForm");
  }

  /// Taps the cell, "Edit", and types the text into its editor.
  void edit(int row, int column, const QString& text) {
    ui::tapRow(table(), row, column);
    tap("Edit");
    ui::enter(text);
    cell.refresh();
  }

  /// What the pendant has logged since the last call.
  QStringList logged() {
    QStringList texts;
    for (const rpc_sys_log_info& record : cell.tap().take(kRpcSysAddLog)) texts << toQString(record.text);
    return texts;
  }

  std::array<std::int32_t, 3> progress(int n) {
    std::array<std::int32_t, 3> info{};
    EXPECT_TRUE(rpc_pallet_get_info(system.rpc, n, info));
    return info;
  }
};

TEST_F(PalletList, ShowsEachPalletsMemoAndTheProgressOfThoseSetUp) {
  EXPECT_EQ(title(), "Pallet");
  EXPECT_EQ(table()->rowCount(), 64);
  EXPECT_EQ(cellText(0, 1), "Stacking");
  EXPECT_EQ(cellText(5, 0), "6");
  EXPECT_EQ(cellText(5, 1), "Cartons, 9 layers: \"A\\B\"");
  EXPECT_EQ(std::pair(cellText(5, 2), cellText(5, 3)), std::pair(QString("2"), QString("4")));
  EXPECT_EQ(std::pair(cellText(6, 2), cellText(6, 3)), std::pair(QString(), QString()));
  look("pallet");

  // A failed read leaves -1, shown as 0.
  cell.tap().refuse(kRpcPalletGetInfo);
  cell.refresh();
  EXPECT_EQ(std::pair(cellText(5, 2), cellText(5, 3)), std::pair(QString("0"), QString("0")));

  // ...and a place is never made of it.
  edit(5, 2, "3");
  EXPECT_TRUE(cell.waitForLog("Set pallet layer failed."));
  cell.tap().relayAll();
  EXPECT_EQ(progress(5)[1], 1);
}

TEST_F(PalletList, TheProgressIsSetFromALayerOrAStack) {
  edit(5, 2, "2");
  EXPECT_EQ(progress(5)[1], 1);
  EXPECT_EQ(progress(5)[2], 3);
  edit(5, 3, "5");
  EXPECT_EQ(progress(5)[2], 4);
  EXPECT_EQ(cellText(5, 3), "5");

  // A text that is no whole number is 0, refused as a layer or a stack below 1 is; the cell shows the stored one again.
  logged();
  for (const char* bad : {"abc", "0", "-3", "2.5", ""}) {
    edit(5, 2, bad);
    EXPECT_EQ(logged(), QStringList{"Value not good."}) << bad;
    EXPECT_EQ(cellText(5, 2), "2") << bad;
  }
  edit(5, 3, "x");
  EXPECT_EQ(logged(), QStringList{"Value not good."});
  EXPECT_EQ(std::pair(progress(5)[1], progress(5)[2]), std::pair(1, 4));
  look("pallet-refused");

  cell.tap().refuse(kRpcPalletSaveInfo);
  edit(5, 3, "1");
  EXPECT_TRUE(cell.waitForLog("Set pallet stack failed."));
  cell.tap().relayAll();

  ui::tapRow(table(), 5);
  tap("Pallet Reset");
  EXPECT_EQ(progress(5), (std::array<std::int32_t, 3>{0, 0, 0}));
  cell.tap().refuse(kRpcPalletResetInfo);
  tap("Pallet Reset");
  EXPECT_TRUE(cell.waitForLog("Reset pallet failed."));
}

TEST_F(PalletList, AMemoIsStoredWholeAndCutAtACharacter) {
  edit(5, 1, QString(200, u'箱'));
  PalletPara kept = stored(5);
  EXPECT_EQ(QString::fromStdString(std::string(kept.memo.view())), QString(85, u'箱'));
  EXPECT_EQ(kept.layerNum, 9);
  EXPECT_EQ(cellText(5, 1), QString(85, u'箱'));

  // A refused store puts the stored memo back.
  cell.tap().refuse(kRpcPalletSaveConf);
  edit(5, 1, "Lost");
  EXPECT_TRUE(cell.waitForLog("Set pallet memo failed."));
  cell.tap().relayAll();
  EXPECT_EQ(cellText(5, 1), QString(85, u'箱'));
  EXPECT_EQ(stored(5).memo, kept.memo);

  ui::tapRow(table(), 5, 0);
  EXPECT_THAT(tapAndAnswer("Edit", {"Ok"}), ElementsAre("Please select a cell first"));
}

TEST_F(PalletList, APalletIsCopiedOverAnotherOrCleared) {
  ui::tapRow(table(), 5);
  EXPECT_THAT(tapAndAnswer("Import", {"Craft6", "Ok"}), ElementsAre("Please select a different item."));
  EXPECT_THAT(tapAndAnswer("Import", {"Craft1", "No"}), ElementsAre("Craft6 will replaced by Craft1, are you sure?"));
  EXPECT_EQ(stored(5).layerNum, 9);

  ui::tapRow(table(), 9);
  tapAndAnswer("Import", {"Craft6", "Yes"});
  PalletPara expected = large();
  expected.styles[2].firstStack.objP = {};
  expectSame(stored(9), expected);
  cell.refresh();
  EXPECT_EQ(cellText(9, 1), cellText(5, 1));

  EXPECT_THAT(tapAndAnswer("Clear", {"Yes"}),
              ElementsAre("This operation will clear the select setting,are you sure?"));
  EXPECT_EQ(stored(9).layerNum, 0);
  cell.refresh();
  EXPECT_EQ(cellText(9, 2), "");

  // A refused store says so and keeps the pallet.
  ui::tapRow(table(), 5);
  cell.tap().refuse(kRpcPalletSetCfgHead);
  tapAndAnswer("Clear", {"Yes"});
  EXPECT_TRUE(cell.waitForLog("Save pallet config failed"));
  cell.tap().relayAll();
  EXPECT_EQ(conf.getPara(5)->layerNum, 9);
  EXPECT_EQ(stored(5).layerNum, 9);
}

TEST_F(PalletList, OnlyAnEditorChangesPallets) {
  // An edit begun by an editor and ended by an operator stores nothing.
  ui::tapRow(table(), 5, 2);
  tap("Edit");
  cell.logIn(Level::Operator);
  logged();
  ui::enter("3");
  EXPECT_EQ(logged(), QStringList{"operator or not manual mode not allowed to edit!"});
  EXPECT_EQ(progress(5)[1], 1);

  cell.refresh();
  EXPECT_EQ(enabledOf({"Import", "Clear", "Pallet Reset", "Edit"}), QStringList());
}

}  // namespace
