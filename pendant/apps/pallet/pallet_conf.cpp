#include "pendant/apps/pallet/pallet_conf.h"

#include <algorithm>

#include "pendant/model/vsystem.h"

namespace {

constexpr int kBlock = int(kRpcPalletBlock);

/// How many entries of a block a count names.
int block_count(std::int64_t count) { return int(std::clamp<std::int64_t>(count, 0, kBlock)); }

std::array<double, 3> volume_wire(const rpc_Volume& volume) { return {volume.height, volume.width, volume.lenght}; }
rpc_Volume volume_of(const std::array<double, 3>& wire) { return {wire[0], wire[1], wire[2]}; }

/// Copies the pose groups and scalars that the head and the pallet share under one name.
template <class From, class To>
void copy_common(const From& from, To& to) {
  to.palletType = from.palletType;
  to.memo = from.memo;
  to.tool = from.tool;
  to.user = from.user;
  to.layerNum = from.layerNum;
  to.referenceP = from.referenceP, to.referenceJ = from.referenceJ, to.referenceEXT = from.referenceEXT;
  to.referenceBASE = from.referenceBASE, to.referenceCONFIG = from.referenceCONFIG;
  to.transitP = from.transitP, to.transitJ = from.transitJ, to.transitEXT = from.transitEXT;
  to.transitBASE = from.transitBASE, to.transitCONFIG = from.transitCONFIG;
  to.preP = from.preP, to.preJ = from.preJ, to.preEXT = from.preEXT;
  to.preBASE = from.preBASE, to.preCONFIG = from.preCONFIG;
  to.leaveP = from.leaveP, to.leaveJ = from.leaveJ, to.leaveEXT = from.leaveEXT;
  to.leaveBASE = from.leaveBASE, to.leaveCONFIG = from.leaveCONFIG;
  to.styleNum = from.styleNum;
  to.layerStyleType = from.layerStyleType;
  to.layerHeightType = from.layerHeightType;
  to.layerTransitType = from.layerTransitType;
  to.layerBoolTransitHigher = from.layerBoolTransitHigher;
  to.dismantlingSequence = from.dismantlingSequence;
}

/// Entries first .. first + count - 1 of a list, as far as it reaches, into a zeroed block.
template <class T, class Entry>
rpc_pallet_block<T> block_of(const QList<Entry>& list, int first, int count) {
  rpc_pallet_block<T> block{};
  for (int i = 0; i < count && first + i < list.size(); ++i) block[std::size_t(i)] = T(list[first + i]);
  return block;
}

}  // namespace

void PalletConf::reload() { load(system_.rpc); }

PalletPara* PalletConf::getPara(int n) { return n >= 0 && n < kPallets ? &paras_[std::size_t(n)] : nullptr; }

void PalletConf::initPalletPara(int n) {
  if (PalletPara* para = getPara(n)) *para = PalletPara{};
}

void PalletConf::load(Client* client) {
  for (int n = 0; n < kPallets; ++n) {
    const bool read = downloadPalletPara(client, n);
    if (!read) initPalletPara(n);
    read_[std::size_t(n)] = read;
    stored_[std::size_t(n)] = paras_[std::size_t(n)];
  }
}

bool PalletConf::save(Client* client, int n) {
  if (!getPara(n) || !uploadPalletPara(client, n)) return false;
  return bool(rpc_pallet_save_conf(client, n));
}

bool PalletConf::readBeforeEdit(int n) {
  if (!getPara(n)) return false;
  if (!isRead(n)) {
    const bool read = downloadPalletPara(system_.rpc, n);
    if (!read) initPalletPara(n);
    read_[std::size_t(n)] = read;
    stored_[std::size_t(n)] = paras_[std::size_t(n)];
  }
  if (!isRead(n)) system_.warn(tr("Get pallet config failed, please retry."));
  return isRead(n);
}

