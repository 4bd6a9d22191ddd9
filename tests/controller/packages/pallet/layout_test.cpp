// Where a pallet's index lies, and the targets of its place.
#include <gmock/gmock.h>

#include "controller/math/rotation.h"
#include "controller/packages/pallet/pallet_sys.h"

namespace tesmar::test {
namespace {

using namespace testing;

/// Layers of so many objects each, as custom styles of zero stacks.
PalletPara layered(std::initializer_list<int> objects, int type = 0, int dismantling = 0) {
  PalletPara pallet{
      .palletType = type, .layerNum = static_cast<int>(objects.size()), .dismantlingSequence = dismantling};
  for (const int count : objects) {
    pallet.layerStyle.push_back(static_cast<int>(pallet.styles.size()));
    pallet.styles.push_back({.objNum = count, .paras = std::vector<Stack>(static_cast<std::size_t>(count))});
    pallet.layerHeight.push_back(0);
  }
  return pallet;
}

struct Pallets {
  explicit Pallets(PalletPara pallet) { *sys.getPara(0) = std::move(pallet); }

  std::pair<int, int> place() const {
    int layer = -1, k = -1;
    return sys.getIndex(0, layer, k) ? std::pair(layer, k) : std::pair(-1, -1);
  }
  int end() const {
    int end = -1;
    EXPECT_TRUE(sys.isEnd(0, end));
    return end;
  }
  PalletPara& para() { return *sys.getPara(0); }

