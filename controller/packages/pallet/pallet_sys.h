/// The 64 pallets and everything that is computed from them: which layer and place an index names, and the robot
/// targets of the place. This is the one place where the layout of a pallet is computed; the pendant asks for it
/// through the RPC (the points of any index).
///
/// Lengths are millimetres and angles degrees, in the records and in the targets. Pallets go by their position 0 to 63;
/// an operation on any other position answers false or nothing and changes nothing. Nothing here locks:
/// `pallet_func.h` does.
#pragma once

#include <array>
#include <optional>
#include <string_view>
#include <vector>

#include "rpc/pallet.h"

namespace tesmar {

using StackP = rpc_StackP;
using Stack = rpc_Stack;
using PalletP = rpc_PalletP;
using PalletPoint = rpc_PalletPoint;

inline constexpr int kPallets = static_cast<int>(kRpcPallets);
/// What the pendant offers at most, and the controller accepts from it: layers, and objects in a layer.
inline constexpr int kPalletMaxLayers = 999;
inline constexpr int kPalletMaxObjects = 999;
inline constexpr int kPalletMaxStyles = 64;

/// One layer pattern.
struct Style {
  std::int32_t styleType = kCustomStyle;  ///< Any value but 1 and 2 is computed as a custom style.
  std::int32_t objNum = 0;                ///< Of a grid, `col` x `row`.
  std::vector<Stack> paras;               ///< The stacks of a custom style, in placing order.
  std::int32_t col = 0, row = 0;
  double colSpacing = 0, rowSpacing = 0;  ///< Along X and along Y, of a column/row grid.
  Stack firstStack{};                     ///< Of a grid: its offsets serve every stack.
  std::array<PalletP, 4> point4{};        ///< The corners of a four-point grid, from the reference point.

  bool operator==(const Style&) const = default;
};

/// Sizes as the record keeps them: height first.
struct PalletVolume {
  double height = 0, width = 0, lenght = 0;

  bool operator==(const PalletVolume&) const = default;
};

/// A taught pose with its joints and axes.
struct PalletPose {
  std::array<double, 6> P{};    ///< X, Y, Z, RX, RY, RZ
  std::array<double, 6> J{};    ///< The robot's joints as taught; only stored.
  std::array<double, 6> EXT{};  ///< External axes.
  std::array<double, 3> BASE{};
  std::int32_t CONFIG = 0;

  bool operator==(const PalletPose&) const = default;
};

/// One pallet. All but `index` is its configuration, kept in pallet.yml; `index` is in pallet_info.yml.
struct PalletPara {
  std::int32_t palletType = 0;  ///< 1 depalletising: the index counts down. Any other value palletises.
  rpc_text<256> memo{};
  std::int32_t tool = 0, user = 0;  ///< Of every computed target.
  PalletVolume plate{}, object{};   ///< Only stored.
  PalletPose reference{};           ///< The origin of every stack.
  PalletPose transit{};             ///< A via point above the pallet whose height follows the layers.
  PalletPose pre{}, leave{};        ///< The assist points of stacks that use them; only their X, Y and Z count.
  std::int32_t styleNum = 0;        ///< As the pendant counts; the controller counts `styles`.
  std::vector<Style> styles;
  std::int32_t layerNum = 0;
  std::int32_t layerStyleType = 0;          ///< Only stored.
  std::int32_t layerHeightType = 0;         ///< 1: the heights are thicknesses that add up; else heights.
  std::int32_t layerTransitType = 0;        ///< 0 to 3, see `getLayerTransitHeight`.
  std::int32_t layerBoolTransitHigher = 0;  ///< 1: the transit point rises to the approach and leave points.
  std::int32_t dismantlingSequence = 0;     ///< 1 with `palletType` 1: places in a layer count from the other end.
  std::vector<double> layerHeight, transitHeight;
  std::vector<std::int32_t> layerStyle;  ///< Per layer, the position of its style.
  std::int32_t index = 0;                ///< The next object, counted over all layers from 0.

