#include "controller/packages/pallet/pallet_func.h"

#include <algorithm>
#include <atomic>

#include "controller/core/mutex.h"
#include "controller/core/numbers.h"
#include "controller/packages/pallet/instructions.h"
#include "controller/script/engine/events.h"

namespace tesmar {
namespace {

sys_mutex_t g_mutex;
std::atomic<bool> g_ready = false;

/// Runs `action` on the pallets under the mutex; false without the mutex.
bool with_pallets(auto action) {
  if (!g_ready) return false;
  const std::lock_guard lock(g_mutex);
  return action(l_asPalletSys);
}

/// The same for one pallet.
bool with_pallet(int p, auto action) {
  return with_pallets([&](PalletSys& pallets) {
    PalletPara* pallet = pallets.getPara(p);
    return pallet && action(*pallet);
  });
}

/// The same for one style of a pallet.
bool with_style(int p, int s, auto action) {
  return with_pallet(p, [&](PalletPara& pallet) {
    return valid_index(s, pallet.styles.size()) && action(pallet.styles[static_cast<std::size_t>(s)]);
  });
}

/// Changes the configuration of one pallet by `change`, unless pallet.yml would not read the change back: then the
/// pallet keeps what it held, and the refusal is reported.
bool change_pallet(int p, auto change) {
  return with_pallets([&](PalletSys& pallets) {
    PalletPara* pallet = pallets.getPara(p);
    if (!pallet) return false;
    PalletPara changed = *pallet;
    if (!change(changed) || !pallets.confReadsBack(p, changed)) return false;
    *pallet = std::move(changed);
    return true;
  });
}

/// The same for one style of a pallet.
bool change_style(int p, int s, auto change) {
  return change_pallet(p, [&](PalletPara& pallet) {
    return valid_index(s, pallet.styles.size()) && change(pallet.styles[static_cast<std::size_t>(s)]);
  });
}

std::optional<PalletPoint> point_of(int p, std::optional<PalletPoint> (PalletSys::*compute)(int) const) {
  std::optional<PalletPoint> point;
  with_pallets([&](const PalletSys& pallets) {
    point = (pallets.*compute)(p);
    return true;
  });
  return point;
}

bool valid_count(std::int64_t count, int most) { return count >= 0 && count <= most; }

/// Copies entries from `first` on as far as both reach; how many.
template <class T>
std::size_t copy_from(const std::vector<T>& list, int first, std::span<T> out) {
  if (!valid_index(first, list.size())) return 0;
  const std::size_t count = std::min(out.size(), list.size() - static_cast<std::size_t>(first));
  std::copy_n(list.begin() + first, count, out.begin());
  return count;
}

template <class T>
void copy_into(std::vector<T>& list, int first, std::span<const T> in) {
  if (!valid_index(first, list.size())) return;
  const std::size_t count = std::min(in.size(), list.size() - static_cast<std::size_t>(first));
  std::copy_n(in.begin(), count, list.begin() + first);
}

/// Moves one pallet's index as `move` says, and keeps it: the new index is written to pallet_info.yml before anyone
/// can read it, so a kill at any moment leaves the next start on the index that was last answered or on the next.
/// Nothing outside the mutex sees the index between the move and the save; a save that fails takes the move back.
bool move_index(int p, auto move) {
  return with_pallets([&](PalletSys& pallets) {
    PalletPara* pallet = pallets.getPara(p);
    if (!pallet) return false;
    const std::int32_t before = pallet->index;
    if (!move(pallets)) return false;
    if (pallets.saveInfo()) return true;
    pallet->index = before;
    return false;
  });
}

bool SE_PalletAppCB(se_app_event_enum /*event*/, const se_app_event_data& /*data*/) { return true; }

}  // namespace

bool app_pallet_init() {
  PalletSys::addChecker();
  g_ready = true;
  return true;
}

bool app_pallet_open() {
  register_pallet_instructions();
  return se_reg_app_cb(SE_PalletAppCB);
}

void app_pallet_close() {}

void app_pallet_exit() {
  const std::lock_guard lock(g_mutex);
  g_ready = false;
}

bool PalletLoadConfigFile() { return l_asPalletSys.load(); }

bool PalletReset(int p) {
  return move_index(p, [&](PalletSys& pallets) { return pallets.Reset(p); });
}
bool PalletSetIndex(int p, int index) {
  return move_index(p, [&](PalletSys& pallets) { return pallets.setIndex(p, index); });
}
bool PalletSetLayerIndex(int p, int layer, int k) {
  return move_index(p, [&](PalletSys& pallets) { return pallets.setIndex(p, layer, k); });
}
bool PalletGoNext(int p) {
  return move_index(p, [&](PalletSys& pallets) { return pallets.goNext(p); });
}
bool PalletAddIndex(int p, int n) {
  return move_index(p, [&](PalletSys& pallets) { return pallets.addIndex(p, n); });
}
bool PalletDelIndex(int p, int n) {
  return move_index(p, [&](PalletSys& pallets) { return pallets.delIndex(p, n); });
}
bool PalletIsEnd(int p, int& end) {
  return with_pallets([&](const PalletSys& pallets) { return pallets.isEnd(p, end); });
}
bool PalletGetIndex(int p, int& index) {
  return with_pallet(p, [&](const PalletPara& pallet) {
    index = pallet.index;
    return true;
  });
}
bool PalletGetNum(int p, int& index) { return PalletGetIndex(p, index); }
bool PalletGetLayerIndex(int p, int& layer, int& k) {
  return with_pallets([&](const PalletSys& pallets) { return pallets.getIndex(p, layer, k); });
}
bool PalletGetLayerNum(int p, int& layer) {
  return with_pallet(p, [&](const PalletPara& /*pallet*/) {
    layer = l_asPalletSys.getLayerNum(p) + 1;
    return true;
  });
}
bool PalletGetLayerHeight(int p, double& h) {
  return with_pallets([&](const PalletSys& pallets) { return pallets.getLayerHeight(p, h); });
}

std::optional<PalletPoint> PalletGetTSP(int p) { return point_of(p, &PalletSys::getTSP); }
std::optional<PalletPoint> PalletGetPreP(int p) { return point_of(p, &PalletSys::getPreP); }
std::optional<PalletPoint> PalletGetPutP(int p) { return point_of(p, &PalletSys::getPutP); }
std::optional<PalletPoint> PalletGetObjP(int p) { return point_of(p, &PalletSys::getObjP); }
std::optional<PalletPoint> PalletGetLevP(int p) { return point_of(p, &PalletSys::getLevP); }

std::optional<PalletPoints> PalletGetPoints(int p, int a, int& tool, int& user) {
  std::optional<PalletPoints> points;
  with_pallet(p, [&](const PalletPara& pallet) {
    points = l_asPalletSys.getPoints(p, a);
    tool = pallet.tool;
    user = pallet.user;
    return true;
  });
  return points;
}

bool PalletSaveConf(int unused) {
  return with_pallets([&](const PalletSys& pallets) { return pallets.saveConf(unused); });
}
bool PalletSaveInfo(int unused) {
  return with_pallets([&](const PalletSys& pallets) { return pallets.saveInfo(unused); });
}

bool PalletGetConfHead(int p, PalletPara& out) {
  return with_pallet(p, [&](const PalletPara& pallet) {
    const std::int32_t index = out.index;
    std::vector<Style> styles = std::move(out.styles);
    out = pallet;
    out.index = index;
    out.styles = std::move(styles);
    return true;
  });
}

bool PalletSetConfHead(int p, const PalletPara& in) {
  if (!valid_count(in.layerNum, kPalletMaxLayers) || !valid_count(std::ssize(in.styles), kPalletMaxStyles)) {
    return false;
  }
  return change_pallet(p, [&](PalletPara& pallet) {
    const std::int32_t index = pallet.index;
    pallet = in;
    pallet.index = index;
    return true;
  });
}

bool PalletGetConfLayerInfo(int p, int first, int& n, std::span<std::int32_t> styles, std::span<double> heights,
                            std::span<double> transits) {
  return first >= 0 && with_pallet(p, [&](const PalletPara& pallet) {
           copy_from(pallet.layerStyle, first, styles);
           copy_from(pallet.transitHeight, first, transits);
           n = static_cast<int>(copy_from(pallet.layerHeight, first, heights));
           return true;
         });
}

bool PalletSetConfLayerInfo(int p, int first, std::span<const std::int32_t> styles, std::span<const double> heights,
                            std::span<const double> transits) {
  return first >= 0 && change_pallet(p, [&](PalletPara& pallet) {
           copy_into(pallet.layerStyle, first, styles);
           copy_into(pallet.layerHeight, first, heights);
           copy_into(pallet.transitHeight, first, transits);
           return true;
         });
}

bool PalletGetConfStyleType(int p, int first, int& n, std::span<std::int32_t> types) {
  int count = 0;
  const bool found = first >= 0 && with_pallet(p, [&](const PalletPara& pallet) {
                       for (std::size_t s = static_cast<std::size_t>(first);
                            s < pallet.styles.size() && std::cmp_less(count, types.size()); ++s) {
                         types[static_cast<std::size_t>(count++)] = pallet.styles[s].styleType;
                       }
                       return true;
                     });
  if (found) n = count;
  return found && count >= 1;
}

bool PalletGetConfStyle(int p, int s, int max, Style& out) {
  return with_style(p, s, [&](const Style& style) {
    if (style.styleType != kCustomStyle) return false;
    out.styleType = kCustomStyle;
    out.objNum = style.objNum;
    const std::size_t count = std::min(style.paras.size(), static_cast<std::size_t>(std::max(max, 0)));
    out.paras.insert(out.paras.end(), style.paras.begin(), style.paras.begin() + static_cast<std::ptrdiff_t>(count));
    return true;
  });
}

bool PalletSetConfStyle(int p, int s, const Style& in) {
  return valid_count(in.objNum, kPalletMaxObjects) && change_style(p, s, [&](Style& style) {
           style.styleType = kCustomStyle;
           style.objNum = in.objNum;
           style.paras.assign(static_cast<std::size_t>(in.objNum), Stack{});
           std::copy_n(in.paras.begin(), std::min(in.paras.size(), style.paras.size()), style.paras.begin());
           return true;
         });
}

bool PalletGetConfColRowStyle(int p, int s, Style& out) {
  return with_style(p, s, [&](const Style& style) {
    if (style.styleType != kColRowStyle) return false;
    out.styleType = kColRowStyle;
    out.objNum = style.objNum;
    out.col = style.col;
    out.row = style.row;
    out.colSpacing = style.colSpacing;
    out.rowSpacing = style.rowSpacing;
    out.firstStack = style.firstStack;
    return true;
  });
}

bool PalletSetConfColRowStyle(int p, int s, const Style& in) {
  return in.col >= 0 && in.row >= 0 && valid_count(in.objNum, kPalletMaxObjects) &&
         change_style(p, s, [&](Style& style) {
           style.styleType = kColRowStyle;
           style.paras.clear();
           style.objNum = in.objNum;
           style.col = in.col;
           style.row = in.row;
           style.colSpacing = in.colSpacing;
           style.rowSpacing = in.rowSpacing;
           style.firstStack = in.firstStack;
           return true;
         });
}

bool PalletGetConfP4Style(int p, int s, Style& out) {
  return with_style(p, s, [&](const Style& style) {
    if (style.styleType != kFourPointStyle) return false;
    out.styleType = kFourPointStyle;
    out.objNum = style.objNum;
    out.col = style.col;
    out.row = style.row;
    out.firstStack = style.firstStack;
    out.point4 = style.point4;
    return true;
  });
}

bool PalletSetConfP4Style(int p, int s, const Style& in) {
  return in.col >= 0 && in.row >= 0 && valid_count(in.objNum, kPalletMaxObjects) &&
         change_style(p, s, [&](Style& style) {
           style.styleType = kFourPointStyle;
           style.paras.clear();
           style.objNum = in.objNum;
           style.col = in.col;
           style.row = in.row;
           style.firstStack = in.firstStack;
           style.point4 = in.point4;
           return true;
         });
}

bool PalletGetConfStack(int p, int s, int first, int& n, std::span<Stack> out) {
  int count = 0;
  const bool found = first >= 0 && with_style(p, s, [&](const Style& style) {
                       count = static_cast<int>(copy_from(style.paras, first, out));
                       return true;
                     });
  if (found) n = count;
  return found && count >= 1;
}

bool PalletSetConfStack(int p, int s, int first, std::span<const Stack> in) {
  return first >= 0 && !in.empty() && change_style(p, s, [&](Style& style) {
           copy_into(style.paras, first, in);
           return true;
         });
}

}  // namespace tesmar
