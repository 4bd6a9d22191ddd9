// The pendant's copy of the controller's 64 pallets, and their transfer in blocks of eight. GUI thread only.
#pragma once

#include <QCoreApplication>
#include <QList>

#include "pendant/model/model_proxy.h"
#include "pendant/rpc/pallet.h"

/// A size in millimetres; the key of the Y size is `lenght`.
struct rpc_Volume {
  double height = 0, width = 0, lenght = 0;
};

/// One layer pattern. For the grids `objNum` is `col` x `row` and `paras` stays empty.
struct pallet_Style {
  std::int32_t styleType = kCustomStyle;
  std::int32_t objNum = 0;
  QList<rpc_Stack> paras;  ///< The stacks of a custom style, `objNum` of them.
  std::int32_t col = 0, row = 0;
  double colSpacing = 0, rowSpacing = 0;
  rpc_Stack firstStack{};  ///< Of a four-point grid only the offsets and `useAssist` count.
  std::array<rpc_PalletP, 4> point4{};
};

/// One pallet. Positions inside the styles are offsets from `referenceP`; lists are shared between copies until one
/// side changes them.
struct PalletPara {
  std::int32_t palletType = 0;  ///< 0 palletising, 1 dismantling.
  rpc_text<256> memo{};
  std::int32_t tool = 0, user = 0;  ///< The jog index plus one; 0 none.
  rpc_Volume plate{}, object{};
  std::array<double, 6> referenceP{}, referenceJ{}, referenceEXT{};
  std::array<double, 3> referenceBASE{};
  std::int32_t referenceCONFIG = 0;
  std::array<double, 6> transitP{}, transitJ{}, transitEXT{};
  std::array<double, 3> transitBASE{};
  std::int32_t transitCONFIG = 0;
  std::array<double, 6> preP{}, preJ{}, preEXT{};
  std::array<double, 3> preBASE{};
  std::int32_t preCONFIG = 0;
  std::array<double, 6> leaveP{}, leaveJ{}, leaveEXT{};
  std::array<double, 3> leaveBASE{};
  std::int32_t leaveCONFIG = 0;
  std::int32_t styleNum = 0;
  QList<pallet_Style> styles;
  std::int32_t layerNum = 0;
  std::int32_t layerStyleType = 0, layerHeightType = 0, layerTransitType = 0, layerBoolTransitHigher = 0;
  std::int32_t dismantlingSequence = 0;
  QList<double> layerHeight, transitHeight;
  QList<unsigned> layerStyle;  ///< Per layer, an index into `styles`.
};

/// The progress of a pallet, from 0; -1 in all three after a failed read.
struct PalletInfo {
  std::int32_t index = -1, layer = -1, layerIndex = -1;

  bool known() const { return layer >= 0 && layerIndex >= 0; }
};

class PalletConf : public ModelProxy {
  Q_DECLARE_TR_FUNCTIONS(PalletConf)

 public:
  static constexpr int kPallets = int(kRpcPallets);

  using ModelProxy::ModelProxy;

  /// Loads all 64 pallets after each connection.
  void reload() override;

  /// The mirror of pallet n; null outside 0 to 63.
  PalletPara* getPara(int n);
  void initPalletPara(int n);
  void setDefault(int n) { initPalletPara(n); }

  /// Every pallet whose download fails is reset and marked unread.
  void load(Client* client);
  /// Upload, then have the controller write its file; true only when both were done.
  bool save(Client* client, int n);
  bool downloadPalletPara(Client* client, int n);
  bool uploadPalletPara(Client* client, int n);

  /// False while the last download of pallet n failed: its mirror is not what the controller holds.
  bool isRead(int n) const { return n >= 0 && n < kPallets && read_[std::size_t(n)]; }
  /// Reads an unread pallet again; a page calls this before it edits or copies from one. False, with a warning,
  /// when it stays unread.
  bool readBeforeEdit(int n);
  /// Stores the mirror of pallet n. When that fails the mirror and the controller's memory get back the pallet as it
  /// was last stored, and a warning is logged. An unread pallet is refused, so that it never overwrites the good one.
  bool savePalletConfig(int n);

  /// The progress as last read.
  std::array<PalletInfo, kRpcPallets> palletInfo{};
  /// Reads the progress of pallets `from` to `to` - 1.
  void syncPalletInfo(int from, int to);
  /// Sets the progress to a place in a layer and has the controller save it.
  bool savePalletIndex(int n, int layer, int layerIndex);
  /// Sets the progress back to the start and has the controller save it.
  bool resetPalletInfo(int n);

  static void readhead(PalletPara& para, const rpc_PalletPara& head);
  static void writeRpcHead(const PalletPara& para, rpc_PalletPara& head);
  static void addStype(PalletPara& para, const rpc_Style& style);
  static void writeRpcStyle(const pallet_Style& style, rpc_Style& record);

 private:
  std::array<PalletPara, kRpcPallets> paras_{};
  /// Each pallet as the controller last stored or delivered it.
  std::array<PalletPara, kRpcPallets> stored_{};
  std::array<bool, kRpcPallets> read_{};
};
