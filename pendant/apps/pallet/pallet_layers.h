// The rules of a pallet's layer lists: how many entries they have, the heights, styles and transits that are filled
// in where none were given, and what a change of the layer page's types does to them. Functions of the pallet alone;
// the settings wizard applies them to its working copy. Heights are millimetres. GUI thread only.
#pragma once

#include "pendant/apps/pallet/pallet_conf.h"

namespace PalletLayers {

/// `layerHeightType`: each layer's height above the reference point, or its own thickness.
enum HeightType { TotalHeight, AddedHeight };
/// `layerStyleType`: a style per layer, or odd and even layers alternating between two.
enum StyleType { CustomStyles, OddStyles };
/// `layerTransitType`.
enum TransitType { SameAsLayer, Fixed, TotalTransit, AddedTransit };

/// The most layers a pallet has.
inline constexpr int kMaxLayers = 999;

/// The number of entries that a typed count gives a list of at most `most` entries.
int listSize(int typed, int most);

/// Each layer list gets `layerNum` entries (none for a count below 1, at most kMaxLayers): zeros are appended or
/// entries removed from the end.
void adjustLayer(PalletPara& para);
/// Total heights that are all 0 become the layer number times the object's height, custom styles that are all the
/// first take the styles in turn, and "Same as Layer" and "Fixed" transits follow the heights or are 0.
void adjustLayerDefault(PalletPara& para);

void setHeightType(PalletPara& para, int type);
/// "Odd" gives the styles of layers 1 and 2 to all odd and all even layers, where there are two layers.
void setStyleType(PalletPara& para, int type);
void setTransitType(PalletPara& para, int type);
/// With "Odd" styles, the style of `layer` (from 0) goes to every layer of its parity.
void spreadOddStyle(PalletPara& para, int layer);

}  // namespace PalletLayers
