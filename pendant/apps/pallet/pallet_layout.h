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

/// The boxes of `style` in placing order, relative to the plate's corner: the reference point's X and Y (`reference`,
/// from `referenceP`) plus each stack's offset, truncated to whole millimetres. A custom style gives its stacks; a
/// column/row grid repeats the first stack row by row; a four-point grid spreads `col` x `row` boxes between its
/// corners, unturned. A grid without columns or rows, or of more than kPalletMaxStacks boxes, gives none.
QList<PalletBox> palletLayerBoxes(const pallet_Style& style, double referenceX, double referenceY);