  PalletSys sys;
};

TEST(PalletIndex, NamesALayerAndAPlaceInIt) {
  Pallets pallets(layered({4, 0, 6}));
  struct Case {
    int index;
    std::pair<int, int> place;
    int end;
  };
  for (const Case& row :
       {Case{3, {0, 3}, 0}, Case{4, {2, 0}, 0}, Case{9, {2, 5}, 0}, Case{10, {-1, -1}, 1}, Case{-1, {-1, -1}, 1}}) {
    ASSERT_TRUE(pallets.sys.setIndex(0, row.index));
    EXPECT_EQ(pallets.place(), row.place) << row.index;
    EXPECT_EQ(pallets.end(), row.end) << row.index;
  }
  EXPECT_TRUE(pallets.sys.setIndex(0, 0, 7));  // Beyond the layer: into the next one that has objects.
  EXPECT_EQ(pallets.place(), std::pair(2, 3));
  EXPECT_FALSE(pallets.sys.setIndex(0, 3, 0));
  EXPECT_FALSE(pallets.sys.setIndex(64, 0) || pallets.sys.setIndex(-1, 0) || pallets.sys.getPara(64));
}

TEST(PalletIndex, DepalletisingCountsDownAndMayNumberFromTheOtherEnd) {
  Pallets pallets(layered({5, 5}, 1, 1));
  ASSERT_TRUE(pallets.sys.Reset(0));
  EXPECT_EQ(pallets.sys.getNum(0), 9);
  EXPECT_EQ(pallets.place(), std::pair(1, 0));
  EXPECT_TRUE(pallets.sys.setIndex(0, 1, 0));
  EXPECT_EQ(pallets.sys.getNum(0), 9);
  for (int i = 0; i < 10; ++i) ASSERT_TRUE(pallets.sys.goNext(0));
  EXPECT_EQ(pallets.sys.getNum(0), -1);
  EXPECT_EQ(pallets.end(), 1);

  pallets.para().dismantlingSequence = 0;
  pallets.sys.setIndex(0, 9);
  EXPECT_EQ(pallets.place(), std::pair(1, 4));
  pallets.para().palletType = 0;
  pallets.para().dismantlingSequence = 1;
  EXPECT_EQ(pallets.place(), std::pair(1, 4));
  EXPECT_TRUE(pallets.sys.goNext(0));
  EXPECT_EQ(pallets.sys.getNum(0), 10);
}

TEST(PalletIndex, LayerAndTransitHeightsByTheirKind) {
  Pallets pallets(layered({1, 1, 1}));
  PalletPara& pallet = pallets.para();
  pallet.layerHeight = {100, 120, 130};
  pallet.transitHeight = {10, 20, 30};
  pallet.transit.P[2] = 500;
  pallets.sys.setIndex(0, 2);
  const auto heights = [&] {
    double layer = -1, transit = -1;
    const bool has_layer = pallets.sys.getLayerHeight(0, layer),
               has_transit = pallets.sys.getLayerTransitHeight(0, transit);
    return std::pair(has_layer ? layer : NAN, has_transit ? transit : NAN);
  };
  struct Case {
    int height_type, transit_type;
    double layer, transit;
  };
  for (const Case& row :
       {Case{0, 0, 130, 630}, Case{1, 0, 220, 720}, Case{1, 1, 220, 500}, Case{0, 2, 130, 530}, Case{0, 3, 130, 530}}) {
    pallet.layerHeightType = row.height_type;
    pallet.layerTransitType = row.transit_type;
    EXPECT_EQ(heights(), std::pair(row.layer, row.transit)) << row.height_type << row.transit_type;
  }
  pallet.layerTransitType = 3;
  pallets.sys.setIndex(0, 1);
  EXPECT_EQ(heights().second, 510);

  pallets.sys.setIndex(0, 3);  // In no layer: only the kinds 0 and 1 still give a transit height.
  pallet.layerTransitType = 0;
  EXPECT_TRUE(std::isnan(heights().first));
  EXPECT_EQ(heights().second, 500);
  pallet.layerTransitType = 2;
  EXPECT_TRUE(std::isnan(heights().second));
  pallet.layerTransitType = 4;
  pallets.sys.setIndex(0, 0);
  EXPECT_TRUE(std::isnan(heights().second));
}

MATCHER_P3(IsAt, x, y, z, "") {
  return std::abs(arg.X - x) < 1e-9 && std::abs(arg.Y - y) < 1e-9 && std::abs(arg.Z - z) < 1e-9;
}
MATCHER_P3(Faces, rx, ry, rz, "") {
  const MATH64_Rotation3 want = MATH64_Rotation3RPY(rx * M_PI / 180, ry * M_PI / 180, rz * M_PI / 180);
  const MATH64_Rotation3 got = MATH64_Rotation3RPY(arg.RX * M_PI / 180, arg.RY * M_PI / 180, arg.RZ * M_PI / 180);
  return MATH64_Rotation3GetRotAngle(MATH64_Rotation3Inverse(want) * got).angle < 1e-9;
}

PalletPara one_layer(Style style) {
  PalletPara pallet{
      .tool = 3, .user = 5, .styles = {std::move(style)}, .layerNum = 1, .layerHeight = {40}, .layerStyle = {0}};
  pallet.reference.P = {500, 0, 200, 180, 0, 0};
  pallet.reference.EXT = {1, 2, 3, 4, 5, 6};
  pallet.reference.CONFIG = 7;
  return pallet;
}

TEST(PalletTargets, AColumnRowGridTurnsEachObjectAboutTheFrameZ) {
  Style grid{.styleType = kColRowStyle, .objNum = 6, .col = 3, .row = 2, .colSpacing = 100, .rowSpacing = 50};
  grid.firstStack = {.preP = {0, 0, 80, 0}, .objP = {10, 20, 0, 90}, .levP = {5, 0, 60, 0}};
  Pallets pallets(one_layer(grid));
  pallets.sys.setIndex(0, 4);
  const std::optional<PalletPoint> put = pallets.sys.getPutP(0), pre = pallets.sys.getPreP(0),
                                   leave = pallets.sys.getLevP(0);
  ASSERT_TRUE(put && pre && leave);
  EXPECT_THAT(*put, AllOf(IsAt(610, 70, 240), Faces(180, 0, 90)));
  EXPECT_THAT(*pre, IsAt(610, 70, 320));
  EXPECT_THAT(*leave, IsAt(615, 70, 300));
  EXPECT_EQ(std::tuple(put->tool, put->user, put->EXTJ6, put->CONFIG), std::tuple(3, 5, 6.0, 7));

  pallets.para().styles[0].col = 0;
  EXPECT_FALSE(pallets.sys.getPutP(0));
  pallets.para().styles[0].col = 3;
  pallets.sys.setIndex(0, 6);
  EXPECT_FALSE(pallets.sys.getPutP(0));
  EXPECT_TRUE(pallets.sys.getTSP(0));  // Past the last object the transit point of kind 0 stays at its own height.
}

TEST(PalletTargets, ACustomStyleHasOnlyTheStacksItLists) {
  Style custom{.objNum = 5, .paras = {{}, {.objP = {0, 0, 0, 30}}, {}}};
  Pallets pallets(one_layer(custom));
  pallets.sys.setIndex(0, 1);
  EXPECT_THAT(pallets.sys.getPutP(0).value(), Faces(180, 0, 30));
  for (const int index : {3, 4}) {
    pallets.sys.setIndex(0, index);
    EXPECT_FALSE(pallets.sys.getPutP(0)) << index;
  }
}

TEST(PalletTargets, AssistPointsStandInForTheOffsets) {
  Style custom{.objNum = 1, .paras = {{.preP = {1, 1, 1, 0}, .useAssist = 1}}};
  Pallets pallets(one_layer(custom));
  PalletPara& pallet = pallets.para();
  pallet.reference.P = {400, 0, 100, 180, 0, 0};
  pallet.pre.P = {500, 0, 400, 0, 0, 0};
  pallet.leave.P = {400, 50, 300, 0, 0, 0};
  EXPECT_THAT(pallets.sys.getPreP(0).value(), IsAt(500, 0, 440));
  EXPECT_THAT(pallets.sys.getLevP(0).value(), IsAt(400, 50, 340));

  pallet.transit.P = {300, 10, 300, 180, 0, 45};
  pallet.transit.CONFIG = 2;
  pallet.layerTransitType = 1;
  EXPECT_THAT(pallets.sys.getTSP(0).value(),
              AllOf(IsAt(300, 10, 300), Faces(180, 0, 45), Field(&PalletPoint::CONFIG, 2)));
  pallet.layerBoolTransitHigher = 1;
  EXPECT_THAT(pallets.sys.getTSP(0).value(), IsAt(300, 10, 440));
}

TEST(PalletTargets, AFourPointGridLiesOnTheSurfaceThroughItsCorners) {
  Style grid{.styleType = kFourPointStyle, .objNum = 12, .col = 3, .row = 4};
  const auto corner = [](double x, double y, double z, double rz, double ext) {
    return PalletP{.X = x, .Y = y, .Z = z, .RX = 180, .RZ = rz, .EXTJ1 = ext};
  };
  grid.point4 = {corner(0, 0, 0, 0, 0), corner(200, 0, 20, 0, 10), corner(200, 300, 50, 40, 30),
                 corner(0, 300, 0, 40, 20)};
  Pallets pallets(one_layer(grid));
  const auto put_at = [&](int index) {
    pallets.sys.setIndex(0, index);
    return pallets.sys.getPutP(0).value();
  };
  EXPECT_THAT(put_at(0), AllOf(IsAt(500, 0, 240), Faces(180, 0, 0)));
  EXPECT_THAT(put_at(2), IsAt(700, 0, 260));
  EXPECT_THAT(put_at(11), AllOf(IsAt(700, 300, 290), Faces(180, 0, 40)));
  // Halfway along the rows and a third of the way down the columns.
  const PalletPoint middle = put_at(4);
  EXPECT_THAT(middle, IsAt(600, 100, 255));
  EXPECT_NEAR(middle.EXTJ1, 5 + 20.0 / 3, 1e-9);

  pallets.para().styles[0] = {.styleType = kFourPointStyle, .objNum = 1, .col = 1, .row = 1};
  pallets.para().styles[0].point4[0] = corner(7, 8, 9, 0, 0);
  EXPECT_THAT(put_at(0), IsAt(507, 8, 249));
}

TEST(PalletTargets, PointsOfAnyIndexLeaveTheCurrentOne) {
  Style grid{.styleType = kColRowStyle, .objNum = 2, .col = 2, .colSpacing = 100};
  Pallets pallets(one_layer(grid));
  pallets.sys.setIndex(0, 1);
  const std::optional<PalletPoints> points = pallets.sys.getPoints(0, 0);
  ASSERT_TRUE(points);
  EXPECT_THAT(points->put, IsAt(500, 0, 240));
  EXPECT_EQ(pallets.sys.getNum(0), 1);
  EXPECT_FALSE(pallets.sys.getPoints(0, 2));
  pallets.para().layerTransitType = 9;  // The transit point cannot be had, so neither can the four.
  EXPECT_FALSE(pallets.sys.getPoints(0, 0));
  EXPECT_EQ(pallets.sys.getNum(0), 1);
}

TEST(PalletTargets, AnglesBetweenOrientationsAreMeasuredAboutTheFirstOnesZ) {
  EXPECT_NEAR(PalletSys::calAngle({0, 0, 0}, {0, 0, -30}), -30, 1e-9);
  EXPECT_NEAR(PalletSys::calAngle({180, 0, 0}, {180, 0, 30}), -30, 1e-9);
  EXPECT_NEAR(PalletSys::calAngle({0, 0, 0}, {0, 0, 0}), 0, 1e-9);
  const std::array<double, 3> turned = PalletSys::calPose({180, 0, 0}, -30);
  EXPECT_THAT((PalletPoint{.RX = turned[0], .RY = turned[1], .RZ = turned[2]}), Faces(180, 0, 30));
}

}  // namespace
}  // namespace tesmar::test
