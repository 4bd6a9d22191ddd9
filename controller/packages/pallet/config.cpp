// pallet.yml, the configuration of the 64 pallets, and pallet_info.yml, their indexes. Both are written in the layout
// that they have always had, line by line; only a memo that would not read back is quoted.
#include <memory>
#include <string>

#include "controller/core/files.h"
#include "controller/core/format.h"
#include "controller/core/numbers.h"
#include "controller/core/placed_files.h"
#include "controller/core/real_text.h"
#include "controller/core/yaml_fields.h"
#include "controller/packages/pallet/messages.h"
#include "controller/packages/pallet/pallet_sys.h"

namespace tesmar {
namespace {

constexpr auto kConfigPath = kConfigFolder + "pallet.yml";
constexpr auto kInfoPath = kConfigFolder + "pallet_info.yml";

constexpr const char* kPointKeys[] = {"X", "Y", "Z", "RX", "RY", "RZ"};
constexpr const char* kJointKeys[] = {"J1", "J2", "J3", "J4", "J5", "J6"};
constexpr const char* kStackPKeys[] = {"X", "Y", "Z", "RZ"};
constexpr const char* kPalletPKeys[] = {"X",     "Y",     "Z",     "RX",    "RY",     "RZ",     "EXTJ1", "EXTJ2",
                                        "EXTJ3", "EXTJ4", "EXTJ5", "EXTJ6", "BASEJ1", "BASEJ2", "BASEJ3"};
constexpr const char* kCornerKeys[] = {"p1", "p2", "p3", "p4"};

/// The keys of a pose group: the point, the joints, the external and base axes, the configuration.
struct PoseKeys {
  const char* P;
  const char* J;
  const char* EXT;
  const char* BASE;
  const char* CONFIG;
  PalletPose PalletPara::*pose;
};

constexpr PoseKeys kPoses[] = {
    {"referenceP", "referenceJ", "referenceEXT", "referenceBASE", "referenceCONFIG", &PalletPara::reference},
    {"transitP", "transitJ", "transitEXT", "transitBASE", "transitCONFIG", &PalletPara::transit},
    {"preP", "preJ", "preEXT", "preBASE", "preCONFIG", &PalletPara::pre},
    {"leaveP", "leaveJ", "leaveEXT", "leaveBASE", "leaveCONFIG", &PalletPara::leave},
};

/// The integers of a pallet, by key.
constexpr std::pair<const char*, std::int32_t PalletPara::*> kIntegers[] = {
    {"palletType", &PalletPara::palletType},
    {"tool", &PalletPara::tool},
    {"user", &PalletPara::user},
    {"layerNum", &PalletPara::layerNum},
    {"layerStyleType", &PalletPara::layerStyleType},
    {"layerHeightType", &PalletPara::layerHeightType},
    {"layerTransitType", &PalletPara::layerTransitType},
    {"layerBoolTransitHigher", &PalletPara::layerBoolTransitHigher},
    {"dismantlingSequence", &PalletPara::dismantlingSequence},
    {"styleNum", &PalletPara::styleNum},
};

// Reading. Keys that are not known are skipped; a value, map or list of the wrong kind is reported and keeps what it
// held.

void read_values(yaml::Node node, std::span<const char* const> keys, std::span<double> values) {
  if (!node.expect(yaml::Kind::Map)) return;
  for (std::size_t i = 0; i < keys.size(); ++i) yaml::read_value(node[keys[i]], values[i]);
}

void readStackP(yaml::Node node, StackP& offset) { read_values(node, kStackPKeys, std::span(&offset.X, 4)); }

void readStack(yaml::Node node, Stack& stack) {
  if (!node.expect(yaml::Kind::Map)) return;
  readStackP(node["preP"], stack.preP);
  readStackP(node["objP"], stack.objP);
  readStackP(node["levP"], stack.levP);
  yaml::read_value(node["useAssist"], stack.useAssist);
}

void readPalletP(yaml::Node node, PalletP& point) {
  read_values(node, kPalletPKeys, std::span(&point.X, 15));
  yaml::read_value(node["CONFIG"], point.CONFIG);
}

void readP4(yaml::Node node, std::array<PalletP, 4>& corners) {
  if (!node.expect(yaml::Kind::Map)) return;
  for (std::size_t i = 0; i < corners.size(); ++i) readPalletP(node[kCornerKeys[i]], corners[i]);
}

/// The items of a list. Each is a map, but one that is not still holds its place, with the defaults.
std::vector<yaml::Node> items_of(yaml::Node list) {
  if (!list.expect(yaml::Kind::List)) return {};
  std::vector<yaml::Node> items = list.items();
  for (yaml::Node& item : items) {
    if (!item.expect(yaml::Kind::Map)) item = {};
  }
  return items;
}

void readStyle(yaml::Node node, Style& style) {
  for (const auto& [key, value] : node.entries()) {
    if (key == "styleType") yaml::read_value(value, style.styleType);
    if (key == "objNum") yaml::read_value(value, style.objNum);
    if (key == "col") yaml::read_value(value, style.col);
    if (key == "row") yaml::read_value(value, style.row);
    if (key == "colSpacing") yaml::read_value(value, style.colSpacing);
    if (key == "rowSpacing") yaml::read_value(value, style.rowSpacing);
    if (key == "firstStack") readStack(value, style.firstStack);
    if (key == "point4") readP4(value, style.point4);
    if (key == "paras") {
      for (const yaml::Node item : items_of(value)) readStack(item, style.paras.emplace_back());
    }
  }
  if (style.styleType == kColRowStyle || style.styleType == kFourPointStyle) {
    style.objNum = saturate<std::int32_t>(std::int64_t{style.col} * style.row);
  }
}

/// A value that is refused still holds its place in the list, as 0.
template <class T>
void append_list(yaml::Node node, std::vector<T>& list) {
  if (!node.expect(yaml::Kind::List)) return;
  for (const yaml::Node item : node.items()) yaml::read_value(item, list.emplace_back());
}

void read_volume(yaml::Node node, PalletVolume& volume) {
  if (!node.expect(yaml::Kind::Map)) return;
  yaml::read_value(node["lenght"], volume.lenght);
  yaml::read_value(node["width"], volume.width);
  yaml::read_value(node["height"], volume.height);
}

void read_pallet(yaml::Node node, PalletPara& pallet) {
  for (const auto& [key, value] : node.entries()) {
    for (const auto& [name, member] : kIntegers) {
      if (key == name) yaml::read_value(value, pallet.*member);
    }
    for (const PoseKeys& keys : kPoses) {
      PalletPose& pose = pallet.*keys.pose;
      if (key == keys.P) read_values(value, kPointKeys, pose.P);
      if (key == keys.J) read_values(value, kJointKeys, pose.J);
      if (key == keys.EXT) read_values(value, kJointKeys, pose.EXT);
      if (key == keys.BASE) read_values(value, std::span(kJointKeys).first(3), pose.BASE);
      if (key == keys.CONFIG) yaml::read_value(value, pose.CONFIG);
    }
    if (key == "memo" && value.expect(yaml::Kind::Text)) pallet.memo = rpc_text<256>(value.text());
    if (key == "plate") read_volume(value, pallet.plate);
    if (key == "object") read_volume(value, pallet.object);
    if (key == "layerHeight") append_list(value, pallet.layerHeight);
    if (key == "transitHeight") append_list(value, pallet.transitHeight);
    if (key == "layerStyle") append_list(value, pallet.layerStyle);
    if (key == "styles") {
      for (const yaml::Node item : items_of(value)) readStyle(item, pallet.styles.emplace_back());
    }
  }
}

// Writing.

std::string real(double value) { return real_text(value, 6); }

/// "{X: 1.000000, Y: ...}" of the values under these keys.
std::string flow_of(std::span<const char* const> keys, std::span<const double> values) {
  std::string text = "{";
  for (std::size_t i = 0; i < keys.size(); ++i)
    text.append(i ? ", " : "").append(keys[i]).append(": ") += real(values[i]);
  return text + "}";
}

std::string stackp_of(const StackP& offset) { return flow_of(kStackPKeys, std::span(&offset.X, 4)); }

std::string pallet_p_of(const PalletP& point) {
  std::string text = flow_of(kPalletPKeys, std::span(&point.X, 15));
  text.pop_back();
  return text + ", CONFIG: " + std::to_string(point.CONFIG) + "}";
}

template <class T>
std::string list_of(const std::vector<T>& values) {
  std::string text = "[";
  for (const T& value : values) {
    if (text.size() > 1) text += ',';
    if constexpr (std::integral<T>) {
      text += std::to_string(value);
    } else {
      text += real(value);
    }
  }
  return text + "]";
}

/// A memo without quotes, unless it holds what YAML would read otherwise.
std::string memo_of(std::string_view memo) {
  constexpr std::string_view kPlain = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789_ ";
  const bool plain =
      memo.find_first_not_of(kPlain) == std::string_view::npos && !memo.starts_with(' ') && !memo.ends_with(' ');
  return plain ? std::string(memo) : yaml::quote(memo);
}

void write_stack_lines(std::string& text, const Stack& stack) {
  text += "      useAssist: " + std::to_string(stack.useAssist) + "\n";
  text += "      preP: " + stackp_of(stack.preP) + "\n";
  text += "      objP: " + stackp_of(stack.objP) + "\n";
  text += "      levP: " + stackp_of(stack.levP) + "\n";
}

void write_style(std::string& text, const Style& style) {
  text += "  - styleType: " + std::to_string(style.styleType) + "\n";
  switch (style.styleType) {
    case kCustomStyle:
      text += "    objNum: " + std::to_string(style.objNum) + "\n";
      if (style.paras.empty()) break;
      text += "    paras:\n";
      for (const Stack& stack : style.paras) {
        text += "    - preP: " + stackp_of(stack.preP) + "\n";
        text += "      objP: " + stackp_of(stack.objP) + "\n";
        text += "      levP: " + stackp_of(stack.levP) + "\n";
        text += "      useAssist: " + std::to_string(stack.useAssist) + "\n";
      }
      break;
    case kColRowStyle:
    case kFourPointStyle:
      text += "    col: " + std::to_string(style.col) + "\n";
      text += "    row: " + std::to_string(style.row) + "\n";
      if (style.styleType == kColRowStyle) {
        text += "    colSpacing: " + real(style.colSpacing) + "\n";
        text += "    rowSpacing: " + real(style.rowSpacing) + "\n";
      }
      text += "    firstStack:\n";
      write_stack_lines(text, style.firstStack);
      if (style.styleType == kColRowStyle) break;
      text += "    point4:\n";
      for (std::size_t i = 0; i < style.point4.size(); ++i) {
        text.append("      ").append(kCornerKeys[i]).append(": ") += pallet_p_of(style.point4[i]) + "\n";
      }
      break;
    default: break;
  }
}

std::string volume_of(const PalletVolume& volume) {
  return "{lenght: " + real(volume.lenght) + ", width: " + real(volume.width) + ", height: " + real(volume.height) +
         "}";
}

void write_pallet(std::string& text, const PalletPara& pallet) {
  const auto integer = [&](const char* key, std::int32_t value) {
    text.append("  ").append(key).append(": ") += std::to_string(value) + "\n";
  };
  text += "- palletType: " + std::to_string(pallet.palletType) + "\n";
  text += "  memo: " + memo_of(pallet.memo.view()) + "\n";
  integer("tool", pallet.tool);
  integer("user", pallet.user);
  text += "  plate: " + volume_of(pallet.plate) + "\n";
  text += "  object: " + volume_of(pallet.object) + "\n";
  integer("layerNum", pallet.layerNum);
  integer("layerStyleType", pallet.layerStyleType);
  integer("layerHeightType", pallet.layerHeightType);
  integer("layerTransitType", pallet.layerTransitType);
  integer("layerBoolTransitHigher", pallet.layerBoolTransitHigher);
  integer("dismantlingSequence", pallet.dismantlingSequence);
  if (!pallet.layerHeight.empty()) text += "  layerHeight: " + list_of(pallet.layerHeight) + "\n";
  if (!pallet.transitHeight.empty()) text += "  transitHeight: " + list_of(pallet.transitHeight) + "\n";
  for (const PoseKeys& keys : kPoses) {
    const PalletPose& pose = pallet.*keys.pose;
    text.append("  ").append(keys.P).append(": ") += flow_of(kPointKeys, pose.P) + "\n";
    text.append("  ").append(keys.J).append(": ") += flow_of(kJointKeys, pose.J) + "\n";
    text.append("  ").append(keys.EXT).append(": ") += flow_of(kJointKeys, pose.EXT) + "\n";
    text.append("  ").append(keys.BASE).append(": ") += flow_of(std::span(kJointKeys).first(3), pose.BASE) + "\n";
    integer(keys.CONFIG, pose.CONFIG);
  }
  integer("styleNum", pallet.styleNum);
  if (!pallet.styles.empty()) text += "  styles:\n";
  for (const Style& style : pallet.styles) write_style(text, style);
  if (!pallet.layerStyle.empty()) text += "  layerStyle: " + list_of(pallet.layerStyle) + "\n";
}

}  // namespace

bool PalletSys::load() {
  init();
  readConf(kConfigPath);
  loadInfo();
  return true;
}

bool PalletSys::readConf(std::string_view path) {
  const yaml::Document document = yaml::load(path);
  yaml::refuse_foreign(document, {"items"});
  const std::vector<yaml::Node> items = items_of(document["items"]);
  for (std::size_t p = 0; p < std::min(items.size(), pallets_.size()); ++p) read_pallet(items[p], pallets_[p]);
  return !yaml::keep_unless_whole(document) && !document.damaged();
}

void PalletSys::addChecker() {
  add_file_checker({.folder = kConfigFolder,
                    .name = std::string(std::string_view(kConfigPath).substr(kConfigFolder.view().size())),
                    .reads = [](const std::string& path) { return std::make_unique<PalletSys>()->readConf(path); }});
  add_file_checker({.folder = kConfigFolder,
                    .name = std::string(std::string_view(kInfoPath).substr(kConfigFolder.view().size())),
                    .reads = [](const std::string& path) { return std::make_unique<PalletSys>()->loadInfo(path); }});
}

bool PalletSys::loadInfo(std::string_view path) {
  const yaml::Document document = yaml::load(path.empty() ? std::string_view(kInfoPath) : path);
  if (!document) return false;
  yaml::refuse_foreign(document, {"items"});
  const std::vector<yaml::Node> items = items_of(document["items"]);
  for (std::size_t p = 0; p < std::min(items.size(), pallets_.size()); ++p) {
    yaml::read_value(items[p]["index"], pallets_[p].index);
  }
  return !yaml::keep_unless_whole(document);
}

bool PalletSys::confReadsBack(int p, const PalletPara& pallet) const {
  std::string text = "---\nitems:\n";
  for (int each = 0; each < std::ssize(pallets_); ++each) write_pallet(text, each == p ? pallet : pallets_[each]);
  text += "...\n";
  // Written again, what the file gives back must be the very text: every figure and byte of it comes back.
  return yaml::reads_back(kConfigPath, text, [&](const yaml::Document& document) {
    std::string again = "---\nitems:\n";
    for (const yaml::Node item : items_of(document["items"])) {
      PalletPara read;
      read_pallet(item, read);
      write_pallet(again, read);
    }
    return again + "...\n" == text;
  });
}

bool PalletSys::saveConf(int /*unused*/) const {
  std::string text = "---\nitems:\n";
  for (const PalletPara& pallet : pallets_) write_pallet(text, pallet);
  if (save_file(kConfigPath, text + "...\n", {.log_failure = false})) return true;
  kPalletMessages.error(PalletMessage::OpenConfigFailed);
  kPalletMessages.warning(PalletMessage::SaveConfigFailed);
  return false;
}

bool PalletSys::saveInfo(int /*unused*/) const {
  std::string text = "---\nitems:\n";
  for (const PalletPara& pallet : pallets_) text += "- {index: " + std::to_string(pallet.index) + "}\n";
  if (save_file(kInfoPath, text + "...\n", {.log_failure = false})) return true;
  kPalletMessages.warning(PalletMessage::SaveInfoFailed);
  return false;
}

}  // namespace tesmar
