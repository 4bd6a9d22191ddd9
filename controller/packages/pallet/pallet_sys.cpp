#include "controller/packages/pallet/pallet_sys.h"

#include <algorithm>
#include <numeric>

#include "controller/core/numbers.h"
#include "controller/math/frame.h"

namespace tesmar {

PalletSys l_asPalletSys;

namespace {

constexpr double kRadiansPerDegree = 3.14159265358979323846 / 180;

MATH64_Rotation3 rotation_of(double rx, double ry, double rz) {
  return MATH64_Rotation3RPY(rx * kRadiansPerDegree, ry * kRadiansPerDegree, rz * kRadiansPerDegree);
}

std::array<double, 3> degrees_of(const MATH64_Rotation3& rotation) {
  const RollPitchYaw rpy = MATH64_Rotation3GetRPY(rotation);
  return {rpy.roll / kRadiansPerDegree, rpy.pitch / kRadiansPerDegree, rpy.yaw / kRadiansPerDegree};
}

void set_orientation(PalletPoint& point, const std::array<double, 3>& angles) {
  point.RX = angles[0];
  point.RY = angles[1];
  point.RZ = angles[2];
}

/// The nine axis values of a point or of a taught one, in the order EXTJ1..EXTJ6, BASEJ1..BASEJ3.
template <class Point>
auto axes_of(Point& point) {
  return std::span(&point.EXTJ1, 9);
}

void set_axes(PalletPoint& point, const PalletPose& pose) {
  std::ranges::copy(pose.EXT, &point.EXTJ1);
  std::ranges::copy(pose.BASE, &point.BASEJ1);
}

std::int32_t to_index(std::int64_t index) { return saturate<std::int32_t>(index); }

bool reversed(const PalletPara& pallet) { return pallet.dismantlingSequence == 1 && pallet.palletType == 1; }

/// Bilinear over the corners p1, p2 along the first row and p4, p3 along the last, as both paths meet.
double bilinear(double p1, double p2, double p3, double p4, double fi, double fj) {
  const double first = p1 + fi * (p2 - p1), last = p4 + fi * (p3 - p4);
  return first + fj * (last - first);
}

/// A four-point grid: the place and orientation midway between the two paths over the corners.
void four_point_place(const Style& style, int k, Stack& stack, PalletPoint& point) {
  const int i = k % style.col, j = k / style.col;
  const double fi = style.col == 1 ? 0 : static_cast<double>(i) / (style.col - 1);
  const double fj = style.row == 1 ? 0 : static_cast<double>(j) / (style.row - 1);
  std::array<MATH64_Frame3, 4> corners;
  std::ranges::transform(style.point4, corners.begin(), [](const PalletP& p) {
    return MATH64_Frame3{{p.X, p.Y, p.Z}, rotation_of(p.RX, p.RY, p.RZ)};
  });
  const auto& [f1, f2, f3, f4] = corners;
  const MATH64_Frame3 by_rows = interpolate(interpolate(f1, f2, fi), interpolate(f4, f3, fi), fj);
  const MATH64_Frame3 by_columns = interpolate(interpolate(f1, f4, fj), interpolate(f2, f3, fj), fi);
  const MATH64_Frame3 middle = interpolate(by_rows, by_columns, 0.5);
  stack.objP.X = middle.pos.x;
  stack.objP.Y = middle.pos.y;
  stack.objP.Z = middle.pos.z;
  set_orientation(point, degrees_of(middle.rot));
  const auto [a1, a2, a3, a4] = std::array{axes_of(style.point4[0]), axes_of(style.point4[1]), axes_of(style.point4[2]),
                                           axes_of(style.point4[3])};
  const std::span<double> axes = axes_of(point);
  for (std::size_t axis = 0; axis < axes.size(); ++axis)
    axes[axis] = bilinear(a1[axis], a2[axis], a3[axis], a4[axis], fi, fj);
}

}  // namespace

void PalletSys::init() { pallets_ = {}; }

PalletPara* PalletSys::getPara(int p) {
  return static_cast<unsigned>(p) < pallets_.size() ? &pallets_[static_cast<std::size_t>(p)] : nullptr;
}

const PalletPara* PalletSys::getPara(int p) const { return const_cast<PalletSys*>(this)->getPara(p); }

std::optional<int> PalletSys::objects_of(const PalletPara& pallet, int i) const {
  if (i < 0 || i >= pallet.layerNum || !valid_index(i, pallet.layerStyle.size())) return std::nullopt;
  const std::int32_t style = pallet.layerStyle[static_cast<std::size_t>(i)];
  if (!valid_index(style, pallet.styles.size())) return std::nullopt;
  return pallet.styles[static_cast<std::size_t>(style)].objNum;
}

std::int64_t PalletSys::start_of(const PalletPara& pallet, int i) const {
  std::int64_t start = 0;
  for (int layer = 0; layer < i; ++layer) start += std::max(objects_of(pallet, layer).value_or(0), 0);
  return start;
}

std::int64_t PalletSys::total_of(const PalletPara& pallet) const { return start_of(pallet, pallet.layerNum); }

int PalletSys::getLayerNum(int p, int a) const {
  const PalletPara* pallet = getPara(p);
  if (!pallet) return -1;
  std::int64_t start = 0;
  for (int i = 0; i < pallet->layerNum; ++i) {
    const std::optional<int> objects = objects_of(*pallet, i);
    if (!objects || *objects < 0) return -1;
    if (start <= a && a < start + *objects) return i;
    start += *objects;
  }
  return -1;
}

int PalletSys::getLayerNum(int p) const {
  const PalletPara* pallet = getPara(p);
  return pallet ? getLayerNum(p, pallet->index) : -1;
}

int PalletSys::getNum(int p) const {
  const PalletPara* pallet = getPara(p);
  return pallet ? pallet->index : 0;
}

bool PalletSys::setIndex(int p, int a) {
  PalletPara* pallet = getPara(p);
  if (pallet) pallet->index = a;
  return pallet != nullptr;
}

bool PalletSys::setIndex(int p, int layer, int k) {
  PalletPara* pallet = getPara(p);
  if (!pallet || layer < 0 || layer >= pallet->layerNum) return false;
  const std::int64_t objects = objects_of(*pallet, layer).value_or(0);
  const std::int64_t place = reversed(*pallet) ? objects - k - 1 : k;
  pallet->index = to_index(start_of(*pallet, layer) + place);
  return true;
}

bool PalletSys::goNext(int p) {
  const PalletPara* pallet = getPara(p);
  return pallet && addIndex(p, pallet->palletType == 1 ? -1 : 1);
}

bool PalletSys::Reset(int p) {
  PalletPara* pallet = getPara(p);
  if (pallet) pallet->index = pallet->palletType == 1 ? to_index(total_of(*pallet) - 1) : 0;
  return pallet != nullptr;
}

bool PalletSys::addIndex(int p, int n) {
  PalletPara* pallet = getPara(p);
  if (pallet) pallet->index = to_index(std::int64_t{pallet->index} + n);
  return pallet != nullptr;
}

bool PalletSys::delIndex(int p, int n) {
  PalletPara* pallet = getPara(p);
  if (pallet) pallet->index = to_index(std::int64_t{pallet->index} - n);
  return pallet != nullptr;
}

bool PalletSys::isEnd(int p, int& end) const {
  const PalletPara* pallet = getPara(p);
  if (!pallet) return false;
  end = pallet->index >= 0 && pallet->index < total_of(*pallet) ? 0 : 1;
  return true;
}

bool PalletSys::getIndex(int p, int& layer, int& k) const {
  const PalletPara* pallet = getPara(p);
  const int i = getLayerNum(p);
  if (!pallet || i < 0 || i >= pallet->layerNum) return false;
  const auto q = static_cast<int>(pallet->index - start_of(*pallet, i));
  layer = i;
  k = reversed(*pallet) ? *objects_of(*pallet, i) - q - 1 : q;
  return true;
}

const Style* PalletSys::getStyleByIndex(int p, int a) const {
  const PalletPara* pallet = getPara(p);
  const int i = getLayerNum(p, a);
  if (!pallet || !objects_of(*pallet, i)) return nullptr;
  return &pallet->styles[static_cast<std::size_t>(pallet->layerStyle[static_cast<std::size_t>(i)])];
}

bool PalletSys::getLayerHeight(int p, double& h) const {
  const PalletPara* pallet = getPara(p);
  const int i = getLayerNum(p);
  if (!pallet || i < 0 || !valid_index(i, pallet->layerHeight.size())) return false;
  const auto heights = pallet->layerHeight.begin();
  h = pallet->layerHeightType == 1 ? std::accumulate(heights, heights + i, 0.0) : heights[i];
  return true;
}

bool PalletSys::getLayerTransitHeight(int p, double& h) const {
  const PalletPara* pallet = getPara(p);
  if (!pallet) return false;
  const double zt = pallet->transit.P[2];
  const int i = getLayerNum(p);
  const bool has_transit_height = i >= 0 && valid_index(i, pallet->transitHeight.size());
  const auto transits = pallet->transitHeight.begin();
  switch (pallet->layerTransitType) {
    case 0: {
      double layer = 0;
      h = zt + (getLayerHeight(p, layer) ? layer : 0);
      return true;
    }
    case 1: h = zt; return true;
    case 2:
      if (!has_transit_height) return false;
      h = zt + transits[i];
      return true;
    case 3:
      if (!has_transit_height) return false;
      h = zt + std::accumulate(transits, transits + i, 0.0);
      return true;
    default: return false;
  }
}

bool PalletSys::getCurStack(int p, Stack& stack, PalletPoint& point) const {
  const PalletPara* pallet = getPara(p);
  int layer = 0, k = 0;
  if (!pallet || !getIndex(p, layer, k)) return false;
  const Style* style = getStyleByIndex(p, pallet->index);
  if (!style || k < 0 || k >= style->objNum) return false;
  switch (style->styleType) {
    case kColRowStyle:
      if (style->col < 1) return false;
      stack = style->firstStack;
      stack.objP.X += (k % style->col) * style->colSpacing;
      stack.objP.Y += (k / style->col) * style->rowSpacing;
      break;
    case kFourPointStyle:
      if (style->col < 1 || style->row < 1) return false;
      stack = style->firstStack;
      four_point_place(*style, k, stack, point);
      break;
    default:
      if (!valid_index(k, style->paras.size())) return false;
      stack = style->paras[static_cast<std::size_t>(k)];
      break;
  }
  if (stack.useAssist == 1) {
    const std::array<double, 6>& reference = pallet->reference.P;
    stack.preP = {pallet->pre.P[0] - reference[0], pallet->pre.P[1] - reference[1], pallet->pre.P[2] - reference[2],
                  stack.preP.RZ};
    stack.levP = {pallet->leave.P[0] - reference[0], pallet->leave.P[1] - reference[1],
                  pallet->leave.P[2] - reference[2], stack.levP.RZ};
  }
  if (style->styleType != kFourPointStyle) {
    const std::array<double, 6>& reference = pallet->reference.P;
    const MATH64_Rotation3 turned =
        MATH64_Rotation3RotZ(stack.objP.RZ * kRadiansPerDegree) * rotation_of(reference[3], reference[4], reference[5]);
    set_orientation(point, degrees_of(turned));
    set_axes(point, pallet->reference);
  }
  point.CONFIG = pallet->reference.CONFIG;
  return true;
}

std::optional<PalletPoint> PalletSys::offset_point(int p, const StackP Stack::*offset) const {
  const PalletPara* pallet = getPara(p);
  double height = 0;
  PalletPoint point;
  Stack stack;
  if (!pallet || !getLayerHeight(p, height) || !getCurStack(p, stack, point)) return std::nullopt;
  const StackP extra = offset ? stack.*offset : StackP{};
  point.tool = pallet->tool;
  point.user = pallet->user;
  point.X = pallet->reference.P[0] + stack.objP.X + extra.X;
  point.Y = pallet->reference.P[1] + stack.objP.Y + extra.Y;
  point.Z = pallet->reference.P[2] + stack.objP.Z + extra.Z + height;
  return point;
}

std::optional<PalletPoint> PalletSys::getPutP(int p) const { return offset_point(p, nullptr); }
std::optional<PalletPoint> PalletSys::getPreP(int p) const { return offset_point(p, &Stack::preP); }
std::optional<PalletPoint> PalletSys::getLevP(int p) const { return offset_point(p, &Stack::levP); }

std::optional<PalletPoint> PalletSys::getTSP(int p) const {
  const PalletPara* pallet = getPara(p);
  double height = 0;
  if (!pallet || !getLayerTransitHeight(p, height)) return std::nullopt;
  if (pallet->layerBoolTransitHigher == 1) {
    height = std::max({height, getPreP(p).value_or(PalletPoint{}).Z, getLevP(p).value_or(PalletPoint{}).Z});
  }
  const PalletPose& transit = pallet->transit;
  PalletPoint point{.tool = pallet->tool, .user = pallet->user, .X = transit.P[0], .Y = transit.P[1], .Z = height};
  set_orientation(point, {transit.P[3], transit.P[4], transit.P[5]});
  set_axes(point, transit);
  point.CONFIG = transit.CONFIG;
  return point;
}

std::optional<PalletPoints> PalletSys::getPoints(int p, int a) {
  PalletPara* pallet = getPara(p);
  if (!pallet || getLayerNum(p, a) < 0) return std::nullopt;
  const std::int32_t current = std::exchange(pallet->index, a);
  const std::optional<PalletPoint> transit = getTSP(p), approach = getPreP(p), put = getPutP(p), leave = getLevP(p);
  pallet->index = current;
  if (!transit || !approach || !put || !leave) return std::nullopt;
  return PalletPoints{*transit, *approach, *put, *leave};
}

double PalletSys::calAngle(const std::array<double, 3>& a, const std::array<double, 3>& b) {
  const MATH64_Rotation3 relative =
      MATH64_Rotation3Inverse(rotation_of(a[0], a[1], a[2])) * rotation_of(b[0], b[1], b[2]);
  const AxisAngle turn = MATH64_Rotation3GetRotAngle(relative);
  const double degrees = turn.angle / kRadiansPerDegree;
  return turn.axis.z < 0 ? -degrees : degrees;
}

std::array<double, 3> PalletSys::calPose(const std::array<double, 3>& a, double t) {
  return degrees_of(rotation_of(a[0], a[1], a[2]) * MATH64_Rotation3RotZ(t * kRadiansPerDegree));
}

}  // namespace tesmar
