/// Palletising: the package's entry points and the functions through which the instructions and the RPC reach the
/// pallets. Each takes the package's mutex for its whole work, file writes included, and answers false without one
/// (before `app_pallet_init` and after `app_pallet_exit`) or for a pallet outside 0 to 63. It is taken inside the
/// interpreter's lock and takes no other.
///
/// The functions that move an index write pallet_info.yml before the new index is in force, and answer false, with
/// the index as it was, when it cannot be written: what is answered is what the next start reads.
///
/// The configuration functions copy parts of a pallet to and from the pendant, which loads and stores a pallet in
/// blocks of 8 entries. None of them saves pallet.yml: `PalletSaveConf` does.
#pragma once

#include <span>

#include "controller/packages/pallet/pallet_sys.h"

namespace tesmar {

bool app_pallet_init();
/// Adds the instructions to the interpreter.
bool app_pallet_open();
void app_pallet_close();
void app_pallet_exit();
/// Reads pallet.yml and pallet_info.yml; at start-up, before the RPC serves.
bool PalletLoadConfigFile();

bool PalletReset(int p);
bool PalletSetIndex(int p, int index);
bool PalletSetLayerIndex(int p, int layer, int k);
bool PalletGoNext(int p);
bool PalletAddIndex(int p, int n);
bool PalletDelIndex(int p, int n);
bool PalletIsEnd(int p, int& end);
bool PalletGetIndex(int p, int& index);
bool PalletGetNum(int p, int& index);
bool PalletGetLayerIndex(int p, int& layer, int& k);
/// The layer of the current index from 1; 0 when it lies in no layer.
bool PalletGetLayerNum(int p, int& layer);
bool PalletGetLayerHeight(int p, double& h);
std::optional<PalletPoint> PalletGetTSP(int p);
std::optional<PalletPoint> PalletGetPreP(int p);
std::optional<PalletPoint> PalletGetPutP(int p);
std::optional<PalletPoint> PalletGetObjP(int p);
std::optional<PalletPoint> PalletGetLevP(int p);
std::optional<PalletPoints> PalletGetPoints(int p, int a, int& tool, int& user);
bool PalletSaveConf(int unused = 0);
bool PalletSaveInfo(int unused = 0);

inline double PalletCalAngle(const std::array<double, 3>& a, const std::array<double, 3>& b) {
  return PalletSys::calAngle(a, b);
}
inline std::array<double, 3> PalletCalPose(const std::array<double, 3>& a, double t) {
  return PalletSys::calPose(a, t);
}

/// All but the styles and the index; `out`'s lists are replaced.
bool PalletGetConfHead(int p, PalletPara& out);
/// All but the index, styles included.
bool PalletSetConfHead(int p, const PalletPara& in);
/// Up to `styles.size()` entries of each layer list from `first` on, as far as each reaches. `n` counts the heights.
bool PalletGetConfLayerInfo(int p, int first, int& n, std::span<std::int32_t> styles, std::span<double> heights,
                            std::span<double> transits);
/// Into the entries that exist from `first` on; the lists never grow here.
bool PalletSetConfLayerInfo(int p, int first, std::span<const std::int32_t> styles, std::span<const double> heights,
                            std::span<const double> transits);
/// The kinds of up to `types.size()` styles from `first` on. False when there is none.
bool PalletGetConfStyleType(int p, int first, int& n, std::span<std::int32_t> types);
/// Of a custom style: its count and up to `max` stacks.
bool PalletGetConfStyle(int p, int s, int max, Style& out);
/// Makes style s custom with `in.objNum` stacks: those of `in`, then zero ones. False for a count outside
/// 0..kPalletMaxObjects.
bool PalletSetConfStyle(int p, int s, const Style& in);
bool PalletGetConfColRowStyle(int p, int s, Style& out);
bool PalletSetConfColRowStyle(int p, int s, const Style& in);
bool PalletGetConfP4Style(int p, int s, Style& out);
bool PalletSetConfP4Style(int p, int s, const Style& in);
/// Up to `out.size()` stacks of style s from `first` on, of a style of any kind. False when there is none.
bool PalletGetConfStack(int p, int s, int first, int& n, std::span<Stack> out);
/// Over the stacks that exist from `first` on. False when `in` is empty.
bool PalletSetConfStack(int p, int s, int first, std::span<const Stack> in);

}  // namespace tesmar
