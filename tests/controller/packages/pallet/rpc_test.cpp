// The pallets from the pendant's side: stored in pieces, read back, saved, and their points.
#include <gmock/gmock.h>

#include "controller/packages/pallet/pallet_func.h"
#include "pendant/rpc/pallet.h"
#include "tests/support/rpc_cell.h"

namespace tesmar::test {
namespace {

using namespace testing;

rpc_Stack stack_at(double x) { return {.preP = {0, 0, 50, 0}, .objP = {x, 1, 2, 3}, .useAssist = 1}; }

TEST(PalletCalls, StoreAPalletInPiecesAndReadItBack) {
  RpcCell cell;
  Client* client = cell.client();
  rpc_PalletPara head{.palletType = 1,
                      .memo = rpc_text<256>("Line 2: \"cartons\""),
                      .tool = 64,
                      .user = 2,
                      .plate = {100, 200, 300},
                      .layerNum = 10,
                      .styleNum = 3,
                      .dismantlingSequence = 1};
  head.layerHeight = {1, 2, 3, 4, 5, 6, 7, 8};
  head.layerStyle = {0, 1, 2, 0, 1, 2, 0, 1};
  head.referenceP = {600, -200, 400, 180, 0, 0};
  head.transitBASE = {1, 2, 3};
  head.leaveCONFIG = 5;
  ASSERT_TRUE(rpc_pallet_set_cfg_head(client, 3, head));

  int count = -1;
  rpc_pallet_block<std::int32_t> styles{}, types{};
  rpc_pallet_block<double> heights{}, transits{};
  ASSERT_TRUE(rpc_pallet_get_conf_layer_info(client, 3, 8, count, styles, heights, transits));
  EXPECT_EQ(std::tuple(count, heights[0], heights[1], styles[1]), std::tuple(2, 0.0, 0.0, 0));
  ASSERT_TRUE(rpc_pallet_set_conf_layer_info(client, 3, 8, 8, {2, 2}, {90, 100}, {}));
  ASSERT_TRUE(rpc_pallet_get_conf_style_type(client, 3, 0, count, types));
  EXPECT_EQ(count, 3);
  EXPECT_THAT(types, ElementsAre(0, 0, 0, 0, 0, 0, 0, 0));

  // A custom style of 12 stacks, the last four filled in a second block.
  rpc_Style custom{.objNum = 12};
  for (int k = 0; k < 8; ++k) custom.paras[k] = stack_at(k);
  ASSERT_TRUE(rpc_pallet_set_conf_style(client, 3, 0, custom));
  rpc_pallet_block<rpc_Stack> stacks{};
  ASSERT_TRUE(rpc_pallet_get_conf_stack(client, 3, 0, 8, count, stacks));
  EXPECT_EQ(std::pair(count, stacks[3]), std::pair(4, rpc_Stack{}));
  for (int k = 0; k < 4; ++k) stacks[k] = stack_at(8 + k);
  ASSERT_TRUE(rpc_pallet_set_conf_stack(client, 3, 0, 8, 20, stacks));
  rpc_Style grid{.col = 3, .row = 4, .colSpacing = 150, .rowSpacing = 120, .firstStack = stack_at(7)};
  ASSERT_TRUE(rpc_pallet_set_conf_col_row_style(client, 3, 1, grid));
  rpc_Style corners{.col = 2, .row = 2, .colSpacing = 9, .firstStack = stack_at(5)};
  corners.point4[2] = {.X = 300, .Y = 200, .RX = 180, .CONFIG = 1};
  ASSERT_TRUE(rpc_pallet_set_conf_p4_style(client, 3, 2, corners));
  ASSERT_TRUE(rpc_pallet_save_conf(client, 0) && rpc_pallet_set_info_by_layer(client, 3, 1, 2) &&
              rpc_pallet_save_info(client, 0));
  cell.restart();

  rpc_PalletPara read;
  read.layerHeight[5] = -1;  // Beyond what the controller has: left alone.
  ASSERT_TRUE(rpc_pallet_get_cfg_head(client, 3, read));
  EXPECT_EQ(read.memo, head.memo);
  EXPECT_EQ(std::tuple(read.palletType, read.tool, read.user, read.layerNum, read.styleNum, read.dismantlingSequence),
            std::tuple(1, 64, 2, 10, 3, 1));
  EXPECT_EQ(read.plate, head.plate);
  EXPECT_EQ(std::tuple(read.referenceP, read.transitBASE, read.leaveCONFIG),
            std::tuple(head.referenceP, head.transitBASE, 5));
  EXPECT_EQ(read.layerHeight, head.layerHeight);
  ASSERT_TRUE(rpc_pallet_get_conf_layer_info(client, 3, 8, count, styles, heights, transits));
  EXPECT_EQ(std::tuple(count, heights[1], styles[0]), std::tuple(2, 100.0, 2));

  rpc_Style style;
  ASSERT_TRUE(rpc_pallet_get_conf_style(client, 3, 0, style));
  EXPECT_EQ(std::tuple(style.styleType, style.objNum, style.paras[7]), std::tuple(0, 12, stack_at(7)));
  ASSERT_TRUE(rpc_pallet_get_conf_stack(client, 3, 0, 8, count, stacks));
  EXPECT_EQ(std::tuple(count, stacks[0], stacks[3]), std::tuple(4, stack_at(8), stack_at(11)));
  EXPECT_FALSE(rpc_pallet_get_conf_col_row_style(client, 3, 0, style));
  ASSERT_TRUE(rpc_pallet_get_conf_col_row_style(client, 3, 1, style));
  EXPECT_EQ(std::tuple(style.styleType, style.objNum, style.rowSpacing, style.firstStack),
            std::tuple(1, 12, 120.0, stack_at(7)));
  style.colSpacing = 77;
  ASSERT_TRUE(rpc_pallet_get_conf_p4_style(client, 3, 2, style));
  rpc_Stack first = stack_at(5);
  first.objP = {};
  EXPECT_EQ(std::tuple(style.styleType, style.objNum, style.colSpacing, style.firstStack, style.point4[2]),
            std::tuple(2, 4, 77.0, first, corners.point4[2]));

  std::array<std::int32_t, 3> info{};
  ASSERT_TRUE(rpc_pallet_get_info(client, 3, info));
  // Depalletising numbers the places from the other end: place 2 of the 12 in layer 1 is index 12 + 9.
  EXPECT_EQ(info, (std::array{21, 1, 2}));
}

TEST(PalletCalls, RefuseWhatThePalletDoesNotHave) {
  RpcCell cell;
  Client* client = cell.client();
  ASSERT_TRUE(rpc_pallet_set_cfg_head(client, 0, {.layerNum = 2, .styleNum = 1}));
  rpc_Style style{.objNum = 2};
  int count = 0;
  rpc_pallet_block<rpc_Stack> stacks{};
  rpc_pallet_block<std::int32_t> styles{};
  rpc_pallet_block<double> heights{};
  std::array<std::int32_t, 3> info{};
  for (const RpcResult refused : {
           rpc_pallet_set_cfg_head(client, 64, {}),
           rpc_pallet_set_cfg_head(client, 0, {.layerNum = 1000}),
           rpc_pallet_set_cfg_head(client, 0, {.layerNum = -1}),
           rpc_pallet_set_cfg_head(client, 0, {.styleNum = 65}),
           rpc_pallet_set_conf_style(client, 0, 1, style),
           rpc_pallet_set_conf_style(client, 0, 0, {.objNum = -1}),
           rpc_pallet_set_conf_style(client, 0, 0, {.objNum = 1000}),
           rpc_pallet_set_conf_col_row_style(client, 0, 0, {.col = 65536, .row = 65536}),
           rpc_pallet_set_conf_p4_style(client, 0, 0, {.col = -1, .row = 2}),
           rpc_pallet_get_conf_style(client, 0, -1, style),
           rpc_pallet_get_conf_layer_info(client, 0, -1, count, styles, heights, heights),
           rpc_pallet_get_conf_stack(client, 0, 0, 0, count, stacks),
           rpc_pallet_set_conf_stack(client, 0, 0, 0, 0, stacks),
           rpc_pallet_get_conf_style_type(client, 0, 1, count, styles),
           rpc_pallet_get_info(client, 0, info),
       }) {
    EXPECT_TRUE(refused.exchanged && !refused);
  }
  ASSERT_TRUE(rpc_pallet_get_conf_style(client, 0, 0, style));
  EXPECT_EQ(style.objNum, 0);

  const Payload answer = cell.call(7000, Payload(8).put(0, 64));
  EXPECT_EQ(answer.size(), 1208U);
  EXPECT_EQ(answer, Payload(1208));
  EXPECT_FALSE(cell.ask(7001, Payload(1199)));
}

TEST(PalletCalls, AnIndexIsKeptBeforeItIsAnsweredOrRefusedAndLeftAsItWas) {
  RpcCell cell;
  Client* client = cell.client();
  std::array<std::int32_t, 3> info{};
  ASSERT_TRUE(rpc_pallet_set_info(client, 0, 5));
  EXPECT_THAT(cell.files().read("config/pallet_info.yml"), StartsWith("---\nitems:\n- {index: 5}\n"));

  cell.files().block_saving("config/pallet_info.yml");
  for (const RpcResult refused : {rpc_pallet_set_info(client, 0, 7), rpc_pallet_set_info_by_layer(client, 0, 1, 0),
                                  rpc_pallet_reset_info(client, 0)}) {
    EXPECT_TRUE(refused.exchanged && !refused);
  }
  ASSERT_TRUE(rpc_pallet_get_info(client, 0, info));
  EXPECT_EQ(info[0], 5);
  EXPECT_THAT(cell.files().read("config/pallet_info.yml"), StartsWith("---\nitems:\n- {index: 5}\n"));
}

TEST(PalletCalls, ComputeThePointsOfAnyBoxAndOrientations) {
  RpcCell cell;
  Client* client = cell.client();
  int tool = -1, user = -1;
  rpc_PalletP transit, approach, put, leave;
  put.reserved = {1, 2, 3, 4};
  ASSERT_TRUE(rpc_pallet_get_points(client, 0, 5, tool, user, transit, approach, put, leave));
  int expected_tool = 0, expected_user = 0;
  const PalletPoints points = PalletGetPoints(0, 5, expected_tool, expected_user).value();
  EXPECT_EQ(std::tuple(tool, user, put, leave, put.reserved),
            std::tuple(expected_tool, expected_user, rpc_pallet_point_wire(points.put),
                       rpc_pallet_point_wire(points.leave), rpc_unused<4>{1, 2, 3, 4}));
  EXPECT_EQ(std::pair(approach.Z, transit.Z), std::pair(points.approach.Z, points.transit.Z));
  EXPECT_FALSE(rpc_pallet_get_points(client, 0, 11, tool, user, transit, approach, put, leave));

  double angle = 0;
  ASSERT_TRUE(rpc_pallet_cal_angle(client, {180, 0, 0}, {180, 0, 30}, angle));
  EXPECT_NEAR(angle, -30, 1e-9);
  std::array<double, 3> pose{};
  ASSERT_TRUE(rpc_pallet_cal_pose(client, {0, 0, 10}, pose, 20));
  EXPECT_NEAR(pose[2], 30, 1e-9);
}

}  // namespace
}  // namespace tesmar::test
