// pallet.yml and pallet_info.yml.
#include <gmock/gmock.h>

#include "controller/packages/pallet/pallet_sys.h"
#include "tests/support/log_watcher.h"
#include "tests/support/temp_cell.h"

namespace tesmar::test {
namespace {

using namespace testing;

std::string items(int count, std::string_view item) {
  std::string text = "items:\n";
  for (int i = 0; i < count; ++i) text += "- " + std::string(item) + "\n";
  return text;
}

TEST(PalletFiles, ReadWhatTheyCanAndLeaveTheRestAtZero) {
  const TempCell cell;
  PalletSys pallets;
  cell.write("config/pallet.yml", items(70, "{tool: 7}"));
  cell.write("config/pallet_info.yml", items(70, "{index: -5}"));
  ASSERT_TRUE(pallets.load());
  EXPECT_EQ(std::pair(pallets.getPara(63)->tool, pallets.getPara(63)->index), std::pair(7, -5));

  cell.write("config/pallet.yml", R"(items:
- plain
- palletType: 1.9
  memo: "a: b"
  styles:
  - {styleType: 1, objNum: 99, col: 3, row: 4, colSpacing: 12.500000, rowSpacing: 2.5}
  - 7
  - {styleType: 0, objNum: 2, paras: [{objP: {X: 1, RZ: 30}, useAssist: 1}, 0]}
  layerHeight: [1, 2]
  layerHeight: [3]
  referenceP: {Y: 5, RZ: 6, Q: 9}
  plate: {lenght: 3, height: 1}
- palletType: many
  tool: 2
)");
  cell.write("config/pallet_info.yml", "items:\n- {index: 10000}\n");
  ASSERT_TRUE(pallets.load());
  EXPECT_EQ(*pallets.getPara(0), (PalletPara{.index = 10000}));
  const PalletPara& pallet = *pallets.getPara(1);
  EXPECT_EQ(pallet.palletType, 1);
  EXPECT_EQ(pallet.memo.view(), "a: b");
  ASSERT_EQ(pallet.styles.size(), 3U);
  EXPECT_EQ(pallet.styles[0],
            (Style{.styleType = 1, .objNum = 12, .col = 3, .row = 4, .colSpacing = 12.5, .rowSpacing = 2.5}));
  EXPECT_EQ(pallet.styles[1], Style{});
  EXPECT_EQ(pallet.styles[2].paras, (std::vector<Stack>{{.objP = {1, 0, 0, 30}, .useAssist = 1}, {}}));
  // Written twice, so that nobody can tell which is meant: neither is used.
  EXPECT_EQ(pallet.layerHeight, std::vector<double>{});
  EXPECT_EQ(pallet.reference.P, (std::array<double, 6>{0, 5, 0, 0, 0, 6}));
  EXPECT_EQ(pallet.plate, (PalletVolume{.height = 1, .lenght = 3}));
  EXPECT_EQ(std::pair(pallets.getPara(2)->palletType, pallets.getPara(2)->tool), std::pair(0, 2));
  EXPECT_EQ(*pallets.getPara(3), PalletPara{});

  cell.remove("config/pallet.yml");
  cell.remove("config/pallet_info.yml");
  EXPECT_TRUE(pallets.load());
  EXPECT_FALSE(pallets.loadInfo());
  EXPECT_EQ(*pallets.getPara(1), PalletPara{});
}

TEST(PalletFiles, WriteInTheirOwnLayoutAndReadBackTheSamePallets) {
  const TempCell cell;
  PalletSys pallets;
  PalletPara& pallet = *pallets.getPara(0);
  pallet = {.palletType = 1,
            .memo = rpc_text<256>::whole(std::string(200, 'm') + "\"'\\: #{[码垛\n" + std::string(56, 'x')),
            .tool = 64,
            .user = 3,
            .plate = {1, 2, 3},
            .styleNum = 4,
            .layerNum = 2,
            .layerHeightType = 1,
            .dismantlingSequence = 1,
            .layerHeight = {100, 120.25},
            .layerStyle = {0, 2},
            .index = 5};
  pallet.transit = {.P = {1, 2, 3, 4, 5, 6}, .J = {7}, .EXT = {8}, .BASE = {9, 10, 11}, .CONFIG = 12};
  Style custom{.objNum = 2, .paras = {{.preP = {1, 2, 3, 0}, .objP = {4, 5, 6, 7}, .useAssist = 1}, {}}};
  Style grid{.styleType = 1,
             .objNum = 6,
             .col = 2,
             .row = 3,
             .colSpacing = 10,
             .rowSpacing = 20,
             .firstStack = {.objP = {1, 1, 1, 1}}};
  Style corners{.styleType = 2, .objNum = 1, .col = 1, .row = 1, .firstStack = {.levP = {0, 0, 5, 0}}};
  corners.point4[3] = {.X = 1, .RZ = 2, .BASEJ3 = 3, .CONFIG = 4};
  pallet.styles = {custom, grid, corners, Style{.styleType = 7, .objNum = 3}};
  *pallets.getPara(63) = pallet;

  ASSERT_TRUE(pallets.saveConf() && pallets.saveInfo());
  const std::string text = cell.read("config/pallet.yml");
  EXPECT_THAT(text, StartsWith("---\nitems:\n- palletType: 1\n  memo: \"mmm"));
  EXPECT_THAT(text, HasSubstr(R"(
  plate: {lenght: 3.000000, width: 2.000000, height: 1.000000}
  object: {lenght: 0.000000, width: 0.000000, height: 0.000000}
  layerNum: 2
  layerStyleType: 0
  layerHeightType: 1
  layerTransitType: 0
  layerBoolTransitHigher: 0
  dismantlingSequence: 1
  layerHeight: [100.000000,120.250000]
  referenceP: {X: 0.000000, Y: 0.000000, Z: 0.000000, RX: 0.000000, RY: 0.000000, RZ: 0.000000}
)"));
  EXPECT_THAT(text, HasSubstr(R"(
  transitBASE: {J1: 9.000000, J2: 10.000000, J3: 11.000000}
  transitCONFIG: 12
)"));
  EXPECT_THAT(text, HasSubstr(R"(
  styleNum: 4
  styles:
  - styleType: 0
    objNum: 2
    paras:
    - preP: {X: 1.000000, Y: 2.000000, Z: 3.000000, RZ: 0.000000}
      objP: {X: 4.000000, Y: 5.000000, Z: 6.000000, RZ: 7.000000}
      levP: {X: 0.000000, Y: 0.000000, Z: 0.000000, RZ: 0.000000}
      useAssist: 1
)"));
  EXPECT_THAT(text, HasSubstr(R"(
  - styleType: 2
    col: 1
    row: 1
    firstStack:
      useAssist: 0
      preP: {X: 0.000000, Y: 0.000000, Z: 0.000000, RZ: 0.000000}
      objP: {X: 0.000000, Y: 0.000000, Z: 0.000000, RZ: 0.000000}
      levP: {X: 0.000000, Y: 0.000000, Z: 5.000000, RZ: 0.000000}
    point4:
)"));
  EXPECT_THAT(text, HasSubstr(R"(
  - styleType: 7
  layerStyle: [0,2]
- palletType: 0
  memo: 
  tool: 0
)"));
  EXPECT_THAT(text, EndsWith("  layerStyle: [0,2]\n...\n"));
  EXPECT_THAT(cell.read("config/pallet_info.yml"), StartsWith("---\nitems:\n- {index: 5}\n- {index: 0}\n"));

  PalletSys read;
  ASSERT_TRUE(read.load());
  pallet.styles[3] = {.styleType = 7};
  pallet.memo = rpc_text<256>(pallet.memo.view());  // A memo that fills its field comes back in 255 bytes.
  EXPECT_EQ(*read.getPara(0), pallet);
  EXPECT_EQ(*read.getPara(63), (PalletPara{*read.getPara(0)}));
}

TEST(PalletFiles, AFailedSaveIsReported) {
  const TempCell cell;
  LogWatcher log;
  PalletSys pallets;
  ASSERT_TRUE(pallets.saveConf() && pallets.saveInfo());
  cell.block_saving("config/pallet.yml");
  cell.block_saving("config/pallet_info.yml");
  EXPECT_FALSE(pallets.saveConf() || pallets.saveInfo());
  for (const int message : {204015, 204016, 204017}) EXPECT_TRUE(log.has(message)) << message;
}

}  // namespace
}  // namespace tesmar::test