bool PalletConf::savePalletConfig(int n) {
  if (!getPara(n)) return false;
  if (isRead(n) && save(system_.rpc, n)) {
    stored_[std::size_t(n)] = paras_[std::size_t(n)];
    return true;
  }
  // What reached the controller's memory so far must not go to its file with the next save of any pallet.
  paras_[std::size_t(n)] = stored_[std::size_t(n)];
  if (isRead(n)) uploadPalletPara(system_.rpc, n);
  system_.warn(tr("Save pallet config failed"));
  return false;
}

void PalletConf::syncPalletInfo(int from, int to) {
  for (int n = std::max(from, 0); n < std::min(to, kPallets); ++n) {
    std::array<std::int32_t, 3> read{};
    palletInfo[std::size_t(n)] =
        rpc_pallet_get_info(system_.rpc, n, read) ? PalletInfo{read[0], read[1], read[2]} : PalletInfo{};
  }
}

bool PalletConf::savePalletIndex(int n, int layer, int layerIndex) {
  return getPara(n) && rpc_pallet_set_info_by_layer(system_.rpc, n, layer, layerIndex) &&
         rpc_pallet_save_info(system_.rpc, n);
}

bool PalletConf::resetPalletInfo(int n) {
  return getPara(n) && rpc_pallet_reset_info(system_.rpc, n) && rpc_pallet_save_info(system_.rpc, n);
}

void PalletConf::readhead(PalletPara& para, const rpc_PalletPara& head) {
  copy_common(head, para);
  para.plate = volume_of(head.plate);
  para.object = volume_of(head.object);
  para.styles.clear();
  para.layerHeight.clear();
  para.transitHeight.clear();
  para.layerStyle.clear();
  for (int i = 0; i < std::min(kBlock, int(head.layerNum)); ++i) {
    para.layerHeight.append(head.layerHeight[std::size_t(i)]);
    para.transitHeight.append(head.transitHeight[std::size_t(i)]);
    para.layerStyle.append(unsigned(head.layerStyle[std::size_t(i)]));
  }
}

void PalletConf::writeRpcHead(const PalletPara& para, rpc_PalletPara& head) {
  copy_common(para, head);
  head.plate = volume_wire(para.plate);
  head.object = volume_wire(para.object);
  const int layers = std::clamp(int(para.layerNum), 0, kBlock);
  head.layerHeight = block_of<double>(para.layerHeight, 0, layers);
  head.transitHeight = block_of<double>(para.transitHeight, 0, layers);
  head.layerStyle = block_of<std::int32_t>(para.layerStyle, 0, layers);
}

void PalletConf::addStype(PalletPara& para, const rpc_Style& style) {
  pallet_Style added;
  added.styleType = style.styleType;
  switch (style.styleType) {
    case kColRowStyle:
      added.col = style.col, added.row = style.row;
      added.colSpacing = style.colSpacing, added.rowSpacing = style.rowSpacing;
      added.firstStack = style.firstStack;
      added.objNum = style.col * style.row;
      break;
    case kFourPointStyle:
      added.col = style.col, added.row = style.row;
      added.objNum = style.col * style.row;
      added.firstStack.preP = style.firstStack.preP;
      added.firstStack.levP = style.firstStack.levP;
      added.firstStack.useAssist = style.firstStack.useAssist;
      added.point4 = style.point4;
      break;
    default:
      added.styleType = kCustomStyle;
      added.objNum = style.objNum;
      for (int i = 0; i < block_count(style.objNum); ++i) added.paras.append(style.paras[std::size_t(i)]);
  }
  para.styles.append(added);
}

void PalletConf::writeRpcStyle(const pallet_Style& style, rpc_Style& record) {
  record = rpc_Style{};
  record.styleType = style.styleType;
  switch (style.styleType) {
    case kColRowStyle:
    case kFourPointStyle:
      record.col = style.col, record.row = style.row;
      record.objNum = style.col * style.row;
      record.firstStack = style.firstStack;
      if (style.styleType == kColRowStyle) {
        record.colSpacing = style.colSpacing, record.rowSpacing = style.rowSpacing;
      } else {
        record.firstStack.objP = {};
        record.point4 = style.point4;
      }
      break;
    default:
      record.objNum = style.objNum;
      record.paras = block_of<rpc_Stack>(style.paras, 0, block_count(style.objNum));
  }
}

