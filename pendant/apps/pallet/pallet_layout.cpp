#include "pendant/apps/pallet/pallet_layout.h"

#include <cmath>

namespace {

PalletBox box(double x, double y, double angle) { return {int(std::trunc(x)), int(std::trunc(y)), angle}; }

/// The place of column c and row r between the four corners 00, X0, XY and 0Y (X and Y only).
std::array<double, 2> between(const std::array<rpc_PalletP, 4>& corners, int c, int r, int columns, int rows) {
  const rpc_PalletP &p00 = corners[0], &px0 = corners[1], &pxy = corners[2], &p0y = corners[3];
  if (columns == 1 && rows == 1) return {p00.X, p00.Y};
  const double v = rows > 1 ? double(r) / (rows - 1) : 0;
  if (columns == 1) return {p00.X + (p0y.X - p00.X) * v, p00.Y + (p0y.Y - p00.Y) * v};
  const double u = double(c) / (columns - 1);
  const std::array e1{p00.X + (px0.X - p00.X) * u, p00.Y + (px0.Y - p00.Y) * u};
  if (rows == 1) return e1;
  const std::array e2{p0y.X + (pxy.X - p0y.X) * u, p0y.Y + (pxy.Y - p0y.Y) * u};
  return {e1[0] + (e2[0] - e1[0]) * v, e1[1] + (e2[1] - e1[1]) * v};
}

}  // namespace

QList<PalletBox> palletLayerBoxes(const pallet_Style& style) {
  QList<PalletBox> boxes;
  if (style.styleType == kCustomStyle) {
    for (const rpc_Stack& stack : style.paras) {
      boxes << box(stack.objP.X, stack.objP.Y, stack.objP.RZ);
    }
    return boxes;
  }
  if (style.col < 1 || style.row < 1 || std::int64_t(style.col) * style.row > kPalletMaxStacks) return boxes;
  const rpc_StackP& first = style.firstStack.objP;
  for (int r = 0; r < style.row; ++r) {
    for (int c = 0; c < style.col; ++c) {
      if (style.styleType == kColRowStyle) {
        boxes << box(first.X + c * style.colSpacing, first.Y + r * style.rowSpacing, first.RZ);
      } else {
        const auto [x, y] = between(style.point4, c, r, style.col, style.row);
        boxes << box(x, y, 0);
      }
    }
  }
  return boxes;
}
