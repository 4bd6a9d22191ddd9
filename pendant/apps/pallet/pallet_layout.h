// Where the boxes of one layer lie, as the pendant draws them: the style editor's preview and the debugging page both
// take their boxes from here.
#pragma once

#include <QList>

#include "pendant/apps/pallet/pallet_conf.h"

/// The most stacks that a layer holds, listed or in a grid, as the controller takes them.
inline constexpr int kPalletMaxStacks = 999;

/// One box of a layer: its centre in plate millimetres and its turn in degrees.
struct PalletBox {
  int x = 0, y = 0;
  double angle = 0;

  bool operator==(const PalletBox&) const = default;
};

/// The boxes of `style` in placing order, on the plate: a style's places are offsets from the pallet's reference point,
/// which stands at the plate's corner, so each box is its stack's offset, truncated to whole millimetres, wherever the
/// reference point lies in the cell. A custom style gives its stacks; a column/row grid repeats the first stack row by
/// row; a four-point grid spreads `col` x `row` boxes between its corners, unturned. A grid without columns or rows, or
/// of more than kPalletMaxStacks boxes, gives none.
QList<PalletBox> palletLayerBoxes(const pallet_Style& style);
