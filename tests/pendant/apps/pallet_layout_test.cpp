// Where the boxes of a layer lie.
#include <gtest/gtest.h>

#include "pendant/apps/pallet/pallet_layout.h"

namespace {

rpc_PalletP corner(double x, double y) { return {.X = x, .Y = y, .Z = 7, .RZ = 45}; }

TEST(PalletLayout, EachStyleLaysItsBoxesInPlacingOrder) {
  pallet_Style custom{.styleType = kCustomStyle, .objNum = 2};
  custom.paras = {{.objP = {10.9, -20.9, 5, 30}}, {.objP = {-0.5, 0, 0, -90}}};

  pallet_Style grid{.styleType = kColRowStyle, .col = 3, .row = 2, .colSpacing = 400, .rowSpacing = -300};
  grid.firstStack.objP = {200, 150, 0, 90};

  pallet_Style corners{.styleType = kFourPointStyle, .col = 3, .row = 3};
  corners.point4 = {corner(0, 0), corner(600, 0), corner(800, 400), corner(0, 400)};
  corners.firstStack.objP.RZ = 90;  // A four-point grid does not turn its boxes.

  pallet_Style column{.styleType = kFourPointStyle, .col = 1, .row = 3};
  column.point4 = {corner(0, 0), corner(900, 900), corner(900, 900), corner(100, 600)};

  pallet_Style line{.styleType = kFourPointStyle, .col = 3, .row = 1};
  line.point4 = {corner(0, 0), corner(600, 100), corner(900, 900), corner(900, 900)};

  pallet_Style single{.styleType = kFourPointStyle, .col = 1, .row = 1};
  single.point4 = {corner(5, 6), corner(900, 900), corner(900, 900), corner(900, 900)};

  struct Row {
    const char* name;
    const pallet_Style& style;
    QList<PalletBox> boxes;
  };
  const Row rows[] = {
      {"custom", custom, {{10, -20, 30}, {0, 0, -90}}},
      {"column/row",
       grid,
       {{200, 150, 90}, {600, 150, 90}, {1000, 150, 90}, {200, -150, 90}, {600, -150, 90}, {1000, -150, 90}}},
      {"four points",
       corners,
       {{0, 0, 0},
        {300, 0, 0},
        {600, 0, 0},
        {0, 200, 0},
        {350, 200, 0},
        {700, 200, 0},
        {0, 400, 0},
        {400, 400, 0},
        {800, 400, 0}}},
      {"one column from 00 to 0Y", column, {{0, 0, 0}, {50, 300, 0}, {100, 600, 0}}},
      {"one row from 00 to X0", line, {{0, 0, 0}, {300, 50, 0}, {600, 100, 0}}},
      {"one box at 00", single, {{5, 6, 0}}},
  };
  for (const Row& row : rows) EXPECT_EQ(palletLayerBoxes(row.style), row.boxes) << row.name;
}

TEST(PalletLayout, AGridWithoutColumnsOrRowsOrTooLargeHasNoBoxes) {
  for (const auto& [type, col, row] : {std::tuple{kColRowStyle, 0, 3},
                                       {kFourPointStyle, 3, -1},
                                       {kColRowStyle, 1000, 1},
                                       {kFourPointStyle, 1 << 20, 1 << 20}}) {
    const pallet_Style style{.styleType = type, .col = col, .row = row};
    EXPECT_TRUE(palletLayerBoxes(style).isEmpty()) << col << " x " << row;
  }
  EXPECT_EQ(palletLayerBoxes({.styleType = kColRowStyle, .col = 999, .row = 1}).size(), 999);
}

}  // namespace
