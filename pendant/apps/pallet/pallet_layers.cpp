#include "pendant/apps/pallet/pallet_layers.h"

#include <algorithm>
#include <cmath>

namespace PalletLayers {

namespace {

/// Heights within this of 0 were never given.
constexpr double kZeroHeight = 0.001;

template <typename T>
void resizeList(QList<T>& list, int size) {
  while (list.size() > size) list.removeLast();
  while (list.size() < size) list.append(T{});
}

/// Layer j takes style j of the list, over and over; the first when there is none.
void stylesInTurn(PalletPara& para) {
  const int count = int(para.styles.size());
  for (int j = 0; j < para.layerStyle.size(); ++j) para.layerStyle[j] = count > 0 ? unsigned(j % count) : 0;
}

}  // namespace

int listSize(int typed, int most) { return std::clamp(typed, 0, most); }

void adjustLayer(PalletPara& para) {
  const int layers = listSize(para.layerNum, kMaxLayers);
  resizeList(para.layerHeight, layers);
  resizeList(para.layerStyle, layers);
  resizeList(para.transitHeight, layers);
}

void adjustLayerDefault(PalletPara& para) {
  const double height = para.object.height;
  if (para.layerHeightType == TotalHeight &&
      std::ranges::all_of(para.layerHeight, [](double h) { return std::abs(h) <= kZeroHeight; })) {
    for (int j = 0; j < para.layerHeight.size(); ++j) para.layerHeight[j] = j * height;
  }
  if (para.layerStyleType == CustomStyles && std::ranges::all_of(para.layerStyle, [](unsigned s) { return s == 0; })) {
    stylesInTurn(para);
  }
  if (para.layerTransitType == SameAsLayer) para.transitHeight = para.layerHeight;
  if (para.layerTransitType == Fixed) std::ranges::fill(para.transitHeight, 0.0);
}

void setHeightType(PalletPara& para, int type) {
  para.layerHeightType = type;
  const double height = para.object.height;
  for (int j = 0; j < para.layerHeight.size(); ++j) para.layerHeight[j] = type == AddedHeight ? height : j * height;
}

void setStyleType(PalletPara& para, int type) {
  para.layerStyleType = type;
  QList<unsigned>& styles = para.layerStyle;
  if (type == CustomStyles) return stylesInTurn(para);
  if (type != OddStyles || styles.size() < 2) return;
  const unsigned odd = styles[0], even = styles[1];
  for (int j = 0; j < styles.size(); ++j) styles[j] = j % 2 == 0 ? odd : even;
}

void setTransitType(PalletPara& para, int type) {
  para.layerTransitType = type;
  const double height = para.object.height;
  for (int j = 0; j < para.transitHeight.size(); ++j) {
    double& transit = para.transitHeight[j];
    switch (TransitType(type)) {
      case SameAsLayer: transit = para.layerHeight.value(j); break;
      case Fixed: transit = 0; break;
      case TotalTransit: transit = j * height; break;
      case AddedTransit: transit = height; break;
    }
  }
}

void spreadOddStyle(PalletPara& para, int layer) {
  QList<unsigned>& styles = para.layerStyle;
  if (para.layerStyleType != OddStyles || layer < 0 || layer >= styles.size()) return;
  for (int j = layer % 2; j < styles.size(); j += 2) styles[j] = styles[layer];
}

}  // namespace PalletLayers