bool PalletConf::downloadPalletPara(Client* client, int n) {
  PalletPara* para = getPara(n);
  if (!para) return false;
  rpc_PalletPara head{};
  if (!rpc_pallet_get_cfg_head(client, n, head)) return false;
  readhead(*para, head);
  for (int first = kBlock; first < para->layerNum; first += kBlock) {
    int count = 0;
    rpc_pallet_block<std::int32_t> styles{};
    rpc_pallet_block<double> heights{}, transits{};
    if (!rpc_pallet_get_conf_layer_info(client, n, first, count, styles, heights, transits)) return false;
    for (int i = 0; i < block_count(count); ++i) {
      para->layerHeight.append(heights[std::size_t(i)]);
      para->layerStyle.append(unsigned(styles[std::size_t(i)]));
      para->transitHeight.append(transits[std::size_t(i)]);
    }
  }
  QList<std::int32_t> types;
  for (int first = 0; first < para->styleNum; first += kBlock) {
    int count = 0;
    rpc_pallet_block<std::int32_t> block{};
    if (!rpc_pallet_get_conf_style_type(client, n, first, count, block)) return false;
    for (int i = 0; i < block_count(count); ++i) types.append(block[std::size_t(i)]);
  }
  rpc_Style record{};
  for (int i = 0; i < types.size(); ++i) {
    switch (types[i]) {
      case kColRowStyle:
        if (!rpc_pallet_get_conf_col_row_style(client, n, i, record)) return false;
        addStype(*para, record);
        break;
      case kFourPointStyle:
        if (!rpc_pallet_get_conf_p4_style(client, n, i, record)) return false;
        addStype(*para, record);
        break;
      default: {
        if (!rpc_pallet_get_conf_style(client, n, i, record)) return false;
        record.styleType = kCustomStyle;
        addStype(*para, record);
        pallet_Style& added = para->styles.last();
        for (int first = kBlock; first < added.objNum; first += kBlock) {
          int count = 0;
          rpc_pallet_block<rpc_Stack> stacks{};
          if (!rpc_pallet_get_conf_stack(client, n, i, first, count, stacks)) return false;
          for (int s = 0; s < block_count(count); ++s) added.paras.append(stacks[std::size_t(s)]);
        }
      }
    }
  }
  return true;
}

bool PalletConf::uploadPalletPara(Client* client, int n) {
  const PalletPara* para = getPara(n);
  if (!para) return false;
  rpc_PalletPara head{};
  writeRpcHead(*para, head);
  if (!rpc_pallet_set_cfg_head(client, n, head)) return false;
  for (int first = kBlock; first < para->layerNum; first += kBlock) {
    const int count = std::min(kBlock, int(para->layerNum) - first);
    if (!rpc_pallet_set_conf_layer_info(client, n, first, count, block_of<std::int32_t>(para->layerStyle, first, count),
                                        block_of<double>(para->layerHeight, first, count),
                                        block_of<double>(para->transitHeight, first, count))) {
      return false;
    }
  }
  for (int i = 0; i < para->styles.size(); ++i) {
    const pallet_Style& style = para->styles[i];
    rpc_Style record{};
    writeRpcStyle(style, record);
    switch (style.styleType) {
      case kCustomStyle:
        if (!rpc_pallet_set_conf_style(client, n, i, record)) return false;
        for (int first = kBlock; first < style.objNum; first += kBlock) {
          const int count = std::min(kBlock, int(style.objNum) - first);
          if (!rpc_pallet_set_conf_stack(client, n, i, first, count, block_of<rpc_Stack>(style.paras, first, count))) {
            return false;
          }
        }
        break;
      case kColRowStyle:
        if (!rpc_pallet_set_conf_col_row_style(client, n, i, record)) return false;
        break;
      case kFourPointStyle:
        if (!rpc_pallet_set_conf_p4_style(client, n, i, record)) return false;
        break;
      default: return false;
    }
  }
  return true;
}