  bool operator==(const PalletPara&) const = default;
};

/// The four targets of one object.
struct PalletPoints {
  PalletPoint transit{}, approach{}, put{}, leave{};
};

class PalletSys {
 public:
  /// Every pallet to zeros and empty lists, its index to 0.
  void init();
  static void init(Style& style) { style = {}; }
  static void init(Stack& stack) { stack = {}; }

  /// `init`, then pallet.yml and pallet_info.yml as far as they can be read.
  bool load();
  /// The indexes alone, of pallet_info.yml or of the file at `path`. False when the file is missing, does not parse or
  /// was not used whole.
  bool loadInfo(std::string_view path = {});
  /// The pallets of a file as `load` reads pallet.yml; false when it was not used whole.
  bool readConf(std::string_view path);
  /// Has pallet.yml and pallet_info.yml read so, on trial, before a client puts one in place.
  static void addChecker();
  /// False, with the messages, when the file is not written.
  bool saveConf(int unused = 0) const;
  bool saveInfo(int unused = 0) const;
  /// Whether pallet.yml, with pallet `p` as `pallet`, would read back at the next start; what would not is reported,
  /// naming the file. For a change of the configuration, before it is made.
  bool confReadsBack(int p, const PalletPara& pallet) const;

  PalletPara* getPara(int p);
  const PalletPara* getPara(int p) const;

  /// The layer that holds index `a`, or -1.
  int getLayerNum(int p, int a) const;
  int getLayerNum(int p) const;
  int getNum(int p) const;
  /// Unchecked: an index in no layer reads as finished.
  bool setIndex(int p, int a);
  /// From a layer and a place in it, both from 0. False for a layer not below `layerNum`.
  bool setIndex(int p, int layer, int k);
  bool goNext(int p);
  /// To the first object, or the last when depalletising.
  bool Reset(int p);
  bool addIndex(int p, int n);
  bool delIndex(int p, int n);
  bool isEnd(int p, int& end) const;
  /// The layer and the place in it of the current index; false when it lies in no layer.
  bool getIndex(int p, int& layer, int& k) const;
  const Style* getStyleByIndex(int p, int a) const;
  bool getLayerHeight(int p, double& h) const;
  bool getLayerTransitHeight(int p, double& h) const;

  /// The stack of the current index, and the orientation, axes and configuration of its targets.
  bool getCurStack(int p, Stack& stack, PalletPoint& point) const;
  std::optional<PalletPoint> getPutP(int p) const;
  std::optional<PalletPoint> getObjP(int p) const { return getPutP(p); }
  std::optional<PalletPoint> getPreP(int p) const;
  std::optional<PalletPoint> getLevP(int p) const;
  std::optional<PalletPoint> getTSP(int p) const;
  /// The four targets of index `a`; the current index stays. Nothing unless every one of them can be computed.
  std::optional<PalletPoints> getPoints(int p, int a);

  /// The angle from orientation `a` to `b` (roll, pitch, yaw), negative when it turns about -Z.
  static double calAngle(const std::array<double, 3>& a, const std::array<double, 3>& b);
  /// Orientation `a` turned by `t` about its own Z.
  static std::array<double, 3> calPose(const std::array<double, 3>& a, double t);

 private:
  /// The objects of layer i; nothing for a layer that is not usable.
  std::optional<int> objects_of(const PalletPara& pallet, int i) const;
  /// The first index of layer i.
  std::int64_t start_of(const PalletPara& pallet, int i) const;
  std::int64_t total_of(const PalletPara& pallet) const;
  std::optional<PalletPoint> offset_point(int p, const StackP Stack::*offset) const;

  std::array<PalletPara, kPallets> pallets_{};
};

/// The pallets of the controller.
extern PalletSys l_asPalletSys;

}  // namespace tesmar
